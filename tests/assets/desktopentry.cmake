# Validates the desktop entry: no errors, and no warnings or hints either.
if(NOT EXISTS "${VALIDATE}")
    message(FATAL_ERROR "desktop-file-validate not found; install the package desktop-file-utils")
endif()
execute_process(COMMAND ${VALIDATE} ${ENTRY}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${ENTRY} (exit ${result}):\n${output}")
endif()
