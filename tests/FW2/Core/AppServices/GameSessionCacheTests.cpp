/*
 * Checks what a GameSessionCache answers before and after a game runs, in its two modes: the
 * default throws InvalidOperationError and AnswersNone gives empty references. With a game booted,
 * both modes must give the configuration and save that the fixture reports.
 */
#include "FW2/Core/AppServices/GameSessionCache.h"

#include "Engine/Core/Errors.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using WithoutService = GameSessionCache::WithoutService;

class GameSessionCacheTest : public GameTest {};

TEST_F(GameSessionCacheTest, WithoutARunningGameAScreenMeetsTheErrorOrNothingAsItAsked) {
    GameSessionCache throws;
    EXPECT_THROW(throws.GameConfig(), InvalidOperationError);
    EXPECT_THROW(throws.PlayerSaveData(), InvalidOperationError);
    GameSessionCache answersNone(WithoutService::AnswersNone);
    EXPECT_FALSE(answersNone.HasBoth());
    EXPECT_FALSE(answersNone.GameConfig());
    EXPECT_FALSE(answersNone.PlayerSaveData());
}

TEST_F(GameSessionCacheTest, BothAreTheRunningGamesWithTheConfigurationInitialised) {
    GameSessionCache before(WithoutService::AnswersNone);
    EXPECT_FALSE(before.HasBoth());
    BootGame();
    EXPECT_TRUE(before.HasBoth()) << "Nothing is kept of a game that was not running.";
    for (const WithoutService mode : {WithoutService::Throws, WithoutService::AnswersNone}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameSessionCache cache(mode);
        // Fill comes first in both modes; the reads after it must give the booted game's objects,
        // with a configuration that is already initialised, though the test does not initialise
        // it.
        cache.Fill();
        EXPECT_EQ(cache.GameConfig(), Config());
        EXPECT_TRUE(cache.GameConfig()->IsInitialized());
        EXPECT_EQ(cache.PlayerSaveData(), Save());
    }
}

} // namespace

} // namespace Quill::Testing
