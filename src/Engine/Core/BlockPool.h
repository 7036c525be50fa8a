#pragma once

#include <cstddef>

namespace Quill::Engine {

/// Memory for the many small objects that come and go in numbers: scene objects, their components, and what the
/// handles to an object share. A block that is given back serves the next request of its size on that thread, and new
/// blocks of a size are cut one after another from slabs of their own, so that objects made together lie together in
/// the order they were made, and making and destroying a level's worth of them never has the general allocator merge
/// and split its free blocks.
///
/// Slabs are kept for the whole run: the pool holds as much as was ever in use at once, and reuses it. Each thread has
/// its own free blocks, so a block may be given back on another thread than the one it came from. Under the address
/// sanitizer every request goes to the general allocator, so that a use after destruction is still caught.
class BlockPool {
public:
    /// Larger requests go to the general allocator.
    static constexpr std::size_t LargestBlock = 512;

    /// Aligned as the general allocator aligns, to 16 bytes.
    static void* Allocate(std::size_t size);
    /// `size` is the one that `Allocate` was given.
    static void Free(void* memory, std::size_t size) noexcept;
};

/// Lets a standard container keep its elements in the pool, beside the object that holds it.
template <class T>
struct BlockAllocator {
    static_assert(alignof(T) <= 16, "the pool aligns to 16 bytes");
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { BlockPool::Free(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const {
        return true;
    }
};

} // namespace Quill::Engine
