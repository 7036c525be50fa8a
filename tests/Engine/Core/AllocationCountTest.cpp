/*
 * Runs a table of allocation forms and checks how far AllocationCount() rises across each one.
 * Each case frees its memory inside its own lambda, after the pointer has gone through Kept.
 */
#include "Support/AllocationCount.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Quill::Testing {
namespace {

// An alignment of 64 is beyond what plain operator new gives on the usual platforms, so new and
// new[] pick their aligned overloads for this type.
struct alignas(64) CacheLine {
    char bytes[64];
};

// Noted where the compiler cannot see, so that it cannot drop an allocation that nothing reads.
void* volatile kept = nullptr;

template <class T>
T* Kept(T* memory) {
    // The stored pointer dangles once the case frees its memory, so it must not be read through.
    kept = memory;
    return memory;
}

TEST(AllocationCountTest, CountsEveryWayOfAllocatingOnce) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
#endif
    struct Case {
        const char* name;
        void (*allocate)();
    };
    const Case cases[] = {
        {"new", [] { delete Kept(new int(1)); }},
        {"new[]", [] { delete[] Kept(new int[4]); }},
        {"aligned new", [] { delete Kept(new CacheLine()); }},
        {"aligned new[]", [] { delete[] Kept(new CacheLine[2]); }},
        {"nothrow new", [] { delete Kept(new (std::nothrow) int(1)); }},
        {"malloc", [] { std::free(Kept(std::malloc(24))); }},
        {"calloc", [] { std::free(Kept(std::calloc(3, 8))); }},
        {"realloc of nothing", [] { std::free(Kept(std::realloc(nullptr, 24))); }},
        {"aligned_alloc", [] { std::free(Kept(std::aligned_alloc(64, 128))); }},
        {"posix_memalign",
         [] {
             void* memory = nullptr;
             if (posix_memalign(&memory, 64, 128) == 0) {
                 std::free(Kept(memory));
             }
         }},
        {"a long string", [] { Kept(std::make_unique<std::string>(100, 'x').get()); }},
    };
    for (const Case& allocation : cases) {
        const size_t before = AllocationCount();
        allocation.allocate();
        // Each case also frees what it took, so a count of 1 shows as well that freeing adds
        // nothing.
        const size_t counted = AllocationCount() - before;
        // make_unique allocates the string object, and its 100 characters, too many for the
        // string's internal buffer, need a second allocation.
        EXPECT_EQ(counted, std::string(allocation.name) == "a long string" ? 2u : 1u) << allocation.name;
    }
}

} // namespace
} // namespace Quill::Testing
