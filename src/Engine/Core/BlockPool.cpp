#include "Engine/Core/BlockPool.h"

#include <mutex>
#include <new>
#include <vector>

// The sanitizer must see each object's memory come and go to catch a use after destruction.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILL_BLOCK_POOL_OFF 1
#endif
#endif

namespace Quill::Engine {

#ifndef QUILL_BLOCK_POOL_OFF
namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t SizeClassCount = BlockPool::LargestBlock / Granule;
constexpr std::size_t SlabBytes = 32 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// Plain pointers, so that a thread's part needs no constructor and no destructor: objects destroyed as the program
/// ends, after the thread's other statics are gone, still find it.
struct ThreadBlocks {
    FreeBlock* freeBlocks[SizeClassCount];
    char* slabCursor[SizeClassCount];
    std::size_t slabLeft[SizeClassCount];
};

thread_local constinit ThreadBlocks threadBlocks{};

/// Every slab ever cut, kept until the process ends: a block that one thread cut may be in use on another.
std::vector<void*>& Slabs() {
    static auto* const slabs = new std::vector<void*>;
    return *slabs;
}

std::mutex& SlabsMutex() {
    static auto* const mutex = new std::mutex;
    return *mutex;
}

std::size_t SizeClassOf(std::size_t size) {
    return (size + Granule - 1) / Granule - 1;
}

/// A new block of a size class that has none free: the next piece of the class's slab, or of a new one. Each class
/// has slabs of its own, so that what is the same size lies together: a walk over the handles' lifelines, say, finds
/// several in each line of the cache. What is left of a slab too short for a block is given up.
void* CutBlock(std::size_t sizeClass) {
    const std::size_t bytes = (sizeClass + 1) * Granule;
    ThreadBlocks& blocks = threadBlocks;
    if (blocks.slabLeft[sizeClass] < bytes) {
        void* slab = ::operator new(SlabBytes);
        {
            const std::lock_guard lock(SlabsMutex());
            Slabs().push_back(slab);
        }
        blocks.slabCursor[sizeClass] = static_cast<char*>(slab);
        blocks.slabLeft[sizeClass] = SlabBytes;
    }
    void* block = blocks.slabCursor[sizeClass];
    blocks.slabCursor[sizeClass] += bytes;
    blocks.slabLeft[sizeClass] -= bytes;
    return block;
}

} // namespace
#endif

void* BlockPool::Allocate(std::size_t size) {
#ifdef QUILL_BLOCK_POOL_OFF
    return ::operator new(size);
#else
    if (size == 0 || size > LargestBlock) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = SizeClassOf(size);
    FreeBlock*& head = threadBlocks.freeBlocks[sizeClass];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return CutBlock(sizeClass);
#endif
}

void BlockPool::Free(void* memory, std::size_t size) noexcept {
#ifdef QUILL_BLOCK_POOL_OFF
    ::operator delete(memory, size);
#else
    if (!memory) {
        return;
    }
    if (size == 0 || size > LargestBlock) {
        ::operator delete(memory, size);
        return;
    }
    FreeBlock*& head = threadBlocks.freeBlocks[SizeClassOf(size)];
    head = ::new (memory) FreeBlock{head};
#endif
}

} // namespace Quill::Engine
