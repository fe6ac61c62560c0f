# Export run, element exporter base, and the container exporters.
kivo_add_test(exporter_run_tests LIBS exporter swf_reader SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/run/BannerExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/ContainerExporterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/ElementExporterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/ObjectExporterMapTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run/RunTestSupport.cpp
)
target_include_directories(exporter_run_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
