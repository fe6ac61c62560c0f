# Banners and their styles.
kivo_add_test(document_banners_tests
    LIBS document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DocumentTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/ElementTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/banners/BannerActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/banners/BannerStyleTest.cpp
)
