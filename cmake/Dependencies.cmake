# Third-party code: the targets `zlib` and `sqlite`.

find_library(ZLIB_STATIC libz.a REQUIRED)
add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE "${ZLIB_STATIC}")

find_library(SQLITE_STATIC libsqlite3.a)
if(SQLITE_STATIC)
    add_library(sqlite INTERFACE)
    target_link_libraries(sqlite INTERFACE "${SQLITE_STATIC}")
else()
    # Debian has no MinGW build of SQLite; scripts/build makes its source here.
    set(source "${PROJECT_SOURCE_DIR}/build/deps/sqlite")
    if(NOT EXISTS "${source}/sqlite3.c")
        message(FATAL_ERROR "SQLite was not found. Run scripts/build, or install it for this toolchain.")
    endif()
    add_library(sqlite STATIC "${source}/sqlite3.c")
    target_include_directories(sqlite SYSTEM INTERFACE "${source}")
    # SQLITE_WIN32_MALLOC gives SQLite a heap of its own. In the program's heap, finding room for a page of the file
    # can mean passing every free block that a large job left behind, so saving and opening grew faster than the job.
    target_compile_definitions(sqlite PRIVATE
        SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_WIN32_MALLOC SQLITE_OMIT_DEPRECATED SQLITE_OMIT_LOAD_EXTENSION)
    target_compile_options(sqlite PRIVATE -w)
endif()
