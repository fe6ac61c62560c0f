# Small services: the program's own loadable modules (dlopen).
target_sources(platform_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LoadableModule.cpp)
target_link_libraries(platform_core PRIVATE ${CMAKE_DL_LIBS})
