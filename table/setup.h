// Application-wide settings that the window's look depends on.
#pragma once

namespace quibo {

// Sets the program's name, organisation and version, the widget style that
// paints button faces flat in their back colour, and the substitutes of the
// designed font faces that Debian lacks. Call once the application exists.
void setupapplication();

} // namespace quibo
