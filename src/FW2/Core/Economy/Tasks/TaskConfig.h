#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Economy/Tasks/ITaskTracker.h"
#include "FW2/Core/Economy/Tasks/TaskTarget.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One stage of a task, and what reaching it gives.
class TaskTier : public virtual IHasIndex, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<TaskTier>& type);

    /// Its place in its task, counted from 0.
    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }

    const Ref<TaskTarget>& Target() const { return _target; }
    virtual RewardList Rewards() const = 0;

    std::string ListElementLabel() const override { return _target ? _target->ListElementLabel() : std::string(); }
    std::string ToString() const override { return ListElementLabel(); }

private:
    int _index = 0;
    Ref<TaskTarget> _target;
};

using ITaskTier = TaskTier;

/// A tier whose rewards are entries of the kind `TReward`.
template <class TReward>
class TaskTierOf final : public TaskTier, public RewardsMixIn<TReward> {
public:
    static void Describe(TypeBuilder<TaskTierOf>& type) { type.template Base<RewardsMixIn<TReward>>(); }

    RewardList Rewards() const override { return RewardsMixIn<TReward>::Rewards(); }
};

/// What quests, daily quests and epics have in common: tiers to reach, and a tracker that counts towards them.
class TaskConfig : public NamedConfig, public AvailabilityMixIn, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<TaskConfig>& type);

    /// Empty for a task that is not tracked. Whoever gets it here finds it bound to this config.
    Ref<ITaskTracker> Tracker();

    virtual std::vector<Ref<TaskTier>> Tiers() const = 0;
    /// How many of `Tiers` are played.
    virtual int TierCount() const { return Count(Tiers()); }
    bool TryGetTier(int tierIndex, Ref<TaskTier>& tier) const;
    /// Goes by the whole list, and throws `OutOfRangeError` beyond it.
    Ref<TaskTier> GetTier(int tierIndex) const { return At(Tiers(), tierIndex); }

    bool IsInitialized() const override { return _isInitialized; }
    /// Numbers the tiers, by which their saved records are found.
    void Initialize() override;
    std::string ToString() const override { return ListElementLabel(); }

private:
    Ref<ITaskTracker> _taskTracker;
    bool _isInitialized = false;
};

using ITaskConfig = TaskConfig;

/// A task whose "tiers" are of the kind `TTier`.
template <class TTier>
class TaskConfigOf : public TaskConfig {
public:
    static void Describe(TypeBuilder<TaskConfigOf>& type) {
        type.template Base<TaskConfig>().template Field<&TaskConfigOf::_tiers>("tiers");
    }

    std::vector<Ref<TaskTier>> Tiers() const override { return {_tiers.begin(), _tiers.end()}; }
    const std::vector<Ref<TTier>>& TierList() const { return _tiers; }

private:
    std::vector<Ref<TTier>> _tiers;
};

/// The asset of one kind of task: `using QuestConfigAsset = TaskConfigAsset<QuestConfig>;`
template <class TConfig>
using TaskConfigAsset = DataConfigAssetBase<TConfig>;

} // namespace Quill::FW2
