# Drawing and text (Canvas on Cairo, the text engine on fontconfig and FreeType, colours) and
# the file access checks.
pkg_check_modules(KIVO_DRAWING REQUIRED IMPORTED_TARGET cairo freetype2 fontconfig)
target_sources(platform_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Beep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Color.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontSubstitution.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlyphPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlyphOutline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextEngine.cpp
)
target_link_libraries(platform_core PRIVATE PkgConfig::KIVO_DRAWING)
