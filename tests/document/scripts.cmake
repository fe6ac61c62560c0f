# Scripts, tracks, triggers, the time model, profile curves and the model walks.
kivo_add_test(document_scripts_tests
    LIBS document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/scripts/AttributeScriptTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scripts/ModelVisitorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scripts/ProfileCurveTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scripts/ScriptTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scripts/ScriptTriggerStreamTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scripts/ScriptTriggerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scripts/TimeModelTest.cpp
)
