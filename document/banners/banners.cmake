# Banners: text lines played with one of eleven animation styles.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BannerActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BannerBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BannerMetrics.cpp
)
