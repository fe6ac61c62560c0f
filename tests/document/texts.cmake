# Single-line and multi-line text actors.
kivo_add_test(document_texts_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/texts/MultiLineTextActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/TextActorTest.cpp
)
