/*
 * Declares the records of what turns by day or week: quest progress, weekly points and chests,
 * login claims, ad allowances, fortune and dice. DailyValuesSaveData refers to one
 * DailyQuestSaveData, which holds the quest values by key and the day's statistics. Dates are
 * stored as text and handed out as local time, and the Refresh methods take a time back to its
 * daily or weekly boundary before storing it. A record made with ZeroedTag needs OnPostDeserialize
 * before its dates and quests are used.
 */
#pragma once

#include "FW2/Legacy/Constants.h"
#include "FW2/Legacy/PlayerStatsSaveData.h"

#include <vector>

namespace Quill::FW2::Legacy {

/// The status and progress of one daily quest.
class DailyQuestValueSaveData final : public Record {
public:
    DailyQuestValueSaveData() = default;
    explicit DailyQuestValueSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<DailyQuestValueSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<DailyQuestValueSaveData>(); }

    /// A `QuestStatus` number.
    std::uint8_t Status() const { return _status; }
    // Takes the bare number, so a caller holding a QuestStatus has to cast it first.
    void SetStatus(std::uint8_t value) { _status = value; }
    std::int32_t Value() const { return _value; }
    void SetValue(std::int32_t value) { _value = value; }

private:
    std::uint8_t _status = 0;
    std::int32_t _value = 0;
};

/// One daily quest as a list shows it; no record stores it.
struct DailyQuestEntrySaveData {
    // Described in the same way as the records, though the type does not derive from Record and
    // has no GetRecordType.
    static void Describe(RecordBuilder<DailyQuestEntrySaveData>& type);

    std::uint16_t Key() const { return _key; }
    // The cast checks nothing, so a number that names no status is passed on as it is.
    QuestStatus Status() const { return static_cast<QuestStatus>(_sts); }
    std::int32_t Value() const { return _value; }

    std::uint16_t _key = 0;
    // Wider than the status byte of DailyQuestValueSaveData from which GetDailyEntries fills it,
    // so each value fits.
    std::int32_t _sts = 0;
    std::int32_t _value = 0;
};

/// The daily quests, the week's points and chests, and when both periods last turned.
class DailyQuestSaveData final : public Record {
public:
    DailyQuestSaveData();
    // Leaves the dictionary, the statistics, the chest list and both dates absent. Until
    // OnPostDeserialize has made them, the quest lookups have nothing to work on and the date
    // accessors throw.
    explicit DailyQuestSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<DailyQuestSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<DailyQuestSaveData>(); }

    void OnPostDeserialize() override;

    const DictionaryRef<std::uint16_t, Engine::Ref<DailyQuestValueSaveData>>& DailyQuestDict() const { return _dqDict; }
    const Engine::Ref<DailyStatsSaveData>& DailyStats() const { return _cds; }
    std::uint16_t WeeklyPoints() const { return _wp; }

    Engine::DateTime LastDailyUpdateDate() const;
    void SetLastDailyUpdateDate(Engine::DateTime local);
    Engine::DateTime LastWeeklyUpdateDate() const;
    void SetLastWeeklyUpdateDate(Engine::DateTime local);
    void RefreshDailyUpdateTime(Engine::DateTime time);
    void RefreshWeeklyUpdateTime(Engine::DateTime time);

    /// Extends the chest flags up to the index.
    bool WeeklyChestIsCollected(std::uint16_t index);
    /// Each enters an empty value for a quest it does not know.
    std::int32_t GetValueForQuest(std::uint16_t key);
    QuestStatus GetStatusForQuest(std::uint16_t key);
    std::vector<DailyQuestEntrySaveData> GetDailyEntries() const;
    std::vector<std::uint16_t> GetActiveDailies() const;

private:
    // Hands out the dictionary's own entry, not a copy, and adds it first when the key is new.
    const Engine::Ref<DailyQuestValueSaveData>& ValueFor(std::uint16_t key);
    void StartWeeklyDate();

    DictionaryRef<std::uint16_t, Engine::Ref<DailyQuestValueSaveData>> _dqDict;
    Engine::Ref<DailyStatsSaveData> _cds;
    std::uint16_t _wp = 0;
    // One byte for each weekly chest by index, 1 when collected. The list may be shorter than an
    // index asked for, and WeeklyChestIsCollected then extends it.
    ListRef<std::uint8_t> _cs;
    // This date and the weekly one are repaired separately after loading, so losing one does not
    // reset the other.
    std::optional<std::string> _ldud;
    std::optional<std::string> _lwud;
};

/// The daily and seasonal login claims, the rewarded-ad allowances and the daily fortune and dice.
class DailyValuesSaveData final : public Record {
public:
    DailyValuesSaveData();
    explicit DailyValuesSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<DailyValuesSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<DailyValuesSaveData>(); }

    void OnPostDeserialize() override;

    std::uint16_t NextBonusRewardIndex() const { return _nbri; }
    void SetNextBonusRewardIndex(std::uint16_t value) { _nbri = value; }
    std::uint16_t NextSeasonalRewardIndex() const { return _nsri; }
    void SetNextSeasonalRewardIndex(std::uint16_t value) { _nsri = value; }
    bool HasShownSeasonalMechanics() const { return _hssm; }
    void SetHasShownSeasonalMechanics(bool value) { _hssm = value; }
    std::int32_t DailyFortuneAttempt() const { return _dfa; }
    void SetDailyFortuneAttempt(std::int32_t value) { _dfa = value; }
    bool DailyFortuneReceived() const { return _dfr; }
    void SetDailyFortuneReceived(bool value) { _dfr = value; }
    const Engine::Ref<DailyQuestSaveData>& DailyQuest() const { return _dqs; }
    // A null value stays in place until OnPostDeserialize puts a new quest record there.
    void SetDailyQuest(Engine::Ref<DailyQuestSaveData> value) { _dqs = std::move(value); }
    std::int32_t DailyDiceAttempt() const { return _dda; }
    void SetDailyDiceAttempt(std::int32_t value) { _dda = value; }
    const DictionaryRef<std::uint16_t, std::uint16_t>& RewardedAdsPerLocation() const { return _rapl; }

    Engine::DateTime LastLoginClaimDate() const;
    void SetLastLoginClaimDate(Engine::DateTime local);
    Engine::DateTime LastSeasonalClaimDate() const;
    void SetLastSeasonalClaimDate(Engine::DateTime local);
    Engine::DateTime LastAdResetDate() const;
    void SetLastAdResetDate(Engine::DateTime local);
    void RefreshLastClaimDate(Engine::DateTime time);
    void RefreshSeasonalClaimDate(Engine::DateTime time);
    // The ad date follows the same 04:00 boundary as the two claim dates.
    void RefreshLastAdDate(Engine::DateTime time);

    /// Gives every ad location its daily allowance.
    void ResetRewardedAdValues();

private:
    std::uint16_t _nbri = 0;
    std::uint16_t _nsri = 0;
    bool _hssm = false;
    std::int32_t _dfa = 0;
    bool _dfr = false;
    Engine::Ref<DailyQuestSaveData> _dqs;
    std::optional<std::string> _llcd;
    std::optional<std::string> _lscd;
    // Keyed by RewardedAdsLocation number. A loaded dictionary may lack a location, so look an
    // entry up rather than assume that it is there.
    DictionaryRef<std::uint16_t, std::uint16_t> _rapl;
    std::optional<std::string> _lard;
    std::int32_t _dda = 0;
};

} // namespace Quill::FW2::Legacy
