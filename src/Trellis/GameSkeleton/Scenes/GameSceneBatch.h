#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameScenePresets.h"

#include <vector>

namespace Quill::Trellis {

/// Scenes, or groups of them, that count as one load: initialised when its last member is.
template <class Self, class Member>
class GameSceneBatch : public GameSkeletonObject<Self> {
public:
    const Ref<ProgressHandleOf<Self>>& GetHandle() const { return _handle; }

    bool CanLoad() const { return !this->IsInitializing() && !this->IsInitialized(); }

    /// One without members is initialised at once.
    void BeginLoading() {
        this->SetInitializing();
        if (_members.empty()) {
            _handle->SetProgressWeight(1.0f, true);
            SetInitialized();
        }
    }

    void SetInitialized() override {
        if (!this->IsInitialized()) {
            _handle->Complete(false);
            GameSkeletonObject<Self>::SetInitialized();
        }
    }

protected:
    /// Called by the subclass's constructor, once there is a `Self` to own the handle.
    void CreateHandle(Self* self) {
        _handle = New<ProgressHandleOf<Self>>(self);
        _handle->SetProgressWeight(0.0f, false);
        _handle->SetTotalWeight(0.0f, false);
    }

    void AddMember(const Ref<Member>& member, float weight) {
        _members.push_back(member);
        if (member->GetHandle()) {
            _handle->AddDependency(member->GetHandle(), weight, true);
        }
        if (!member->IsInitialized()) {
            ++_toInitialize;
            member->Initialized().First().Subscribe(this, &GameSceneBatch::OnMemberInitialized);
        }
    }

    std::vector<Ref<Member>> _members;

private:
    void OnMemberInitialized() {
        if (--_toInitialize == 0) {
            SetInitialized();
        }
    }

    Ref<ProgressHandleOf<Self>> _handle;
    int _toInitialize = 0;
};

/// Scenes that load side by side.
class GameSceneGroup final : public GameSceneBatch<GameSceneGroup, GameSceneInstance> {
public:
    explicit GameSceneGroup(const GameSceneGroupDescriptor& descriptor);
    explicit GameSceneGroup(const std::vector<Ref<GameSceneInstance>>& instances);

    const std::vector<Ref<GameSceneInstance>>& GameSceneInstances() const { return _members; }
};

/// Groups that load one after another.
class GameSceneSequence final : public GameSceneBatch<GameSceneSequence, GameSceneGroup> {
public:
    explicit GameSceneSequence(const GameSceneSequenceDescriptor& descriptor);
    explicit GameSceneSequence(const std::vector<Ref<GameSceneGroup>>& groups);

    const std::vector<Ref<GameSceneGroup>>& GameSceneGroups() const { return _members; }
};

using GameSceneGroupHandle = ProgressHandleOf<GameSceneGroup>;
using GameSceneSequenceHandle = ProgressHandleOf<GameSceneSequence>;

} // namespace Quill::Trellis
