# The pextor program: `pextor -e design.kvd movie.swf`.
add_executable(pextor ${CMAKE_CURRENT_LIST_DIR}/PextorMain.cpp)
target_link_libraries(pextor PRIVATE exporter)
