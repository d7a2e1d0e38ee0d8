# Compiler settings shared by everything that we build.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_FLAGS_CHECKED "-Og -g1")
set(CMAKE_C_FLAGS_CHECKED "-O2")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_C_FLAGS_RELEASE "-O2")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-s")
set(CMAKE_SHARED_LINKER_FLAGS_RELEASE "-s")

# ccache can see neither into response files nor, unless told to, past a precompiled header.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
find_program(CCACHE ccache)
if(CCACHE AND CMAKE_HOST_UNIX)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The program folder must run on a Windows that has no MinGW libraries.
add_link_options(-static)

add_library(tessaly_options INTERFACE)
target_include_directories(tessaly_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(tessaly_options INTERFACE NOMINMAX=1 WINVER=0x0601 _WIN32_WINNT=0x0601)
# Windows structures are customarily initialised by their first member alone.
target_compile_options(tessaly_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers -fpch-preprocess)
# GCC 12 reports bounds it invented for inlined std::string and fill code at -O2 (copies "past" a string's small
# buffer that the length check never lets happen); later compilers no longer do, so only these check them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tessaly_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(TESSALY_CHECKED)
    target_compile_definitions(tessaly_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_compile_options(tessaly_options INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)
endif()

set(TESSALY_COMMON_HEADERS
    <windows.h> <commctrl.h> <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <filesystem> <functional>
    <map> <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector>)

# Compiles HEADERS once, for every target that says target_precompile_headers(... REUSE_FROM NAME).
function(tessaly_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE tessaly_options ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

tessaly_precompiled(common_headers HEADERS ${TESSALY_COMMON_HEADERS})
