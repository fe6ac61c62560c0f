# Image and audio exporters with their readers: the JPEG header scan, GIF and WAV files.
list(APPEND EXPORTER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GifLossless.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JpegHeaderScan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MediaFileReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundResource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WavFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WavSound.cpp
)
