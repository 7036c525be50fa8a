#pragma once

#include <cstddef>

namespace Quill::Testing {

/// The allocations made so far by the whole program, on every thread: `operator new` in all its forms, aligned ones
/// included, and `malloc`, `calloc`, `realloc` and the aligned C allocations of any library. The C library's calls to
/// its own allocator from within are not seen. Under the address sanitizer, which owns the allocator, it stays 0.
std::size_t AllocationCount();
/// Those of them made by the calling thread: what the game's frames take, apart from the jobs that its worker runs
/// meanwhile.
std::size_t ThisThreadsAllocationCount();

/// Called at each allocation that `AllocationCount` counts, on the thread that makes it, before the memory is handed
/// over. It must not free what it did not allocate; what it allocates itself is counted but not watched.
using AllocationWatcher = void (*)();

/// Calls `watcher` at every allocation from now on, in place of the one before; nullptr calls none. Under the address
/// sanitizer none is ever called.
void WatchAllocations(AllocationWatcher watcher);

} // namespace Quill::Testing
