#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <cstdint>

/// How a level goes. Fill the shared part once and wrap it: `Publish(OnLevelStartedEventData{level})`.
namespace Quill::FW2 {

/// Names the level that something happened to.
struct LevelEventData : GameSessionSignal {
    Ref<IChapterDefinition> chapterDefinition;
    Ref<ILevelDefinition> levelDefinition;
    Ref<ILevelVariant> levelVariant;
    Handle<ILevelSession> levelSession;

    Ref<IChapterConfig> ChapterConfig() const;
    Ref<ILevelConfig> LevelConfig() const;
};

/// The player chose to play it. The level list's own record of the choice is `OnPlayLevelEvent`, which goes out
/// under this contract.
struct IOnLevelPlay : LevelEventData {};
/// It is set up, for the first time or after a restart.
struct OnLevelInitEventData : LevelEventData {};
struct OnLevelStartedEventData : LevelEventData {};
/// Never published as such.
struct OnLevelEndedEventData : LevelEventData {};
/// It was won, and is not saved yet. This one names no session.
struct OnLevelCompletedEventData : OnLevelEndedEventData {};
/// It was lost, left, or restarted by force.
struct OnLevelFailedEventData : OnLevelEndedEventData {};
struct OnLevelQuitEventData : LevelEventData {};
struct OnLevelRestartEventData : LevelEventData {};

/// Names the running level's session.
struct IGameplayEventData : GameSessionSignal {
    Handle<ILevelSession> session;
};

/// Something happened that loses a level which counts it. The same one may be heard twice.
struct TriggerFailFlagEventData : IGameplayEventData {
    Constants::FailFlags failFlag = Constants::FailFlags::None;
};

/// Asks for the level's timeline to be paused.
struct OnTimelinePauseEventData : ITimelineEventData {};

/// Names an appetizer.
struct IAppetizerEventData : GameSessionSignal {
    Ref<IAppetizerDefinition> definition;

    Ref<IAppetizerConfig> Config() const;
};

/// A mutator allows only so many appetizers.
struct OnLevelAppetizerLimitedEventData : IAppetizerEventData {
    int limitCount = 0;
};

struct OnAppetizerGiven : IAppetizerEventData {
    bool infiniteAppetizerEnabled = false;
};

struct On5xCombo : IComboEventData {};

struct OnComboCoinsEarned : IComboEventData {
    Handle<ILevelSession> session;
    int coinsEarned = 0;
};

// A level's totals, once each as it ends.
struct OnCoinsEarned : IEarningEventData {
    std::int64_t coinsAmount = 0;
};

struct OnTipsEarned : IEarningEventData {
    std::int64_t tipsAmount = 0;
};

struct OnHeartsCollected : IHeartEventData {
    std::int64_t heartAmount = 0;
};

struct OnGoldenHeartsCollected : IHeartEventData {
    std::int64_t goldenHeartAmount = 0;
};

using ILevelEventData = LevelEventData;
using IOnLevelInitEventData = OnLevelInitEventData;
using IOnLevelStartedEventData = OnLevelStartedEventData;
using IOnLevelEndedEventData = OnLevelEndedEventData;
using IOnLevelCompletedEventData = OnLevelCompletedEventData;
using IOnLevelFailedEventData = OnLevelFailedEventData;
using IOnLevelQuitEventData = OnLevelQuitEventData;
using IOnLevelRestartEventData = OnLevelRestartEventData;
using ITriggerFailFlagEventData = TriggerFailFlagEventData;
using ITimelinePauseEventData = OnTimelinePauseEventData;
using ILevelAppetizerLimitedEventData = OnLevelAppetizerLimitedEventData;
using IOnAppetizerGiven = OnAppetizerGiven;
using IOn5xCombo = On5xCombo;
using IComboCoinsEarned = OnComboCoinsEarned;
using IOnCoinsEarned = OnCoinsEarned;
using IOnTipsEarned = OnTipsEarned;
using IOnHeartsCollected = OnHeartsCollected;
using IOnGoldenHeartsCollected = OnGoldenHeartsCollected;

// Tasks can wait for these, but the game has no such modes.
struct IOnChallengeModeCompleted : LevelEventData {};
struct IOnEndlessModeCompleted : LevelEventData {};
struct IOnMysteryMarathonCompleted : LevelEventData {};

} // namespace Quill::FW2
