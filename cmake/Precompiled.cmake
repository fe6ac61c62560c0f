# Precompiled headers for the test programs: most of a test file's compile time is parsing
# GoogleTest and the standard library, the same in every file. A precompiled header serves only
# the flags it was made with (the optimisation level, -fPIC, the sanitizers, the macros defined on
# the command line), so the test programs linking GoogleTest, whose flags match, share one, made
# once by the object library kivo_test_pch (tests/CMakeLists.txt, at the tests' level).
# The libraries and programs are left without: their files include little of the standard
# library, and loading a header of all of it cost them more than it saved (measured).
# kivo_precompile_headers() is called once every target exists (the end of the root list file).

set(KIVO_PCH_STD
    <algorithm> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string> <utility>
    <vector>)

# kivo_pch_library(<name> <headers...>): the object library that makes a family's header.
function(kivo_pch_library name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// Makes the precompiled header of ${name}'s family.\n")
    endif()
    add_library(${name} OBJECT ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# kivo_targets_under(<var> <dir>): every target defined in dir and below.
function(kivo_targets_under var dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        kivo_targets_under(more ${sub})
        list(APPEND targets ${more})
    endforeach()
    set(${var} ${targets} PARENT_SCOPE)
endfunction()

function(kivo_precompile_headers)
    if(NOT TARGET kivo_test_pch)
        return()
    endif()
    kivo_targets_under(targets ${CMAKE_SOURCE_DIR}/tests)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(libs ${target} LINK_LIBRARIES)
        get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
        if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" AND NOT pic
           AND "GTest::gtest" IN_LIST libs)
            set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM kivo_test_pch)
        endif()
    endforeach()
endfunction()
