# Effect actors, time anchors, effects and the target expander.
kivo_add_test(document_effects_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/effects/CompoundEffectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/effects/EffectActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/effects/EffectCopyTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/effects/EffectFileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/effects/EffectTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/effects/PrimitiveEffectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/effects/TimeAnchorTest.cpp
)
