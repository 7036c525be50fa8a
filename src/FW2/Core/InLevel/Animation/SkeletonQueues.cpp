/*
 * Holds back skin and animation keys until the object that shows them is free, and picks an
 * animation by a tool's progress. In both queues a key passes the enabled check and the
 * once-per-key check, then is either applied at once, which closes a gate, or appended to a
 * first-in, first-out list. Nothing in these methods opens the gate again: `SetSkinSettableState`
 * or `SetAnimationsPlayable` has to be called with true, and a waiting key still needs its own
 * call to be taken. A key can also be parked in a single pending slot until `Verify` passes it on.
 * The progression has no queue and plays straight from its list.
 */
#include "FW2/Core/InLevel/Animation/SkeletonQueues.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"
#include "FW2/Core/InLevel/Figures/SkeletonAnimationSkinController.h"
#include "FW2/Core/InLevel/Tools/ToolProgress.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(SkeletonAnimationSkinControllerQueue, BaseBehaviour);
QUILL_REGISTER(SpineSkeletonAnimatorQueue, BaseBehaviour);
QUILL_REGISTER(SpineSkeletonAnimatorProgression, BaseBehaviour);

namespace {

/// With the once-per-key limit, whether the key is new, remembering it.
bool IsAccepted(bool oncePerKeyLimit, std::vector<std::string>& previousKeys, const std::string& key) {
    if (!oncePerKeyLimit) {
        return true;
    }
    if (Contains(previousKeys, key)) {
        return false;
    }
    // The key counts as used from here on, even if it only waits and is later cleared from the
    // waiting list. With the limit on, "a", "b", "a" gives two accepted keys; the second "a"
    // passes only after `ClearRememberedKeys`.
    previousKeys.push_back(key);
    return true;
}

} // namespace

void SkeletonAnimationSkinControllerQueue::Describe(TypeBuilder<SkeletonAnimationSkinControllerQueue>& type) {
    using Queue = SkeletonAnimationSkinControllerQueue;
    type.Field<&Queue::_skeletonAnimationSkinController>("skeletonAnimationSkinController")
        .Field<&Queue::_useItemSlot>("useItemSlot")
        .Field<&Queue::_itemSlot>("itemSlot")
        .Field<&Queue::_oncePerKeyLimit>("oncePerKeyLimit")
        .Field<&Queue::_dontQueueOnVerification>("dontQueueOnVerification")
        .Field<&Queue::_queueingEnabled>("queueingEnabled")
        .Field<&Queue::_onItemQueued>("onItemQueued")
        .Field<&Queue::_onItemVerified>("onItemVerified")
        .Field<&Queue::_onQueuePopped>("onQueuePopped")
        .Method<&Queue::QueueSkin>("QueueSkin")
        .Method<&Queue::QueueItemSlotKey>("QueueItemSlotKey")
        .Method<&Queue::SetQueuedSkin>("SetQueuedSkin")
        .Method<&Queue::PopQueue>("PopQueue")
        .Method<&Queue::QueueSkinAsVerifiable>("QueueSkinAsVerifiable")
        .Method<&Queue::QueueItemSlotKeyAsVerifiable>("QueueItemSlotKeyAsVerifiable")
        .Method<&Queue::Verify>("Verify")
        .Method<&Queue::SetSkinSettableState>("SetSkinSettableState")
        .Method<&Queue::SetQueueEnabled>("SetQueueEnabled")
        .Method<&Queue::ClearQueuedKeys>("ClearQueuedKeys")
        .Method<&Queue::ClearRememberedKeys>("ClearRememberedKeys");
}

void SkeletonAnimationSkinControllerQueue::QueueSkin(const std::string& key) {
    // The enabled check has to come first: a key that arrives while queueing is off is then not
    // remembered, and can still be accepted later.
    if (!_queueingEnabled || !IsAccepted(_oncePerKeyLimit, _previousKeys, key)) {
        return;
    }
    // A skin applied at once does not enter the list, so neither the queued nor the popped event
    // is raised for it.
    if (_skinCanBeSet) {
        SetSkin(key, false);
        return;
    }
    // Raised before the key is added, so a listener that reads `ActiveKeys` does not find it there
    // yet.
    _onItemQueued.Raise(key);
    _activeKeys.push_back(key);
}

