#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <optional>

namespace Quill::FW2 {

/// Whether an attempt at a level is won, as it stands. It hears fail flags until it is disposed, or until the level's
/// end settles it.
class LevelResult final : public Object {
public:
    explicit LevelResult(const Handle<ILevelSession>& session);

    Handle<ILevelSession> Session() const { return _session; }
    void SetSession(const Handle<ILevelSession>& session) { _session = session; }

    /// How much there is of what the variant's goal counts.
    int GoalScore() const;
    /// The goal is reached, and no fail flag was triggered.
    bool IsSuccess() const;
    /// The level's stars, as the save has them now.
    int StarNumber() const;
    float TotalDuration() const;
    RewardList Rewards() const;

    /// The latest flag that counts in this variant, not all of them.
    Constants::FailFlags TriggeredFailFlags() const { return _triggeredFailFlags; }
    void SetTriggeredFailFlags(Constants::FailFlags flags);
    bool PlayOn() const { return _playOn; }
    void SetPlayOn(bool playOn) { _playOn = playOn; }

    void Dispose() { _failFlagSubscription.Dispose(); }

    /// Fixes the answer as it stands. The level's end does so as it saves, and the results read the answer that was
    /// saved: a fail flag, a goal or a score that comes after it changes nothing, in whatever order they come.
    void Settle();
    bool IsSettled() const { return _settled.has_value(); }

private:
    struct Answer {
        int goalScore = 0;
        bool success = false;
    };

    void OnFailFlag(const Handle<ILevelSession>& session, Constants::FailFlags flag);
    int CurrentGoalScore() const;

    Handle<ILevelSession> _session;
    Constants::FailFlags _triggeredFailFlags = Constants::FailFlags::None;
    bool _playOn = false;
    Subscription _failFlagSubscription;
    std::optional<Answer> _settled;
};

} // namespace Quill::FW2
