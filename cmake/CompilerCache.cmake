# Keeps the checkout's path out of everything the compiler reads and writes, so that all checkouts share one cache.

# Through these links a header is "src/Engine/..." everywhere: in errors, __FILE__, debug info and dependency files.
foreach(root IN ITEMS src tests bench)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${root} ${PROJECT_BINARY_DIR}/${root} SYMBOLIC)
endforeach()
add_compile_options(-Isrc -Itests -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")

set(QUILL_BUILD_PRIORITY low CACHE STRING "Who is served first when several builds wait for a compiler: high or low")
find_program(QUILL_CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER
    ${PROJECT_SOURCE_DIR}/cmake/compile-cached ${PROJECT_BINARY_DIR} ${QUILL_BUILD_PRIORITY})

# Reached through the build folder because ccache splits its prefix at spaces, which the checkout's path may hold.
file(CREATE_LINK ${CMAKE_CURRENT_LIST_DIR}/compile-in-slot ${PROJECT_BINARY_DIR}/compile-in-slot SYMBOLIC)
