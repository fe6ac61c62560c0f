# Design elements, actors, coloured shapes and containers.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Actor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActorContainer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActorGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColoredActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompositeActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignElement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EllipseActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Layer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PositionChange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PropertyGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RectangleActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SizeChange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimedContainer.cpp
)