void SkeletonAnimationSkinControllerQueue::QueueItemSlotKey() {
    if (!_queueingEnabled) {
        return;
    }
    if (const std::optional<std::string> key = GetItemKey()) {
        QueueSkin(*key);
    }
}

std::optional<std::string> SkeletonAnimationSkinControllerQueue::GetItemKey() {
    if (!_useItemSlot) {
        return std::nullopt;
    }
    // Looked up afresh on each call, replacing whatever the field held before.
    _itemSlot = GetComponent<Vellum::ItemSlot>();
    const Handle<IItem> item = _itemSlot ? _itemSlot->Item() : nullptr;
    if (!item || !item->Definition()) {
        return std::nullopt;
    }
    return item->Definition()->Key();
}

void SkeletonAnimationSkinControllerQueue::SetSkin(const std::string& key, bool isQueuedSkin) {
    // The gate closes before the controller is called, so a call to `SetSkinSettableState(true)`
    // made during `SetSkin` is not overwritten. It closes even when there is no controller.
    _skinCanBeSet = false;
    if (_skeletonAnimationSkinController) {
        _skeletonAnimationSkinController->SetSkin(key);
    }
    if (isQueuedSkin && !_activeKeys.empty()) {
        _activeKeys.erase(_activeKeys.begin());
    }
}

void SkeletonAnimationSkinControllerQueue::SetQueuedSkin() {
    if (_activeKeys.empty()) {
        return;
    }
    // A copy, because `SetSkin` erases the front element and the key is still needed for the event
    // after that.
    const std::string key = _activeKeys.front();
    SetSkin(key, true);
    _onQueuePopped.Raise(key);
}

std::optional<std::string> SkeletonAnimationSkinControllerQueue::PopQueue() {
    if (_activeKeys.empty()) {
        return std::nullopt;
    }
    const std::string key = _activeKeys.front();
    // Removed before the event, so listeners see the list without this key. The gate is left as it
    // was, since no skin is applied.
    _activeKeys.erase(_activeKeys.begin());
    _onQueuePopped.Raise(key);
    return key;
}

void SkeletonAnimationSkinControllerQueue::QueueSkinAsVerifiable(const std::string& key) {
    if (_queueingEnabled) {
        // There is one pending slot: a second key before `Verify` replaces the first.
        _pendingKey = key;
    }
}

void SkeletonAnimationSkinControllerQueue::QueueItemSlotKeyAsVerifiable() {
    if (_queueingEnabled) {
        // With no readable item the slot becomes empty, which also drops a key parked earlier and
        // makes the next `Verify` do nothing.
        _pendingKey = GetItemKey().value_or("");
    }
}

void SkeletonAnimationSkinControllerQueue::Verify() {
    // The slot is emptied before anything else runs, so a repeated `Verify` has no effect, and a
    // key that a listener parks meanwhile survives.
    const std::string key = std::exchange(_pendingKey, {});
    if (key.empty()) {
        return;
    }
    if (!_dontQueueOnVerification) {
        QueueSkin(key);
    }
    // Raised for each non-empty pending key, even when queueing on verification is turned off or
    // `QueueSkin` refuses the key.
    _onItemVerified.Raise(key);
}

void SpineSkeletonAnimatorQueue::Describe(TypeBuilder<SpineSkeletonAnimatorQueue>& type) {
    using Queue = SpineSkeletonAnimatorQueue;
    type.Field<&Queue::_spineSkeletonAnimator>("spineSkeletonAnimator")
        .Field<&Queue::_oncePerKeyLimit>("oncePerKeyLimit")
        .Field<&Queue::_queueingEnabled>("queueingEnabled")
        .Method<&Queue::QueueAnimation>("QueueAnimation")
        .Method<&Queue::PlayQueuedAnimation>("PlayQueuedAnimation")
        .Method<&Queue::QueueAnimationAsVerifiable>("QueueAnimationAsVerifiable")
        .Method<&Queue::Verify>("Verify")
        .Method<&Queue::SetAnimationsPlayable>("SetAnimationsPlayable")
        .Method<&Queue::SetQueueEnabled>("SetQueueEnabled")
        .Method<&Queue::ClearQueuedKeys>("ClearQueuedKeys")
        .Method<&Queue::ClearRememberedKeys>("ClearRememberedKeys");
}

