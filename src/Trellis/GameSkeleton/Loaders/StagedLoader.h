/*
 * Runs a sequence of start-up groups one after the other, under a single progress handle. `Load`
 * starts a routine that waits a frame, marks the loader as initialising and starts the first
 * group; from then on each group's `Initialized` event starts the next, and the last one marks the
 * loader initialised. `_initializingIndex` is the state these steps share, and it also tells the
 * time-out which group is running. The two final classes add typed events for subsystems and
 * services.
 */
#pragma once

#include "Engine/Core/Strings/Format.h"
#include "Trellis/GameSkeleton/GameSkeletonConstants.h"
#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"
#include "Trellis/GameSkeleton/Loaders/StartupGroup.h"

namespace Quill::Trellis {

/// Brings up groups of subsystems or services, each once the one before it is initialised.
template <class Group>
class StagedLoader : public GameSkeletonLoaderBase {
public:
    using LoaderHandle = EvenlySharedProgressHandle<StagedLoader>;

    static void Describe(TypeBuilder<StagedLoader>& type) {
        type.template Base<GameSkeletonLoaderBase>()
            .template Field<&StagedLoader::_initializationSequence>("initializationSequence")
            .template Method<&StagedLoader::ScheduleTimeout>("ScheduleTimeout")
            .template Method<&StagedLoader::Timeout>(GameSkeletonConstants::TIMEOUT_METHOD_NAME);
    }

    const std::vector<Ref<Group>>& InitializationSequence() const { return _initializationSequence; }

    Ref<ProgressHandle> Load() override {
        // The routine waits a frame before its first step, so the caller holds the handle and can
        // subscribe to it before a group starts.
        StartRoutine(StartFirstGroup());
        return PrepareHandle();
    }

    /// Reports a time-out unless the last group is done within the current one's limit. Start-up does not arm it: a
    /// slow device is no error.
    void ScheduleTimeout() { _timeout = StartRoutine(TimeOutAfter(CurrentGroup().TimeoutSeconds())); }

protected:
    /// Subscribes to the reports of the group's members.
    virtual void FollowMembers(Group& group) = 0;
    virtual void ReportGroup(const Handle<Group>& group) = 0;

private:
    // `StartCurrentGroup` casts the handle back to `LoaderHandle`, so an override that made
    // another type would break it. The count is passed as a function, and is read from the
    // sequence whenever the handle calls it.
    Ref<ProgressHandle> CreateHandle() override {
        return New<LoaderHandle>(this,
                                 [](const StagedLoader& loader) { return Count(loader._initializationSequence); });
    }

    // Needs an index inside the sequence. With two groups 0 and 1 are valid, but once the last
    // group has reported the index is 2.
    Group& CurrentGroup() const { return *At(_initializationSequence, _initializingIndex); }

    Routine StartFirstGroup() {
        co_await NextFrame();
        SetInitializing();
        _initializingIndex = 0;
        if (_initializationSequence.empty()) {
            // With no group to carry the progress, its own has to, or the handle would never complete.
            PrepareHandle()->SetProgressWeight(1.0f);
            SetInitialized();
        } else {
            StartCurrentGroup();
        }
    }

    void StartCurrentGroup() {
        Group& group = CurrentGroup();
        // Both subscriptions are made before `Initialize` is called, so that no report of the
        // group or its members is missed.
        group.Initialized().Resubscribe(this, &StagedLoader::OnGroupInitialized);
        FollowMembers(group);
        PrepareHandle().template Cast<LoaderHandle>()->AddMemberHandle(group.Initialize(*this));
    }

    void OnGroupInitialized(const Handle<Group>& group) {
        // Moving the index first makes `CurrentGroup` the next one. With two groups, the first
        // report gives 1, which is below 2 and starts the second; the second report gives 2 and
        // ends the sequence.
        ++_initializingIndex;
        group->Initialized().Unsubscribe(this, &StagedLoader::OnGroupInitialized);
        ReportGroup(group);
        if (_initializingIndex < Count(_initializationSequence)) {
            StartCurrentGroup();
            return;
        }
        SetInitialized();
        _timeout.Stop();
    }

    // The wait is not renewed between groups. Armed with a limit of 30 seconds during the first of
    // two groups, it keeps running when the second starts, and is stopped only after the last
    // group.
    Routine TimeOutAfter(float seconds) {
        co_await WaitSeconds(seconds);
        Timeout();
    }

    void Timeout() const {
        const std::string message = Format("Timeout: {0} group initialization took more than {1} seconds",
                                           CurrentGroup().GroupId(), CurrentGroup().TimeoutSeconds());
        Log::Error(message);
        throw Exception(message);
    }

    std::vector<Ref<Group>> _initializationSequence;
    int _initializingIndex = 0;
    RoutineHandle _timeout;
};

class GameSubsystemLoader final : public StagedLoader<GameSubsystemGroup> {
public:
    using GroupEvent = Event<Handle<GameSubsystemLoader>, Handle<GameSubsystemGroup>>;
    using MemberEvent = Event<Handle<GameSubsystemLoader>, Handle<GameSubsystemGroup>, Handle<GameSubsystemBase>>;

    const GroupEvent& InitializedGameSubsystemGroup() const { return _initializedGameSubsystemGroup; }
    const MemberEvent& InitializedGameSubsystem() const { return _initializedGameSubsystem; }

private:
    void FollowMembers(GameSubsystemGroup& group) override;
    void ReportGroup(const Handle<GameSubsystemGroup>& group) override;
    void ReportMember(const Handle<GameSubsystemGroup>& group, const Handle<GameSubsystemBase>& subsystem);

    GroupEvent _initializedGameSubsystemGroup;
    MemberEvent _initializedGameSubsystem;
};

// Differs from the subsystem loader in what it reports for a member: a reference to the
// controller, not a component handle.
class GameServiceLoader final : public StagedLoader<GameServiceGroup> {
public:
    using GroupEvent = Event<Handle<GameServiceLoader>, Handle<GameServiceGroup>>;
    using MemberEvent = Event<Handle<GameServiceLoader>, Handle<GameServiceGroup>, Ref<GameServiceControllerBase>>;

    const GroupEvent& InitializedGameServiceGroup() const { return _initializedGameServiceGroup; }
    const MemberEvent& InitializedGameService() const { return _initializedGameService; }

private:
    void FollowMembers(GameServiceGroup& group) override;
    void ReportGroup(const Handle<GameServiceGroup>& group) override;
    void ReportMember(const Handle<GameServiceGroup>& group, const Ref<GameServiceControllerBase>& controller);

    GroupEvent _initializedGameServiceGroup;
    MemberEvent _initializedGameService;
};

using GameSubsystemLoaderHandle = GameSubsystemLoader::LoaderHandle;
using GameServiceLoaderHandle = GameServiceLoader::LoaderHandle;

} // namespace Quill::Trellis
