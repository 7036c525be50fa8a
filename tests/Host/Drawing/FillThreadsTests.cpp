/*
 * Checks how indices are shared out between the calling thread and its helpers. Run hands every
 * index to the callback once and returns when all are done, so the tests can read their counters
 * right after it. An exception from a callback comes out of Run.
 */
#include "Host/Drawing/FillThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace Quill::Testing {
namespace {

using Host::FillThreads;

TEST(FillThreadsTest, EachIndexIsWorkedOnceInEveryRunAndAThrowReachesTheCaller) {
    FillThreads threads(3);
    // The caller works too and is counted beside the three threads.
    EXPECT_EQ(threads.Count(), 4);
    for (const size_t count : {0u, 1u, 7u, 100u}) {
        // Atomic, since the callbacks run on several threads at once.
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

TEST(FillThreadsTest, WithoutThreadsOrWithOneIndexTheCallerWorksEveryIndexItself) {
    // A round of one index or none wakes no thread, which would cost more than it brings.
    FillThreads none(0);
    FillThreads some(3);
    for (const auto& [threads, count, expected] :
         {std::tuple{&none, 3, "012"}, {&none, 0, ""}, {&some, 1, "0"}, {&some, 0, ""}}) {
        std::string order;
        const std::thread::id caller = std::this_thread::get_id();
        threads->Run(static_cast<size_t>(count), [&](size_t index) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            // Appending without a lock is sound only because the caller does all the work; the
            // text also shows that the indices come in rising order.
            order += std::to_string(index);
        });
        EXPECT_EQ(order, expected) << threads->Count() - 1 << " threads, " << count << " indices";
    }
}

TEST(FillThreadsTest, ARoundOfTwoIndicesHasAThreadBesideTheCaller) {
    // Each index waits until the other has begun, which only two threads at once can do; one alone gives up.
    FillThreads threads(3);
    std::atomic<int> begun = 0;
    std::atomic<int> metTheOther = 0;
    threads.Run(2, [&](size_t) {
        ++begun;
        // The limit on turns lets the test fail instead of hanging when one thread works both
        // indices in turn.
        for (int turn = 0; begun < 2 && turn < 10'000'000; ++turn) {
            std::this_thread::yield();
        }
        metTheOther += begun == 2 ? 1 : 0;
    });
    EXPECT_EQ(metTheOther, 2);
}

} // namespace
} // namespace Quill::Testing
