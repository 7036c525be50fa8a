#pragma once

#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"

#include <string>
#include <string_view>
#include <utility>

namespace Quill::FW2 {

/// The fortunes told since the day began.
class DailyFortuneTriggerData final : public ScheduledTriggerData {
public:
    static void Describe(TypeBuilder<DailyFortuneTriggerData>& type);

    using ScheduledTriggerData::ScheduledTriggerData;

    int FreeDailyFortuneUsesSinceLastRefresh() const { return _freeDailyFortuneUses; }
    void SetFreeDailyFortuneUsesSinceLastRefresh(int uses) { Change(_freeDailyFortuneUses, uses); }
    int DailyFortuneUsesSinceLastRefresh() const { return _dailyFortuneUses; }
    void SetDailyFortuneUsesSinceLastRefresh(int uses) { Change(_dailyFortuneUses, uses); }

    void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) override;

private:
    int _freeDailyFortuneUses = 0;
    int _dailyFortuneUses = 0;
};

/// Where the player stands in the cycle of login rewards. Days count from 0.
class DailyLoginTriggerData final : public ScheduledTriggerData {
public:
    static constexpr int NothingClaimed = -1;

    static void Describe(TypeBuilder<DailyLoginTriggerData>& type);

    DailyLoginTriggerData() = default;
    explicit DailyLoginTriggerData(const Ref<IRuntimeDefinition>& definition)
        : ScheduledTriggerData(definition), _lastClaimedRewardIndex(NothingClaimed) {}

    int CurrentDailyLoginRewardIndex() const { return _dailyLoginRewardIndex; }
    void SetCurrentDailyLoginRewardIndex(int index) { Change(_dailyLoginRewardIndex, index); }
    int LastClaimedDailyLoginRewardIndexSinceLastRefresh() const { return _lastClaimedRewardIndex; }
    void SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(int index) { Change(_lastClaimedRewardIndex, index); }

    /// Offers the day after the last one claimed, so none is ever missed. After the last day, the cycle starts again.
    void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) override;

private:
    void OfferNextDay(int dayCount);

    int _dailyLoginRewardIndex = 0;
    int _lastClaimedRewardIndex = 0;
};

/// The offer that was last shown as that of the day.
class DailyOfferTriggerData final : public ScheduledTriggerData {
public:
    static void Describe(TypeBuilder<DailyOfferTriggerData>& type);

    using ScheduledTriggerData::ScheduledTriggerData;

    std::string LastOfferKey() const { return _lastOfferKey.value_or(""); }
    void SetLastOfferKey(std::string key) { Change(_lastOfferKey, std::move(key)); }

private:
    SavedText _lastOfferKey;
};

/// The free parties of the day.
class DailyPartyTriggerData final : public ScheduledTriggerData {
public:
    static void Describe(TypeBuilder<DailyPartyTriggerData>& type);

    using ScheduledTriggerData::ScheduledTriggerData;

    /// Despite its name, those that are left.
    int FreePotluckUsesSinceLastRefresh() const { return _freePotluckUses; }
    void SetFreePotluckUsesSinceLastRefresh(int uses) { Change(_freePotluckUses, uses); }

    void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) override;

private:
    int _freePotluckUses = 0;
};

/// The quests of the day, and how often the player has replaced one.
class DailyQuestTriggerData final : public ScheduledTriggerData {
public:
    static void Describe(TypeBuilder<DailyQuestTriggerData>& type);

    using ScheduledTriggerData::ScheduledTriggerData;

    int FreeDailyQuestReplacementsSinceLastRefresh() const { return _freeReplacements; }
    void SetFreeDailyQuestReplacementsSinceLastRefresh(int count) { Change(_freeReplacements, count); }
    int DailyQuestReplacementsSinceLastRefresh() const { return _replacements; }
    void SetDailyQuestReplacementsSinceLastRefresh(int count) { Change(_replacements, count); }

    const KeyedList<DailyQuestSaveData>& DailyQuests() const { return _quests; }
    /// Hands out the quest's record; true when it had to be made.
    bool InitializeDailyQuest(const Ref<IDailyQuestDefinition>& definition, Ref<IDailyQuestData>& quest);
    Ref<IDailyQuestData> GetDailyQuest(std::string_view key) const { return _quests.GetData(key); }
    bool TryGetDailyQuest(std::string_view key, Ref<IDailyQuestData>& quest) const {
        return _quests.TryGetData(key, quest);
    }

    /// Replaces all quests with the config's next batch. Only the additions are announced.
    void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) override;

private:
    void ForEachChild(const ChildVisitor& visit) const override { visit(_quests); }

    int _freeReplacements = 0;
    int _replacements = 0;
    KeyedList<DailyQuestSaveData> _quests;
};

} // namespace Quill::FW2
