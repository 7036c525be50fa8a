/*
 * Checks that a seed repeats a whole run, that ranges keep to their bounds, and that scripted
 * draws replace random ones in order. Seeds and scripts are set through static functions and reach
 * every generator, so the fixture resets the globals after each test.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Collections/OrderedSet.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Guid.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quill::Engine {
namespace {

class RandomTest : public testing::Test {
protected:
    void TearDown() override { ResetGlobals(); }
};

TEST_F(RandomTest, ASeedFixesEveryGeneratorOfTheRun) {
    // Pins the exact output for a seed, since a different algorithm would change what every seeded
    // run draws.
    EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAF);
    const auto play = [](int seed) {
        Random::SeedRun(seed);
        // Items in a braced list are evaluated from left to right, so the draws keep their order.
        return std::vector{Random::Shared().Next(), Random().Next(), Random().Next()};
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
    // Two fresh generators and the shared one give three different numbers, so they do not start
    // alike.
    EXPECT_EQ(Count(Distinct(play(7))), 3);
}

TEST_F(RandomTest, IntegerRangesAreHalfOpen) {
    Random random(1);
    OrderedSet<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        // The upper bound 2 is left out. The seed is fixed, so the 100 draws are the same each
        // time.
        seen.Add(random.Range(-1, 2));
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
    // This range is wider than the largest int, so computing its width in int would overflow.
    EXPECT_LT(random.Range(std::numeric_limits<int>::min(), 1), 1);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstAndMustFit) {
    // The shuffle uses up 0 and 1: the last letter swaps with the first, then the middle one
    // stays. The 5 is left for Next(5), which allows only 0 to 4.
    Random::ScriptIntegers({0, 1, 5});
    Random::ScriptFractions({1.0});
    std::vector<char> letters{'a', 'b', 'c'};
    Random().Shuffle(letters);
    EXPECT_THAT(letters, testing::ElementsAre('c', 'b', 'a'));
    // The scripted fraction 1.0 lands exactly on the upper bound, which a float range can return.
    EXPECT_EQ(Random::Shared().Range(0.1f, 0.7f), 0.7f);
    EXPECT_THROW(Random::Shared().Next(5), OutOfRangeError);
}

TEST_F(RandomTest, GuidsAreLowerCaseVersionFour) {
    for (int draw = 0; draw < 50; ++draw) {
        // The fixed 4 is the version digit, and 8, 9, a or b carries the variant bits.
        ASSERT_THAT(NewGuid(),
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    }
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST_F(RandomTest, IdentifiersFollowTheSeedAndLeaveTheOtherGeneratorsAsTheyWere) {
    // A run that opens more screens on the way makes more identifiers; what the game draws afterwards is the same.
    const auto play = [](int seed, int identifiers) {
        Random::SeedRun(seed);
        std::vector<std::string> made;
        for (int identifier = 0; identifier < identifiers; ++identifier) {
            made.push_back(NewGuid());
        }
        const std::vector<int> draws{Random::Shared().Next(), Random().Next()};
        return std::pair{made, draws};
    };
    // Three identifiers made beforehand leave the later draws unchanged, so NewGuid must not take
    // its numbers from the generators drawn here.
    EXPECT_EQ(play(7, 0).second, play(7, 3).second);
    EXPECT_EQ(play(7, 2).first, play(7, 2).first) << "a seed repeats the identifiers too";
    EXPECT_NE(play(7, 2).first, play(8, 2).first);
}

} // namespace
} // namespace Quill::Engine
