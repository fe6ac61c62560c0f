# Design elements, actors, coloured shapes and containers.
kivo_add_test(document_elements_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/elements/ActorContainerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/ActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/ColoredActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/DesignElementTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/RandomSourceTest.cpp
)
