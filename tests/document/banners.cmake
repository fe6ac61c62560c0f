# Banners and their styles.
kivo_add_test(document_banners_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/banners/BannerActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/banners/BannerStyleTest.cpp
)
