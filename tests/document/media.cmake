# Image actor, image cycler and audio clip, media file names.
kivo_add_test(document_media_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/media/ImageActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/media/MediaActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/media/MediaPathTest.cpp
)
