/*
 * Exercises BlockPool from two sides: many live blocks of mixed sizes must stay aligned and apart
 * from each other, and a freed block must come back for a request of a similar size on the same
 * thread. The caller hands the size back to Free, so the tests keep it beside the pointer.
 */
#include "Engine/Core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace Quill::Engine {
namespace {

bool IsPoolOn() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    return true;
}

TEST(BlockPoolTest, BlocksOfMixedSizesAreAlignedAndKeepWhatIsWrittenInThem) {
    struct Block {
        unsigned char* memory;
        std::size_t size;
    };
    std::vector<Block> blocks;
    for (int index = 0; index < 3'000; ++index) {
        // Steps through every size from 1 to 700 in a scattered order: index 0 gives 1, index 1
        // gives 38, index 19 gives 4.
        const std::size_t size = 1 + (index * 37) % 700;
        blocks.push_back({static_cast<unsigned char*>(BlockPool::Allocate(size)), size});
        std::memset(blocks.back().memory, index % 251, size);
    }
    // Frees every second block and takes the same sizes again, so that reused memory lies among
    // blocks still in use.
    for (size_t index = 0; index < blocks.size(); index += 2) {
        BlockPool::Free(blocks[index].memory, blocks[index].size);
    }
    for (size_t index = 0; index < blocks.size(); index += 2) {
        blocks[index].memory = static_cast<unsigned char*>(BlockPool::Allocate(blocks[index].size));
        std::memset(blocks[index].memory, index % 251, blocks[index].size);
    }
    // Reads only after all writing is done, so a block that overlaps another shows up whichever
    // was written first.
    for (size_t index = 0; index < blocks.size(); ++index) {
        const Block& block = blocks[index];
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % 16, 0u) << block.size;
        for (std::size_t offset = 0; offset < block.size; ++offset) {
            ASSERT_EQ(block.memory[offset], index % 251) << "block " << index << " was overwritten at " << offset;
        }
    }
    for (const Block& block : blocks) {
        BlockPool::Free(block.memory, block.size);
    }
}

TEST(BlockPoolTest, ABlockGivenBackServesTheNextRequestOfItsSizeOnTheThreadThatGaveItBack) {
    if (!IsPoolOn()) {
        GTEST_SKIP() << "the sanitizer owns the allocator";
    }
    void* block = BlockPool::Allocate(40);
    BlockPool::Free(block, 40);
    EXPECT_EQ(BlockPool::Allocate(48), block) << "40 and 48 bytes take blocks of one size";

    void* fromThread = nullptr;
    std::thread([&] {
        BlockPool::Free(block, 48);
        // A request for 33 bytes gets the block freed as 48, so 33, 40 and 48 share one block
        // size.
        fromThread = BlockPool::Allocate(33);
        BlockPool::Free(fromThread, 33);
    }).join();
    // The join above must come first: it makes the other thread's write to fromThread visible
    // here.
    EXPECT_EQ(fromThread, block);
    void* next = BlockPool::Allocate(48);
    EXPECT_NE(next, block) << "the block went to the other thread's free blocks";
    BlockPool::Free(next, 48);
}

} // namespace
} // namespace Quill::Engine
