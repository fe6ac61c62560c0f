# Single-line and multi-line text actors.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MultiLineTextActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextActor.cpp
)
