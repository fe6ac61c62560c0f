# Instant actions and the legacy script records.
kivo_add_test(document_actions_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/actions/ActionScriptTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/actions/ActionScriptRecordTest.cpp
)
