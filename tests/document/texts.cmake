# Single-line and multi-line text actors.
kivo_add_test(document_texts_tests
    LIBS document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DocumentTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/ElementTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/MultiLineTextActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/TextActorTest.cpp
)
