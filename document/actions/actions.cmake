# Instant actions and the legacy script records read as their successors.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ActionScript.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LegacyIntensityScript.cpp
)
