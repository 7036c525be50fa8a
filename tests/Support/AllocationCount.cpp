#include "Support/AllocationCount.h"

#include <atomic>
#include <cerrno>

// Every form of `operator new` in the standard library ends in one of these, so counting them counts each allocation
// once. Each hands over to the C library's allocator under the name it exports for that.

namespace {

std::atomic<std::size_t> allocationCounter{0};
std::atomic<Quill::Testing::AllocationWatcher> allocationWatcher{nullptr};
// Set while the thread runs the watcher, whose own allocations it would otherwise watch without end.
thread_local bool isWatching = false;
thread_local std::size_t threadAllocationCounter = 0;

// Where a sanitizer owns the allocator, nothing counts, and the counter stays at 0.
[[maybe_unused]] void Count() {
    allocationCounter.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocationCounter;
    const Quill::Testing::AllocationWatcher watcher = allocationWatcher.load(std::memory_order_acquire);
    if (watcher && !isWatching) {
        isWatching = true;
        watcher();
        isWatching = false;
    }
}

} // namespace

std::size_t Quill::Testing::AllocationCount() {
    return allocationCounter.load(std::memory_order_relaxed);
}

std::size_t Quill::Testing::ThisThreadsAllocationCount() {
    return threadAllocationCounter;
}

void Quill::Testing::WatchAllocations(AllocationWatcher watcher) {
    allocationWatcher.store(watcher, std::memory_order_release);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUILL_SANITIZER_OWNS_MALLOC
#endif
#endif

#ifndef QUILL_SANITIZER_OWNS_MALLOC

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    Count();
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    Count();
    void* result = __libc_memalign(alignment, size);
    if (!result) {
        return ENOMEM;
    }
    *memory = result;
    return 0;
}

void* valloc(std::size_t size) {
    Count();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
    Count();
    return __libc_pvalloc(size);
}

void free(void* memory) {
    __libc_free(memory);
}

} // extern "C"

#endif
