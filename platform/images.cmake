# Images: GIF reading and writing on giflib, JPEG writing on libjpeg.
find_package(GIF REQUIRED)
find_package(JPEG REQUIRED)
target_sources(platform_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GifFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JpegFile.cpp
)
target_link_libraries(platform_core PRIVATE GIF::GIF JPEG::JPEG)
