#include "Host/Drawing/FillThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quill::Testing {
namespace {

using Host::FillThreads;

TEST(FillThreadsTest, EachIndexIsWorkedOnceInEveryRunAndAThrowReachesTheCaller) {
    FillThreads threads(3);
    EXPECT_EQ(threads.Count(), 4);
    for (const size_t count : {0u, 1u, 7u, 100u}) {
        std::vector<std::atomic<int>> calls(count);
        threads.Run(count, [&](size_t index) { ++calls[index]; });
        for (size_t index = 0; index < count; ++index) {
            EXPECT_EQ(calls[index], 1) << "index " << index << " of " << count;
        }
    }

    EXPECT_THROW(threads.Run(50,
                             [](size_t index) {
                                 if (index == 20) {
                                     throw std::runtime_error("band 20");
                                 }
                             }),
                 std::runtime_error);
    std::atomic<int> afterwards = 0;
    threads.Run(10, [&](size_t) { ++afterwards; });
    EXPECT_EQ(afterwards, 10) << "a run after one that threw works whole";
}

TEST(FillThreadsTest, WithoutThreadsTheCallerWorksEveryIndexItself) {
    FillThreads threads(0);
    std::string order;
    const std::thread::id caller = std::this_thread::get_id();
    threads.Run(3, [&](size_t index) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order += std::to_string(index);
    });
    EXPECT_EQ(order, "012");
}

} // namespace
} // namespace Quill::Testing
