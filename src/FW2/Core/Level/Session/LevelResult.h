#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Mechanics/Fwd.h"

namespace Quill::FW2 {

/// Whether an attempt at a level is won, as it stands. It hears fail flags until it is disposed.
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
    void SetTriggeredFailFlags(Constants::FailFlags flags) { _triggeredFailFlags = flags; }
    bool PlayOn() const { return _playOn; }
    void SetPlayOn(bool playOn) { _playOn = playOn; }

    void Dispose() { _failFlagSubscription.Dispose(); }

private:
    void OnFailFlag(const Handle<ILevelSession>& session, Constants::FailFlags flag);

    Handle<ILevelSession> _session;
    Constants::FailFlags _triggeredFailFlags = Constants::FailFlags::None;
    bool _playOn = false;
    Subscription _failFlagSubscription;
};

} // namespace Quill::FW2
