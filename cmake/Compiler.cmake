# Flags are the same for every target, which is what lets them all share one precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    # g++ 12 destroys a temporary written inside a co_await expression twice.
    message(FATAL_ERROR "Fizzwick needs clang 19 or later. Configure with a preset: cmake --preset dev")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(
    -Wall -Wextra -Werror -Wsuggest-override
    -Wno-missing-designated-field-initializers -Wno-missing-field-initializers -Wno-overloaded-virtual
    # clang 19 blames every std::stable_sort for a deprecated function that libstdc++ 12 uses inside it.
    -Wno-deprecated-declarations
    # Vectors that start at zero have a copy constructor of their own, but are as cheap to copy as ever.
    -Wno-range-loop-construct
    # The rules of the game depend on exact float results.
    -ffp-contract=off
    -pthread)
add_link_options(-fuse-ld=mold -pthread)

# The linker uses every core by itself.
set_property(GLOBAL PROPERTY JOB_POOLS link=2)
set(CMAKE_JOB_POOL_LINK link)

if(QUILL_SHARED_LAYERS)
    add_compile_options(-fPIC)
endif()

if(QUILL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    # The counters are what guides the fuzzers.
    add_compile_options(${sanitizers} -fsanitize-coverage=inline-8bit-counters,pc-table -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Apart from the others: ThreadSanitizer cannot run beside the address sanitizer.
if(QUILL_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()
