# Writes the linker's version script of what a program exports when it loads a module of its own:
# every unversioned symbol the module leaves undefined (a versioned one names its library), and
# the hooks the sanitizers' runtime looks up in the program; every other symbol is local.
# The standard library's (std::, __gnu_cxx::) are left to the standard library itself: the
# program's copies of its templates, exported, would serve every library loaded after it.
# Run with: cmake -DNM=... -DMODULE=<module> -DOUT=<script> -P ProgramExports.cmake
execute_process(COMMAND "${NM}" -D --undefined-only "${MODULE}" OUTPUT_VARIABLE lines
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not list the symbols of ${MODULE}")
endif()
string(REGEX MATCHALL "[ \t]U [^\n@]+(@[^\n]*)?" entries "${lines}")
set(script "{\n  global:\n")
foreach(entry ${entries})
    string(REGEX REPLACE "^[ \t]U " "" name "${entry}")
    # Mangled names in std (St, or its abbreviations Sa Sb Ss Si So Sd) or __gnu_cxx, with
    # their type information, vtables and guards.
    if(NOT entry MATCHES "@" AND NOT name MATCHES "^_Z(T[ISV]|GV)?N?K?(S[tabsiod]|9__gnu_cxx)")
        string(APPEND script "    ${name};\n")
    endif()
endforeach()
string(APPEND script "    __asan_*;\n    __lsan_*;\n    __ubsan_*;\n    __sanitizer_*;\n")
string(APPEND script "  local: *;\n};\n")
file(WRITE "${OUT}.new" "${script}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
