# Runs the built pextor from the outside: exit codes of good and bad command lines and of exports
# that fail, the movie written, and no warnings file for a clean export.
#   cmake -DPEXTOR=<program> -DSAMPLE=<design> -DWORK=<scratch folder> -P RunPextor.cmake

# Without a display, as in a headless run: pextor then never opens its window.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/design folder")
file(COPY "${SAMPLE}" DESTINATION "${WORK}/design folder")
get_filename_component(sampleName "${SAMPLE}" NAME)
set(design "${WORK}/design folder/${sampleName}")

function(expect_exit code)
    execute_process(COMMAND "${PEXTOR}" ${ARGN} RESULT_VARIABLE result
                    OUTPUT_VARIABLE out ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
    if(NOT result EQUAL code)
        message(FATAL_ERROR "pextor ${ARGN}: exit ${result}, expected ${code}\n${out}${err}")
    endif()
    set(lastError "${err}" PARENT_SCOPE)
endfunction()

# Wrong command lines.
expect_exit(1)
if(NOT lastError STREQUAL "")
    message(FATAL_ERROR "an empty command line printed: ${lastError}")
endif()
expect_exit(1 -E "${design}" out.swf)
if(NOT lastError MATCHES "Incorrect parameters")
    message(FATAL_ERROR "no usage message for -E: ${lastError}")
endif()
expect_exit(1 -e "${design}" out.swf extra)
expect_exit(1 -e "${design}")

# Previewing needs a display; no file of the target's name appears.
expect_exit(4 -e "${design}" __preview__)
if(EXISTS "${WORK}/__preview__" OR EXISTS "${WORK}/design folder/__preview__")
    message(FATAL_ERROR "a preview wrote a file named __preview__")
endif()

# A clean export: relative movie path (from the folder pextor starts in), exit 0, a movie, no
# warnings file.
file(WRITE "${WORK}/design folder/swf_export_warnings.txt" "left over from an older export")
expect_exit(0 -e "${design}" "movie out.swf")
if(NOT EXISTS "${WORK}/movie out.swf")
    message(FATAL_ERROR "no movie written")
endif()
if(EXISTS "${WORK}/design folder/swf_export_warnings.txt")
    message(FATAL_ERROR "an older warnings file outlived a clean export")
endif()
file(READ "${WORK}/movie out.swf" head LIMIT 4 HEX)
if(NOT head STREQUAL "46575305")
    message(FATAL_ERROR "the movie does not start with FWS 5: ${head}")
endif()

# A design that cannot be opened: once the warnings are listed, exit with the result flags
# 2 | 8; the open's own message is listed once, the program is not blamed, no movie.
expect_exit(10 -e "${WORK}/design folder/missing.kvd" "${WORK}/missing.swf")
if(EXISTS "${WORK}/missing.swf")
    message(FATAL_ERROR "a movie was written for a design that cannot be opened")
endif()
# Compared byte for byte: a text read drops the carriage returns.
file(READ "${WORK}/design folder/swf_export_warnings.txt" warnings HEX)
string(HEX "${WORK}/design folder/missing.kvd: The file could not be opened.\n\r\n\r\n" expected)
if(NOT warnings STREQUAL expected)
    message(FATAL_ERROR "the warnings file does not hold the open's message alone: ${warnings}")
endif()
if(NOT lastError MATCHES "Error #1\n[^\n]*missing.kvd: The file could not be opened.")
    message(FATAL_ERROR "the open's message was not listed: ${lastError}")
endif()
string(REGEX MATCHALL "could not be opened" said "${lastError}")
list(LENGTH said times)
if(NOT times EQUAL 1 OR lastError MATCHES "unexpected error")
    message(FATAL_ERROR "a missing design is not told once and only as missing: ${lastError}")
endif()

# A corrupt design fails the same way.
file(WRITE "${WORK}/design folder/corrupt.kvd" "this is no design")
expect_exit(10 -e "${WORK}/design folder/corrupt.kvd" "${WORK}/corrupt.swf")
if(EXISTS "${WORK}/corrupt.swf")
    message(FATAL_ERROR "a movie was written for a corrupt design")
endif()

# A movie that cannot be written is a warning: exit 2.
expect_exit(2 -e "${design}" "${WORK}/no such folder/movie.swf")
