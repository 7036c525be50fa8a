#pragma once

#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class ResourceAnimator;

/// Flies a served patron's hearts from its counter, one animator after another, the last heart first.
class HeartAnimatorHandler final : public Component {
public:
    static void Describe(TypeBuilder<HeartAnimatorHandler>& type);

    /// How many hearts the next serve flies; the patience display keeps it up to date.
    void SetHeartsToAnimate(int heartCount) { _heartsToAnimate = heartCount; }
    void ResetHearts() { _heartsToAnimate = 0; }
    int HeartsToAnimate() const { return _heartsToAnimate; }
    void PlayHearts();
    void PlayAllSequence();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnOccupied();
    void Play(int count);
    Routine PlaySequence(int count);

    std::vector<Handle<ResourceAnimator>> _animatorSequence;
    float _delayBetweenAnimations = 0.2f;
    std::string _animatorId = "Hearts";
    Handle<IGameVisitorSlot> _visitorSlot;
    int _heartsToAnimate = 0;
    Subscriptions _onOccupied;
    Subscriptions _onFulfilled;
};

} // namespace Quill::FW2
