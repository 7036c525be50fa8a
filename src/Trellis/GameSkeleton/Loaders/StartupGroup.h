/*
 * Starts a set of members together and marks the group initialised when the last of them is done.
 * A loader calls `Initialize`, whose routine runs on that loader and starts the members a frame
 * later. A member that finishes lowers `_pendingCount` and is reported, and the one that brings
 * the count to zero completes the group. The members' handles are added to the group's own, which
 * the loader in turn adds to its handle.
 */
#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// Subsystems or services that start together. The group is initialised when every member is.
template <class Self, class Member>
class StartupGroup : public GameSkeletonObject<Self> {
public:
    using GroupHandle = EvenlySharedProgressHandle<Self>;

    static void Describe(TypeBuilder<StartupGroup>& type) {
        type.template Field<&StartupGroup::_groupId>("groupId").template Field<&StartupGroup::_timeoutSeconds>(
            "timeoutSeconds");
    }

    const std::string& GroupId() const { return _groupId; }
    float TimeoutSeconds() const { return _timeoutSeconds; }

    /// Starts the members a frame from now, in a routine of `loader`.
    Ref<GroupHandle> Initialize(Component& loader) {
        if (!_handle) {
            _handle =
                New<GroupHandle>(static_cast<Self*>(this), [](const Self& group) { return Count(group._members); });
        }
        loader.StartRoutine(StartMembers());
        return _handle;
    }

    void SetInitialized() override {
        // A repeated call ends here, before the handle is completed or the base class is called a
        // second time.
        if (this->IsInitialized()) {
            return;
        }
        if (_handle) {
            _handle->Complete(false);
        }
        GameSkeletonObject<Self>::SetInitialized();
    }

protected:
    virtual void ReportMember(Member& member) = 0;

    std::vector<Handle<Member>> _members;

private:
    Routine StartMembers() {
        co_await NextFrame();
        // A group that is already initialised does not start its members again; only its handle is
        // completed.
        if (this->IsInitialized()) {
            _handle->Complete(false);
            co_return;
        }
        _handle->Start(false);
        this->SetInitializing();
        // The full count has to stand before the first member starts, because one that cannot
        // start reports inside the loop below. With three members of which the first is a
        // duplicate, the count goes from 3 to 2 at once, and the other two bring it to 0. Counting
        // up member by member would reach zero at the first and end the group too early.
        _pendingCount = Count(_members);
        if (_members.empty()) {
            // With no member to carry the progress, its own has to, or the handle would never complete.
            _handle->SetProgressWeight(1.0f);
            SetInitialized();
        }
        for (const Handle<Member>& member : _members) {
            StartMember(member);
        }
    }

    void StartMember(const Handle<Member>& member) {
        if (member->CanInitialize()) {
            // Subscribed before `Initialize`, so the report cannot be missed. `First` ends the
            // subscription after one report, so a later one does not lower the count again.
            member->OnInitializedAsObservable().First().Subscribe(this, &StartupGroup::OnMemberInitialized);
            _handle->AddMemberHandle(member->Initialize());
            return;
        }
        // A member that refuses to start, such as a duplicate, gets no `Initialize` call. It
        // counts as done at once, with a fresh handle completed here, so that it holds up neither
        // the progress nor the count.
        const Ref<ProgressHandle> standIn = New<ProgressHandleOf<Member>>(member);
        _handle->AddMemberHandle(standIn);
        standIn->Complete(false);
        OnMemberInitialized(member);
    }

    void OnMemberInitialized(const Handle<Member>& member) {
        // Decided before the report, because a listener may cause another member to finish
        // meanwhile and lower the count further.
        const bool isLast = --_pendingCount == 0;
        ReportMember(*member);
        if (isLast) {
            SetInitialized();
        }
    }

    std::string _groupId;
    // The group does not enforce this limit itself; the loader reads it when a time-out is
    // scheduled.
    float _timeoutSeconds = 30.0f;
    Ref<GroupHandle> _handle;
    int _pendingCount = 0;
};

class GameSubsystemGroup final : public StartupGroup<GameSubsystemGroup, GameSubsystemBase> {
public:
    static void Describe(TypeBuilder<GameSubsystemGroup>& type);

    const std::vector<Handle<GameSubsystemBase>>& GameSubsystems() const { return _members; }

    /// A duplicate is reported as the subsystem that is registered in its place.
    Observable<Handle<GameSubsystemGroup>, Handle<GameSubsystemBase>> InitializedGameSubsystem() const {
        return _initializedGameSubsystem;
    }

private:
    void ReportMember(GameSubsystemBase& member) override {
        _initializedGameSubsystem.Raise(this, member.GetOriginal());
    }

    Event<Handle<GameSubsystemGroup>, Handle<GameSubsystemBase>> _initializedGameSubsystem;
};

class GameServiceGroup final : public StartupGroup<GameServiceGroup, GameServiceBase> {
public:
    static void Describe(TypeBuilder<GameServiceGroup>& type);

    int GameServicesCount() const { return Count(_members); }

    Observable<Handle<GameServiceGroup>, Ref<GameServiceControllerBase>> InitializedGameService() const {
        return _initializedGameService;
    }

private:
    void ReportMember(GameServiceBase& member) override {
        _initializedGameService.Raise(this, member.GetControllerBase());
    }

    Event<Handle<GameServiceGroup>, Ref<GameServiceControllerBase>> _initializedGameService;
};

using GameSubsystemGroupHandle = GameSubsystemGroup::GroupHandle;
using GameServiceGroupHandle = GameServiceGroup::GroupHandle;

} // namespace Quill::Trellis
