# Design and player files: the file operations of the production manager, the class factory and
# the collection of what a read made but the design does not hold, the conversion of old designs.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesignPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EmptyRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModelClassFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreFormat60Converter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductionManagerFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadStrayCollector.cpp
)
