# The tutorial design as the build writes it beside the studio, exported by the built pextor
# from the outside and without a display: exit code 0, a movie, no warnings file, and nothing
# said on standard error (no note either: every file it uses ships with it).
#   cmake -DPEXTOR=<program> -DPROGRAM_FOLDER=<folder of kivo> -DWORK=<scratch folder>
#         -P ExportTutorial.cmake

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# A copy, so that the export writes nothing beside the program.
file(COPY "${PROGRAM_FOLDER}/kivotimes.kvd" "${PROGRAM_FOLDER}/kivotimes" DESTINATION "${WORK}")

execute_process(COMMAND "${PEXTOR}" -e "${WORK}/kivotimes.kvd" "${WORK}/kivotimes.swf"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                WORKING_DIRECTORY "${WORK}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "pextor exited with ${result}\n${out}${err}")
endif()
if(NOT EXISTS "${WORK}/kivotimes.swf")
    message(FATAL_ERROR "no movie written\n${out}${err}")
endif()
if(EXISTS "${WORK}/swf_export_warnings.txt")
    file(READ "${WORK}/swf_export_warnings.txt" warnings)
    message(FATAL_ERROR "the export recorded warnings:\n${warnings}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "pextor said on standard error:\n${err}")
endif()
file(SIZE "${WORK}/kivotimes.swf" size)
message(STATUS "kivotimes.swf: ${size} bytes")
