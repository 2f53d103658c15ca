// quibo_assets has no code of its own: its content is the icon resource,
// which Qt's resource compiler adds to every program that links the library.
// A static library needs one source file all the same.
