# Keeps the checkout's path out of everything the compiler reads and writes, so that all checkouts share one cache.

# Through these links a header is "src/Engine/..." everywhere: in errors, __FILE__, debug info and dependency files.
foreach(root IN ITEMS src tests)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${root} ${PROJECT_BINARY_DIR}/${root} SYMBOLIC)
endforeach()
add_compile_options(-Isrc -Itests -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")

set(QUILL_BUILD_PRIORITY low CACHE STRING "Who is served first when several builds wait for a compiler: high or low")
find_program(QUILL_CCACHE ccache REQUIRED)

# Depend mode spares a miss the preprocessor run. The sloppiness is the least that precompiled headers need: the
# checks on file times stay on, so a header edited during a compilation cannot poison the cache.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros
    CCACHE_MAXSIZE=20G
    CCACHE_PREFIX=/proc/self/cwd/compile-in-slot
    QUILL_BUILD_PRIORITY=${QUILL_BUILD_PRIORITY}
    ${QUILL_CCACHE})

# ccache splits its prefix at spaces, which the checkout's path may hold.
file(CREATE_LINK ${CMAKE_CURRENT_LIST_DIR}/compile-in-slot ${PROJECT_BINARY_DIR}/compile-in-slot SYMBOLIC)
