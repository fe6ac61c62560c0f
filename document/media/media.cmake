# Image actor, image cycler and audio clip, and where their files lie.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ImageActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MediaActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MediaPath.cpp
)
