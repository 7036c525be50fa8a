#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::SpineExtensions {
class SpineSkeletonAnimator;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

class SkeletonAnimationSkinController;
class ToolProgress;

/// Lets a tool take on the skin of a new item only once it is done with the last one: skins that come while it is
/// busy wait their turn.
class SkeletonAnimationSkinControllerQueue final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonAnimationSkinControllerQueue>& type);

    void QueueSkin(const std::string& key);
    void QueueItemSlotKey();
    /// The key of the item in the slot on this object, when content lets it be read.
    std::optional<std::string> GetItemKey();
    /// Applies the oldest waiting skin, busy or not.
    void SetQueuedSkin();
    /// Takes the oldest waiting skin out without applying it.
    std::optional<std::string> PopQueue();
    /// Remembers a key that only `Verify` queues.
    void QueueSkinAsVerifiable(const std::string& key);
    void QueueItemSlotKeyAsVerifiable();
    void Verify();
    void SetSkinSettableState(bool isSettable) { _skinCanBeSet = isSettable; }
    void SetQueueEnabled(bool isEnabled) { _queueingEnabled = isEnabled; }
    void ClearQueuedKeys() { _activeKeys.clear(); }
    void ClearRememberedKeys() { _previousKeys.clear(); }

    const std::vector<std::string>& ActiveKeys() const { return _activeKeys; }

private:
    void SetSkin(const std::string& key, bool isQueuedSkin);

    Handle<SkeletonAnimationSkinController> _skeletonAnimationSkinController;
    bool _useItemSlot = false;
    Handle<Vellum::ItemSlot> _itemSlot;
    bool _oncePerKeyLimit = false;
    bool _dontQueueOnVerification = false;
    bool _queueingEnabled = true;
    bool _skinCanBeSet = true;
    std::string _pendingKey;
    std::vector<std::string> _previousKeys;
    std::vector<std::string> _activeKeys;
    Event<std::string> _onItemQueued;
    Event<std::string> _onItemVerified;
    Event<std::string> _onQueuePopped;
};

/// Lets a skeleton start a new animation only once the last one is over: animations that come meanwhile wait.
class SpineSkeletonAnimatorQueue final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimatorQueue>& type);

    void QueueAnimation(const std::string& key);
    /// The oldest waiting animation, if the skeleton is free.
    void PlayQueuedAnimation();
    void QueueAnimationAsVerifiable(const std::string& key);
    void Verify();
    void SetAnimationsPlayable(bool isPlayable) { _animationsCanBePlayed = isPlayable; }
    void SetQueueEnabled(bool isEnabled) { _queueingEnabled = isEnabled; }
    void ClearQueuedKeys() { _activeKeys.clear(); }
    void ClearRememberedKeys() { _previousKeys.clear(); }

    const std::vector<std::string>& ActiveKeys() const { return _activeKeys; }

private:
    void PlayAnimation(const std::string& key, bool isQueuedAnimation);

    Handle<SpineExtensions::SpineSkeletonAnimator> _spineSkeletonAnimator;
    bool _oncePerKeyLimit = false;
    bool _queueingEnabled = false;
    bool _animationsCanBePlayed = true;
    std::string _pendingKey;
    std::vector<std::string> _previousKeys;
    std::vector<std::string> _activeKeys;
};

/// Plays one of a list of animations by how far a tool has got: the first at the start, the last only at the end.
class SpineSkeletonAnimatorProgression final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimatorProgression>& type);

    void Play(const Handle<ToolProgress>& toolProgress);
    void Play(int index);
    void PlayLast();

private:
    Handle<SpineExtensions::SpineSkeletonAnimator> _skeletonAnimator;
    std::vector<std::string> _animationCommandList;
};

} // namespace Quill::FW2
