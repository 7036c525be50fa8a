#pragma once

#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::SpineExtensions {

/// How the game reaches one animated figure: it relays what the figure's tracks do, and tells when it is rebuilt.
class SpineSkeletonController : public BaseBehaviour {
public:
    struct OnEventInfo {
        Handle<SpineSkeletonController> skeletonController;
    };

    struct OnSpineTrackEntryEventInfo : OnEventInfo {
        Ref<TrackEntry> trackEntry;
    };

    struct OnSpineEventTrackEntryEventInfo : OnSpineTrackEntryEventInfo {
        SkeletonEvent event;
    };

    static void Describe(TypeBuilder<SpineSkeletonController>& type);

    /// One component holds the figure, its tracks and its data, so these four give the same.
    virtual Handle<AnimatedSkeleton> GetSkeletonComponent() const = 0;
    Handle<AnimatedSkeleton> GetSkeletonAnimationComponent() const { return GetSkeletonComponent(); }
    Handle<AnimatedSkeleton> GetAnimationStateComponent() const { return GetSkeletonComponent(); }
    Handle<AnimatedSkeleton> GetSkeletonDataAssetComponent() const { return GetSkeletonComponent(); }

    /// If not, wait for `OnRebuildSkeletonAnimationAsObservable`: an earlier rebuild is not replayed.
    bool HasSkeleton() const;

    Observable<Handle<AnimatedSkeleton>> OnRebuildAsObservable() const { return _onRebuild; }
    Observable<Handle<AnimatedSkeleton>> OnRebuildSkeletonAnimationAsObservable() const {
        return _onRebuildSkeletonAnimation;
    }

    // These tell of every entry of the tracks, whoever queued it.
    Observable<OnSpineTrackEntryEventInfo> OnStart() const { return _onStart; }
    Observable<OnSpineTrackEntryEventInfo> OnInterrupt() const { return _onInterrupt; }
    Observable<OnSpineTrackEntryEventInfo> OnEnd() const { return _onEnd; }
    Observable<OnSpineTrackEntryEventInfo> OnDispose() const { return _onDispose; }
    Observable<OnSpineTrackEntryEventInfo> OnComplete() const { return _onComplete; }
    Observable<OnSpineEventTrackEntryEventInfo> OnEvent() const { return _onEvent; }

    /// The tracks that it listens to, if any.
    const Ref<AnimationTracks>& SkeletonAnimationState() const { return _skeletonAnimationState; }

    /// Listens to those tracks, in place of any others.
    void Subscribe(Ref<AnimationTracks> animationState);
    void Unsubscribe(const Ref<AnimationTracks>& animationState);

    /// Shows at once what the tracks have been told.
    void LateUpdateSkeletonComponent();

    virtual void Freeze(bool freeze) = 0;

protected:
    void OnAwake() override;
    void OnFirstFrame() override;

    virtual void OnRebuild(const Handle<AnimatedSkeleton>& skeletonComponent);
    virtual void OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation);

private:
    void RegisterEvents();
    void OnAnimationTrackStart(const Ref<TrackEntry>& entry) { _onStart.Raise({{this}, entry}); }
    void OnAnimationTrackInterrupt(const Ref<TrackEntry>& entry) { _onInterrupt.Raise({{this}, entry}); }
    void OnAnimationTrackDispose(const Ref<TrackEntry>& entry) { _onDispose.Raise({{this}, entry}); }
    void OnAnimationTrackEnd(const Ref<TrackEntry>& entry) { _onEnd.Raise({{this}, entry}); }
    void OnAnimationTrackComplete(const Ref<TrackEntry>& entry) { _onComplete.Raise({{this}, entry}); }
    void OnAnimationTrackEvent(const Ref<TrackEntry>& entry, const SkeletonEvent& event);

    Event<OnSpineTrackEntryEventInfo> _onStart;
    Event<OnSpineTrackEntryEventInfo> _onInterrupt;
    Event<OnSpineTrackEntryEventInfo> _onEnd;
    Event<OnSpineTrackEntryEventInfo> _onDispose;
    Event<OnSpineTrackEntryEventInfo> _onComplete;
    Event<OnSpineEventTrackEntryEventInfo> _onEvent;
    Ref<AnimationTracks> _skeletonAnimationState;
    Subscriptions _trackSubscriptions;
    Event<Handle<AnimatedSkeleton>> _onRebuild;
    Event<Handle<AnimatedSkeleton>> _onRebuildSkeletonAnimation;
};

using ISpineSkeletonController = SpineSkeletonController;

/// A controller of one kind of figure: the one that it names, or else the one on its own object.
template <class T>
class SpineSkeletonControllerOf : public SpineSkeletonController {
public:
    static void Describe(TypeBuilder<SpineSkeletonControllerOf>& type) {
        type.template Base<SpineSkeletonController>().template Field<&SpineSkeletonControllerOf::_skeletonComponent>(
            "skeletonComponent");
    }

    Handle<T> SkeletonComponent() const { return _skeletonComponent ? _skeletonComponent : GetComponent<T>(); }
    Handle<AnimatedSkeleton> GetSkeletonComponent() const final { return SkeletonComponent(); }

private:
    Handle<T> _skeletonComponent;
};

} // namespace Quill::SpineExtensions
