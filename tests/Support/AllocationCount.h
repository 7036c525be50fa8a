#pragma once

#include <cstddef>

namespace Quill::Testing {

/// The allocations made so far by the whole program, on every thread: `operator new` in all its forms, aligned ones
/// included, and `malloc`, `calloc`, `realloc` and the aligned C allocations of any library. The C library's calls to
/// its own allocator from within are not seen. Under the address sanitizer, which owns the allocator, it stays 0.
std::size_t AllocationCount();

} // namespace Quill::Testing