void SpineSkeletonAnimatorQueue::QueueAnimation(const std::string& key) {
    // Queueing is off by default in this class, unlike in the skin queue, so keys are dropped
    // until the field or `SetQueueEnabled` turns it on.
    if (!_queueingEnabled || !IsAccepted(_oncePerKeyLimit, _previousKeys, key)) {
        return;
    }
    if (_animationsCanBePlayed) {
        PlayAnimation(key, false);
        return;
    }
    _activeKeys.push_back(key);
}

void SpineSkeletonAnimatorQueue::PlayAnimation(const std::string& key, bool isQueuedAnimation) {
    // `PlayQueuedAnimation` relies on this check: while the skeleton is busy the key stays at the
    // front of the list.
    if (!_animationsCanBePlayed) {
        return;
    }
    _animationsCanBePlayed = false;
    if (_spineSkeletonAnimator) {
        _spineSkeletonAnimator->PerformAnimation(key);
    }
    // Erasing comes last because `key` may refer to the front element itself, and must not be used
    // after this.
    if (isQueuedAnimation && !_activeKeys.empty()) {
        _activeKeys.erase(_activeKeys.begin());
    }
}

void SpineSkeletonAnimatorQueue::PlayQueuedAnimation() {
    if (!_activeKeys.empty()) {
        PlayAnimation(_activeKeys.front(), true);
    }
}

void SpineSkeletonAnimatorQueue::QueueAnimationAsVerifiable(const std::string& key) {
    if (_queueingEnabled) {
        _pendingKey = key;
    }
}

void SpineSkeletonAnimatorQueue::Verify() {
    const std::string key = std::exchange(_pendingKey, {});
    if (!key.empty()) {
        QueueAnimation(key);
    }
}

void SpineSkeletonAnimatorProgression::Describe(TypeBuilder<SpineSkeletonAnimatorProgression>& type) {
    using Progression = SpineSkeletonAnimatorProgression;
    // `Play` is overloaded, so the casts choose which one is meant, and each is registered under
    // its own name.
    type.Field<&Progression::_skeletonAnimator>("skeletonAnimator")
        .Field<&Progression::_animationCommandList>("animationCommandList")
        .Method<static_cast<void (Progression::*)(const Handle<ToolProgress>&)>(&Progression::Play)>("Play")
        .Method<static_cast<void (Progression::*)(int)>(&Progression::Play)>("PlayAt")
        .Method<&Progression::PlayLast>("PlayLast");
}

void SpineSkeletonAnimatorProgression::Play(const Handle<ToolProgress>& toolProgress) {
    if (_animationCommandList.empty() || !toolProgress) {
        return;
    }
    // Scaled to the last index, so with four animations a progress of 0.5 gives 1.5 and plays
    // index 1, 0.99 gives 2.97 and plays index 2, and only 1 reaches index 3. The list must not be
    // empty here, as the unsigned size minus one would wrap.
    const float scaled = toolProgress->Progress() * static_cast<float>(_animationCommandList.size() - 1);
    // A progress that is not a finite number has no valid integer, so it becomes -1, which the
    // overload below ignores.
    Play(std::isfinite(scaled) ? TruncateToInt(scaled) : -1);
}

void SpineSkeletonAnimatorProgression::Play(int index) {
    // An index outside the list is ignored, not clamped: with four animations, index 4 plays
    // nothing.
    if (index < 0 || index >= static_cast<int>(_animationCommandList.size()) || !_skeletonAnimator) {
        return;
    }
    _skeletonAnimator->PerformAnimation(_animationCommandList[static_cast<size_t>(index)]);
}

void SpineSkeletonAnimatorProgression::PlayLast() {
    if (!_animationCommandList.empty()) {
        Play(static_cast<int>(_animationCommandList.size()) - 1);
    }
}

} // namespace Quill::FW2
