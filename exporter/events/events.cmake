# Mouse events: the event walk, target wrappers and buttons.
list(APPEND EXPORTER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ButtonExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventCollector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventVisitorBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TargetWrapper.cpp
)
