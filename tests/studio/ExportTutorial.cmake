# The tutorial design as the build writes it beside the studio, installed with the studio and
# exported by the built pextor from the outside, without a display: the install puts the design
# and its media beside `kivo`; the export ends with exit code 0, a movie, no warnings file and
# nothing said on standard error (no note either: every file it uses ships with it).
#   cmake -DPEXTOR=<program> -DBUILD_DIR=<build tree> -DWORK=<scratch folder>
#         -P ExportTutorial.cmake

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK}/install"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the install failed\n${out}${err}")
endif()
set(program "${WORK}/install/bin")
foreach(file kivo kivotimes.kvd kivotimes/images/front.jpg kivotimes/images/trophy.gif
             kivotimes/audio/birds.wav help/tutorial.html)
    if(NOT EXISTS "${program}/${file}")
        message(FATAL_ERROR "the install has no ${file} in ${program}")
    endif()
endforeach()

# A copy, so that the export writes nothing beside the program.
file(MAKE_DIRECTORY "${WORK}/mine")
file(COPY "${program}/kivotimes.kvd" "${program}/kivotimes" DESTINATION "${WORK}/mine")
execute_process(COMMAND "${PEXTOR}" -e "${WORK}/mine/kivotimes.kvd" "${WORK}/mine/kivotimes.swf"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                WORKING_DIRECTORY "${WORK}/mine")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "pextor exited with ${result}\n${out}${err}")
endif()
if(NOT EXISTS "${WORK}/mine/kivotimes.swf")
    message(FATAL_ERROR "no movie written\n${out}${err}")
endif()
if(EXISTS "${WORK}/mine/swf_export_warnings.txt")
    file(READ "${WORK}/mine/swf_export_warnings.txt" warnings)
    message(FATAL_ERROR "the export recorded warnings:\n${warnings}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "pextor said on standard error:\n${err}")
endif()
file(SIZE "${WORK}/mine/kivotimes.swf" size)
message(STATUS "kivotimes.swf: ${size} bytes")
