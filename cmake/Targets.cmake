# The kinds of target that the tree is made of. Each takes
#   SOURCES  files; by default every .cpp below the folder, except those in sub-folders named by EXCEPT
#   USES     our libraries, `sqlite`, `zlib` or system libraries; the usual Windows ones come with `base`
#   HOT      sources with per-pixel loops: vectorised in every build, and without the checked build's traps

function(tessaly_configure name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PCH" "PCH" "SOURCES;EXCEPT;USES;HOT")
    if(NOT arg_SOURCES)
        file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
        foreach(folder IN LISTS arg_EXCEPT)
            list(FILTER arg_SOURCES EXCLUDE REGEX "^${folder}/")
        endforeach()
    endif()
    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC tessaly_options ${arg_USES})
    if(NOT arg_PCH)
        set(arg_PCH common_headers)
    endif()
    if(NOT arg_NO_PCH)
        target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
    endif()
    if(arg_HOT)
        set_source_files_properties(${arg_HOT} PROPERTIES
            COMPILE_OPTIONS "-O3;-fno-sanitize=undefined;-U_GLIBCXX_ASSERTIONS" SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# A static library.
function(tessaly_library name)
    add_library(${name} STATIC)
    tessaly_configure(${name} ${ARGN})
endfunction()

# Builds a target into the program folder under exactly this file name.
function(tessaly_ship target file)
    get_filename_component(stem "${file}" NAME_WLE)
    get_filename_component(extension "${file}" LAST_EXT)
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME "${stem}" SUFFIX "${extension}" RUNTIME_OUTPUT_DIRECTORY "${TESSALY_DIST}")
    add_dependencies(dist ${target})
endfunction()

# A library that the program loads by file name: tessaly_dll(ktpos KTPos.dll SOURCES ... USES base)
function(tessaly_dll name file)
    add_library(${name} SHARED)
    tessaly_configure(${name} NO_PCH ${ARGN})
    tessaly_ship(${name} "${file}")
endfunction()

# A windowed program of the program folder: tessaly_program(fontmanager ZFMMGR.EXE USES base)
function(tessaly_program name file)
    add_executable(${name} WIN32)
    tessaly_configure(${name} ${ARGN})
    tessaly_ship(${name} "${file}")
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
function(tessaly_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        get_filename_component(folder "${list}" DIRECTORY)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
