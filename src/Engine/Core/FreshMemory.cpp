#include "Engine/Core/FreshMemory.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace Quill::Engine {

void PrepareForWriting(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t LeastBytes = std::size_t{256} * 1024;
    if (size < LeastBytes) {
        return;
    }
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Only the pages that lie wholly inside, since the others hold memory of somebody else's.
    const std::uintptr_t first = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (start + size) & ~(pageSize - 1);
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
#else
    static_cast<void>(data);
    static_cast<void>(size);
#endif
}

} // namespace Quill::Engine
