# Scene, production, product description and Java fonts, copied actors and the production
# manager.
kivo_add_test(document_production_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/production/CopiedActorFileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/production/JavaFontTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/production/ProductionManagerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/production/ProductionTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/production/ProductionTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/production/ReadObjectTrackerTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/production/SceneTest.cpp
)
