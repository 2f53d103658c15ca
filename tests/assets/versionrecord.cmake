# Compiles the Windows resource script as a Windows build would, to a COFF
# object, reads the object back as a resource script and checks the icon
# group and the version record in it. windres runs the script through a C
# preprocessor; the host compiler serves, as the script includes no headers.
if(NOT EXISTS "${WINDRES}")
    message(FATAL_ERROR
        "x86_64-w64-mingw32-windres not found; install the package binutils-mingw-w64-x86-64")
endif()
set(preprocess --preprocessor=${CPP} --preprocessor-arg=-E --preprocessor-arg=-xc
    --preprocessor-arg=-DRC_INVOKED)
execute_process(COMMAND ${WINDRES} ${preprocess} -O coff -o ${OUT} ${RC}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${RC}:\n${errors}")
endif()
execute_process(COMMAND ${WINDRES} -J coff -O rc -i ${OUT}
    RESULT_VARIABLE result OUTPUT_VARIABLE script ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not read back ${OUT}:\n${errors}")
endif()

set(expected
    # One icon group of two images: 32x32 and 16x16, 256 colours, 8 bits.
    "1 14 /* RT_GROUP_ICON */"
    "0, 1, 2,\t /* Has 2 elements.  */"
    "\"\\040\\040\\000\\000\", 1, 8, 0x8a8L, 1,"
    "\"\\020\\020\\000\\000\", 1, 8, 0x568L, 2"
    # The version record.
    "1 VERSIONINFO\n FILEVERSION 1, 0, 0, 0\n PRODUCTVERSION 1, 0, 0, 0\n FILEFLAGSMASK 0x3f\n FILEOS 0x4\n FILETYPE 0x1\n"
    "BLOCK \"040904B0\""
    "VALUE \"CompanyName\", \"Qox\""
    "VALUE \"ProductName\", \"Quibo\""
    "VALUE \"FileVersion\", \"1.00\""
    "VALUE \"ProductVersion\", \"1.00\""
    "VALUE \"InternalName\", \"Quibo\""
    "VALUE \"OriginalFilename\", \"Quibo.exe\""
    "VALUE \"Translation\", 0x409, 1200")
set(missing "")
foreach(text IN LISTS expected)
    string(FIND "${script}" "${text}" at)
    if(at EQUAL -1)
        string(APPEND missing "\n  ${text}")
    endif()
endforeach()
if(NOT missing STREQUAL "")
    message(FATAL_ERROR "Not in the compiled resources:${missing}\nThey read back as:\n${script}")
endif()
