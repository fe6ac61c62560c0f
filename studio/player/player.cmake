# The Java player's files that the studio installs beside a design: they lie in the folder
# "player" beside the program `kivo`. The player program itself is built outside this project;
# until its files are dropped in, each file here is a stand-in that names itself, so that
# checking, copying and naming the files work end to end.
set(KIVO_PLAYER_FILES kiVOApplet.class AppletService.class)
foreach(index RANGE 0 28)
    if(index LESS 10)
        list(APPEND KIVO_PLAYER_FILES c0${index}.class)
    else()
        list(APPEND KIVO_PLAYER_FILES c${index}.class)
    endif()
endforeach()
list(APPEND KIVO_PLAYER_FILES kivo4main.cab kivo4rest.cab kivo4main.jar kivo4rest.jar)

set(KIVO_PLAYER_DIR ${CMAKE_CURRENT_BINARY_DIR}/player)
foreach(part ${KIVO_PLAYER_FILES})
    # Written only when the text changes, so the files keep their time across configurations.
    file(CONFIGURE OUTPUT ${KIVO_PLAYER_DIR}/${part}
         CONTENT "Kivo player stand-in: ${part}\n" @ONLY)
    list(APPEND KIVO_PLAYER_PATHS ${KIVO_PLAYER_DIR}/${part})
endforeach()
