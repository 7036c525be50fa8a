/*
 * Keeps one modifier on a fame giver in step with the hearts left on a timer. Ticks and skips both
 * end in UpdateHearts, which takes the former contribution back through Revert and then adds the
 * new one. A change of giver, timer or fame per heart reverts first as well, and so does
 * disabling. Revert also sets the known hearts to 0, which lets the same count be applied afresh
 * afterwards.
 */
#include "FW2/Core/Level/Givers/HeartBasedFameGivenAdjuster.h"

#include "Engine/Core/Numeric.h"
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"
#include "FW2/Core/Mechanics/Timers/HeartsTimerBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(HeartBasedFameGivenAdjuster, BaseBehaviour);

void HeartBasedFameGivenAdjuster::Describe(TypeBuilder<HeartBasedFameGivenAdjuster>& type) {
    type.Field<&HeartBasedFameGivenAdjuster::_fameGiver>("fameGiver")
        .Field<&HeartBasedFameGivenAdjuster::_heartsTimer>("heartsTimer")
        .Field<&HeartBasedFameGivenAdjuster::_famePerHeart>("famePerHeart");
}

void HeartBasedFameGivenAdjuster::SetFamePerHeart(float famePerHeart) {
    if (famePerHeart == _famePerHeart) {
        return;
    }
    // Saved because Revert sets the count to 0. With 3 hearts, going from 1.5 to 2 fame per heart
    // takes back 4 and adds 6.
    const int hearts = _lastKnownHearts;
    Revert();
    _famePerHeart = famePerHeart;
    if (hearts >= 1) {
        UpdateHearts(hearts);
    }
}

Handle<IModdableFameGiver> HeartBasedFameGivenAdjuster::FameGiver() const {
    return _fameGiverInterface ? _fameGiverInterface : Handle<IModdableFameGiver>(_fameGiver);
}

void HeartBasedFameGivenAdjuster::SetFameGiver(const Handle<IModdableFameGiver>& fameGiver) {
    if (fameGiver != FameGiver()) {
        // Done while the old giver is still the current one. The new giver gets its fame with the
        // next tick or skip, not here.
        Revert();
    }
    _fameGiverInterface = fameGiver;
}

Handle<IHeartsTimer> HeartBasedFameGivenAdjuster::HeartsTimer() const {
    return _heartsTimerInterface ? _heartsTimerInterface : Handle<IHeartsTimer>(_heartsTimer);
}

void HeartBasedFameGivenAdjuster::SetHeartsTimer(const Handle<IHeartsTimer>& heartsTimer) {
    if (heartsTimer == HeartsTimer()) {
        return;
    }
    Revert();
    _heartsTimerInterface = heartsTimer;
    // While disabled the timer is only remembered; OnEnable starts to observe it.
    if (heartsTimer && IsActiveAndEnabled()) {
        Observe(heartsTimer);
    }
}

void HeartBasedFameGivenAdjuster::OnEnable() {
    if (const Handle<IHeartsTimer> timer = HeartsTimer()) {
        Observe(timer);
    }
}

void HeartBasedFameGivenAdjuster::OnDisable() {
    Revert();
    _timerDisposables.Clear();
}

void HeartBasedFameGivenAdjuster::Observe(const Handle<IHeartsTimer>& heartsTimer) {
    _timerDisposables.Clear();
    _timerDisposables += heartsTimer->OnTickAsObservable().Subscribe(this, &HeartBasedFameGivenAdjuster::OnTick);
    _timerDisposables += heartsTimer->OnSkipAsObservable().Subscribe(this, &HeartBasedFameGivenAdjuster::OnSkip);
    // Counts the hearts at once, so the fame is there before the first tick.
    UpdateHearts(heartsTimer->CurrentHeartsCount());
}

void HeartBasedFameGivenAdjuster::OnTick(const Handle<ITimer>& timer) {
    if (const Handle<IHeartsTimer> heartsTimer = timer.As<IHeartsTimer>()) {
        UpdateHearts(heartsTimer->CurrentHeartsCount());
    }
}

void HeartBasedFameGivenAdjuster::OnSkip(const Handle<ITimer>& timer) {
    OnTick(timer);
}

void HeartBasedFameGivenAdjuster::UpdateHearts(int hearts) {
    if (hearts == _lastKnownHearts) {
        return;
    }
    Revert();
    // Without a giver the count is not recorded, so the next tick tries again even if the hearts
    // have not changed.
    const Handle<IModdableFameGiver> giver = FameGiver();
    if (!giver) {
        return;
    }
    // Recorded even when the fame per heart is 0, so that SetFamePerHeart can add fame for these
    // hearts later without waiting for a tick.
    _lastKnownHearts = hearts;
    if (hearts >= 1 && _famePerHeart > 0.0f) {
        // Truncated after the multiplication, not per heart: 0.5 fame for 3 hearts makes 1.5,
        // which gives 1.
        _contribution = TruncateToInt(_famePerHeart * static_cast<float>(hearts));
        _contributionGiver = giver;
        giver->AddFameGivenModifier(static_cast<float>(_contribution));
    }
}

void HeartBasedFameGivenAdjuster::Revert() {
    if (!FameGiver() || _lastKnownHearts < 1) {
        return;
    }
    // Taken from the giver that received it, which need not be the one in use now.
    if (_contribution != 0 && _contributionGiver) {
        _contributionGiver->AddFameGivenModifier(static_cast<float>(-_contribution));
    }
    _contribution = 0;
    _contributionGiver = nullptr;
    _lastKnownHearts = 0;
}

} // namespace Quill::FW2
