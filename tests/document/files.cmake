# Design and player files, and the class factory.
kivo_add_test(document_files_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/files/DesignFileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/files/FileTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/files/ModelClassFactoryTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/files/PreFormat60ConverterTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/files/SaveOpenTest.cpp
)
