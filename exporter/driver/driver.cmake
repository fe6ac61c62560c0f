# Export driver and frame sampling, the main timeline and navigation, pextor's start-up.
list(APPEND EXPORTER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LoadedPextorWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainTimeline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PextorStartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PextorWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewMovieFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptEndTimeVisitor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StderrPextorWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SwfProductionManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SwfProductionManagerTimeline.cpp
)
