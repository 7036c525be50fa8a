#pragma once

#include "FW2/Core/Level/ResourceGivers.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class FameGiverBehaviour;
class HeartsTimerBehaviour;

/// Adds whole fame points to a patron's fame for every heart it still has, so that a quick serve is worth more.
class HeartBasedFameGivenAdjuster final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<HeartBasedFameGivenAdjuster>& type);

    float FamePerHeart() const { return _famePerHeart; }
    /// Takes effect at once, so that a perk that leaves takes its fame with it.
    void SetFamePerHeart(float famePerHeart);

    /// The one set here, else the one content links.
    Handle<IModdableFameGiver> FameGiver() const;
    void SetFameGiver(const Handle<IModdableFameGiver>& fameGiver);
    Handle<IHeartsTimer> HeartsTimer() const;
    void SetHeartsTimer(const Handle<IHeartsTimer>& heartsTimer);
    /// Whether a giver or timer was set or linked.
    bool HasFameGiver() const { return static_cast<bool>(FameGiver()); }
    bool HasHeartsTimer() const { return static_cast<bool>(HeartsTimer()); }

    /// The fame it has added for the hearts it last saw.
    int Contribution() const { return _contribution; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Observe(const Handle<IHeartsTimer>& heartsTimer);
    virtual void OnTick(const Handle<ITimer>& timer);
    virtual void OnSkip(const Handle<ITimer>& timer);

private:
    void UpdateHearts(int hearts);
    void Revert();

    Handle<FameGiverBehaviour> _fameGiver;
    Handle<HeartsTimerBehaviour> _heartsTimer;
    float _famePerHeart = 0.0f;
    int _lastKnownHearts = 0;
    Handle<IModdableFameGiver> _fameGiverInterface;
    Handle<IHeartsTimer> _heartsTimerInterface;
    Subscriptions _timerDisposables;
    // What was added and where, so that a change of fame per heart in between takes back no more and no less.
    int _contribution = 0;
    Handle<IModdableFameGiver> _contributionGiver;
};

} // namespace Quill::FW2
