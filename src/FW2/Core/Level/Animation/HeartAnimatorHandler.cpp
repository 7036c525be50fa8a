/*
 * Plays a row of animators when a slot's patron has its order fulfilled. Enabling subscribes to
 * the slot, and a patron's arrival subscribes to its order. Fulfilment and the public play methods
 * both end in `Play`, which uses up the stored count and starts the routine. The count must
 * therefore be set anew before each serve.
 */
#include "FW2/Core/Level/Animation/HeartAnimatorHandler.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Visitors/IGameVisitorSlot.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(HeartAnimatorHandler, Component);

void HeartAnimatorHandler::Describe(TypeBuilder<HeartAnimatorHandler>& type) {
    type.Field<&HeartAnimatorHandler::_animatorSequence>("animatorSequence")
        .Field<&HeartAnimatorHandler::_delayBetweenAnimations>("delayBetweenAnimations")
        .Field<&HeartAnimatorHandler::_animatorId>("animatorId")
        .Field<&HeartAnimatorHandler::_visitorSlot>("visitorSlot")
        .Method<&HeartAnimatorHandler::SetHeartsToAnimate>("SetHeartsToAnimate")
        .Method<&HeartAnimatorHandler::ResetHearts>("ResetHearts")
        .Method<&HeartAnimatorHandler::PlayHearts>("PlayHearts")
        .Method<&HeartAnimatorHandler::PlayAllSequence>("PlayAllSequence");
}

void HeartAnimatorHandler::OnEnable() {
    if (_visitorSlot) {
        _onOccupied += _visitorSlot->OnOccupiedAsObservable().Subscribe(this, &HeartAnimatorHandler::OnOccupied);
    }
}

void HeartAnimatorHandler::OnDisable() {
    _onOccupied.Clear();
    _onFulfilled.Clear();
}

void HeartAnimatorHandler::OnOccupied() {
    const Handle<IPatron> patron = _visitorSlot->Occupant().As<IPatron>();
    if (!patron) {
        return;
    }
    // Lets go of the previous patron's order, so that its fulfilment can't spend the count meant
    // for the new patron.
    _onFulfilled.Clear();
    if (const Handle<IOrder> order = patron->Order()) {
        // The count is read when the order is fulfilled, not here, so changes made while the
        // patron waits still count.
        _onFulfilled += order->OnFulfilledAsObservable().Subscribe(this, [this] { Play(_heartsToAnimate); });
    }
}

void HeartAnimatorHandler::PlayHearts() {
    Play(_heartsToAnimate);
}

void HeartAnimatorHandler::PlayAllSequence() {
    Play(static_cast<int>(_animatorSequence.size()));
}

void HeartAnimatorHandler::Play(int count) {
    // `count` is a copy, so clearing the field first doesn't affect this run, and a second call
    // without a new count plays nothing.
    _heartsToAnimate = 0;
    if (count <= 0) {
        return;
    }
    StartRoutine(PlaySequence(count));
}

Routine HeartAnimatorHandler::PlaySequence(int count) {
    const std::string id = ToLower(_animatorId);
    // The count is capped by the animators there are: 5 hearts with 3 animators play indices 2, 1,
    // 0, and 2 hearts play 1, 0. An empty sequence gives -1, and the loop never runs.
    const int last = std::min(count, static_cast<int>(_animatorSequence.size())) - 1;
    for (int index = last; index >= 0; --index) {
        const Handle<ResourceAnimator> animator = _animatorSequence[static_cast<size_t>(index)];
        if (!animator) {
            // An empty entry uses up one of the hearts but adds no pause.
            continue;
        }
        animator->SpawnResource(id);
        co_await WaitSeconds(_delayBetweenAnimations);
    }
}

} // namespace Quill::FW2
