# Installs the pinned movie player with npm into FOLDER (which holds package.json and its lock)
# unless it is there already. Run with: cmake -DNPM=... -DFOLDER=... -P InstallPlayer.cmake
if(EXISTS "${FOLDER}/node_modules/@ruffle-rs/ruffle/ruffle.js")
    return()
endif()
execute_process(COMMAND "${NPM}" ci --no-audit --no-fund --loglevel=error
                WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "npm ci of the movie player failed (${result})")
endif()
