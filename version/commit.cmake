# Writes HEADER with the commit the source tree at SOURCE_DIR is at (12 hex digits, "-dirty"
# when tracked files differ from it), or FALLBACK, or "unknown" without git. The header is
# rewritten only when its text changes, so an unchanged commit rebuilds nothing.
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
        RESULT_VARIABLE failed)
    if(failed)
        set(commit "")
    else()
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain
            --untracked-files=no OUTPUT_VARIABLE changes ERROR_QUIET)
        if(NOT changes STREQUAL "")
            string(APPEND commit "-dirty")
        endif()
    endif()
endif()
if(commit STREQUAL "")
    set(commit "${FALLBACK}")
endif()
if(commit STREQUAL "")
    set(commit "unknown")
endif()
set(text "// Written by version/commit.cmake at build time.\n#define QX_COMMIT \"${commit}\"\n")
if(EXISTS ${HEADER})
    file(READ ${HEADER} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${HEADER} "${text}")
endif()
