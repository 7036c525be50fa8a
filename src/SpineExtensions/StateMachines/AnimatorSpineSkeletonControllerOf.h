#pragma once

#include "SpineExtensions/StateMachines/ObservableSpineSkeletonAnimationStateMachineBehaviour.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace Quill::SpineExtensions {

/// The streams of an observable state behaviour that a controller can listen to.
enum class AnimatorStateStream {
    OnStateEnter,
    OnStateExit,
    OnSpineAnimationStart,
    OnSpineAnimationInterrupt,
    OnSpineAnimationEnd,
    OnSpineAnimationDispose,
    OnSpineAnimationComplete,
    OnSpineAnimationEvent,
    OnSpineAnimationCommandPerform,
    OnSpineAnimationCommandAnimationStart,
    OnSpineAnimationCommandAnimationInterrupt,
    OnSpineAnimationCommandAnimationEnd,
    OnSpineAnimationCommandAnimationDispose,
    OnSpineAnimationCommandAnimationComplete,
    OnSpineAnimationCommandAnimationEvent,
    OnSpineAnimationCommandGroupPerformCommand,
    OnSpineAnimationCommandGroupPerformCommands,
};

inline constexpr std::size_t AnimatorStateStreamCount =
    static_cast<std::size_t>(AnimatorStateStream::OnSpineAnimationCommandGroupPerformCommands) + 1;

/// Empty handlers of every stream, where a controller made for one figure reacts to its animator.
class AnimatorStateHandlers : public virtual Object {
public:
    using Behaviour = ObservableSpineSkeletonAnimationStateMachineBehaviour;
    using OnStateInfo = Behaviour::OnStateInfo;
    using OnSpineTrackEntryStateInfo = Behaviour::OnSpineTrackEntryStateInfo;
    using OnSpineEventTrackEntryStateInfo = Behaviour::OnSpineEventTrackEntryStateInfo;
    using OnSpineAnimationCommandEventInfo = Behaviour::OnSpineAnimationCommandEventInfo;
    using OnSpineEventAnimationCommandEventInfo = Behaviour::OnSpineEventAnimationCommandEventInfo;
    using OnSpineAnimationCommandGroupPerformCommandInfo = Behaviour::OnSpineAnimationCommandGroupPerformCommandInfo;
    using OnSpineAnimationCommandGroupPerformCommandsInfo = Behaviour::OnSpineAnimationCommandGroupPerformCommandsInfo;

    virtual void OnStateEnter(const OnStateInfo& /*info*/) {}
    virtual void OnStateExit(const OnStateInfo& /*info*/) {}
    virtual void OnSpineAnimationStart(const OnSpineTrackEntryStateInfo& /*info*/) {}
    virtual void OnSpineAnimationInterrupt(const OnSpineTrackEntryStateInfo& /*info*/) {}
    virtual void OnSpineAnimationEnd(const OnSpineTrackEntryStateInfo& /*info*/) {}
    virtual void OnSpineAnimationDispose(const OnSpineTrackEntryStateInfo& /*info*/) {}
    virtual void OnSpineAnimationComplete(const OnSpineTrackEntryStateInfo& /*info*/) {}
    virtual void OnSpineAnimationEvent(const OnSpineEventTrackEntryStateInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandPerform(const OnSpineAnimationCommandEventInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandAnimationStart(const OnSpineAnimationCommandEventInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandAnimationInterrupt(const OnSpineAnimationCommandEventInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandAnimationEnd(const OnSpineAnimationCommandEventInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandAnimationDispose(const OnSpineAnimationCommandEventInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandAnimationComplete(const OnSpineAnimationCommandEventInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandAnimationEvent(const OnSpineEventAnimationCommandEventInfo& /*info*/) {}
    virtual void OnSpineAnimationCommandGroupPerformCommand(const OnSpineAnimationCommandGroupPerformCommandInfo&) {}
    virtual void OnSpineAnimationCommandGroupPerformCommands(const OnSpineAnimationCommandGroupPerformCommandsInfo&) {}

    /// Subscribes the handler of that stream to it.
    Subscription SubscribeTo(const Handle<Behaviour>& behaviour, AnimatorStateStream stream);
};

/// Ties an animator to a figure: it rebinds the animator when asked, and listens to the animator's observable state
/// behaviours with the handlers that `TFlags` chooses, one flag to a stream in the order of `Streams`.
template <class TBase, class TFlags, const auto& Streams>
class AnimatorSpineSkeletonControllerOf : public TBase, public AnimatorStateHandlers {
public:
    using ObservableFlags = TFlags;

    static void Describe(TypeBuilder<AnimatorSpineSkeletonControllerOf>& type) {
        using Self = AnimatorSpineSkeletonControllerOf;
        type.template Base<TBase>()
            .template Field<&Self::_animator>("animator")
            .template Field<&Self::_observeOnStart>("observeOnStart")
            .template Field<&Self::_onRebindAnimator>("onRebindAnimator")
            .template Method<&Self::RebindAnimator>("RebindAnimator")
            .template Method<&Self::ClearListeners>("ClearListeners");
    }

    const Handle<Engine::Animator>& Animator() const { return _animator; }
    TFlags ObserveOnStart() const { return _observeOnStart; }

    /// Listens with the chosen handlers to every observable behaviour of the animator, on every state and layer.
    void ObserveObservableSpineSkeletonAnimationStateTriggers(TFlags observableFlags) {
        if (!_animator) {
            return;
        }
        if (!_triggers) {
            _triggers = _animator->template GetBehaviours<Behaviour>();
        }
        ClearListeners();
        for (const Handle<Behaviour>& behaviour : *_triggers) {
            for (std::size_t bit = 0; bit < std::size(Streams); ++bit) {
                if ((static_cast<std::int64_t>(observableFlags) >> bit) & 1) {
                    _listeners += SubscribeTo(behaviour, Streams[bit]);
                }
            }
        }
    }

    void ClearListeners() { _listeners.Clear(); }

    /// Gives the animator a fresh start on the figure, and listens to its new behaviours.
    virtual void RebindAnimator() {
        _animator->Rebind();
        _triggers.reset();
        ObserveAtStart();
        _onRebindAnimator.Raise(_animator);
    }

    Event<Handle<Engine::Animator>>& OnRebindAnimatorEvent() { return _onRebindAnimator; }
    Observable<Handle<Engine::Animator>> OnRebindAnimatorAsObservable() const { return _onRebindAnimator; }

protected:
    /// Listens with the handlers chosen for the start, if any are.
    void ObserveAtStart() {
        if (static_cast<std::int64_t>(_observeOnStart) != 0) {
            ObserveObservableSpineSkeletonAnimationStateTriggers(_observeOnStart);
        }
    }

private:
    Handle<Engine::Animator> _animator;
    TFlags _observeOnStart{};
    /// Fetched at the first observation after each rebind.
    std::optional<std::vector<Handle<Behaviour>>> _triggers;
    Event<Handle<Engine::Animator>> _onRebindAnimator;
    Subscriptions _listeners;
};

} // namespace Quill::SpineExtensions
