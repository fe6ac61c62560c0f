# Colour, path and waypoint scripts.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColorScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathSteps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaypointScript.cpp
)
