# Mouse events: the event walk, target wrappers, buttons and event timelines.
kivo_add_test(exporter_events_tests LIBS exporter swf_reader export_driver_support SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/media/MediaTestFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/events/EventExportTest.cpp
)
target_include_directories(exporter_events_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
