# zlib: deflate streams for the exporter's lossless bitmap tags.
find_package(ZLIB REQUIRED)
target_sources(platform_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Compress.cpp)
target_link_libraries(platform_core PRIVATE ZLIB::ZLIB)
