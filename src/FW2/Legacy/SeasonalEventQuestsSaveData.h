/*
 * Declares the records that hold a seasonal event's quests, their conditions, its puzzle pieces
 * and its board. `SeasonalEventQuestsSaveData` reaches its quests through a dictionary with 16-bit
 * keys, and each quest refers to its own list of conditions. Every class has an ordinary
 * constructor, and one taking `ZeroedTag` that leaves references empty and numbers at the
 * initialisers written here. The two outer records override `OnPostDeserialize` to fill gaps, so
 * it has to run before code relies on their lists.
 */
#pragma once

#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <string>

namespace Quill::FW2::Legacy {

/// The condition of one seasonal quest.
class QuestConditionFormatSaveData final : public Record {
public:
    QuestConditionFormatSaveData() = default;
    explicit QuestConditionFormatSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<QuestConditionFormatSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<QuestConditionFormatSaveData>(); }

    std::int32_t Location() const { return _loc; }
    void SetLocation(std::int32_t value) { _loc = value; }
    /// A `StatForVenue` number.
    std::int32_t TargetVenue() const { return _tvID; }
    void SetTargetVenue(std::int32_t value) { _tvID = value; }
    std::int32_t PrimaryInt() const { return _pInt; }
    void SetPrimaryInt(std::int32_t value) { _pInt = value; }
    std::int32_t SecondaryInt() const { return _sInt; }
    void SetSecondaryInt(std::int32_t value) { _sInt = value; }

private:
    std::int32_t _loc = 0;
    std::int32_t _tvID = 0;
    std::int32_t _pInt = 0;
    std::int32_t _sInt = 0;
};

/// The progress of one seasonal quest.
class SeasonalQuestValueSaveData final : public Record {
public:
    SeasonalQuestValueSaveData();
    // Leaves `_cond` empty, unlike the default constructor. This class has no repair hook of its
    // own, so `Condition()` can return an empty reference and a caller has to test it before use.
    explicit SeasonalQuestValueSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SeasonalQuestValueSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SeasonalQuestValueSaveData>(); }

    std::int32_t AssignedPuzzlePiece() const { return _app; }
    void SetAssignedPuzzlePiece(std::int32_t value) { _app = value; }
    const ListRef<Engine::Ref<QuestConditionFormatSaveData>>& Condition() const { return _cond; }
    // Replaces the whole list and accepts an empty reference as it stands.
    void SetCondition(ListRef<Engine::Ref<QuestConditionFormatSaveData>> value) { _cond = std::move(value); }
    /// A `QuestStatus` number.
    std::uint8_t Status() const { return _status; }
    // Stores the number without checking that it matches a `QuestStatus` value.
    void SetStatus(std::uint8_t value) { _status = value; }
    std::int32_t Value() const { return _value; }
    void SetValue(std::int32_t value) { _value = value; }

private:
    std::int32_t _app = 0;
    ListRef<Engine::Ref<QuestConditionFormatSaveData>> _cond;
    std::uint8_t _status = 0;
    std::int32_t _value = 0;
};

using SeasonalQuestsByKey = DictionaryRef<std::uint16_t, Engine::Ref<SeasonalQuestValueSaveData>>;

/// The quests of the seasonal event, and its sixteen puzzle pieces.
class SeasonalEventQuestsSaveData final : public Record {
public:
    // Both the constructor and `OnPostDeserialize` size `_upp` by this, so raising it would
    // lengthen stored lists with zeros on their next load, while lowering it would not shorten
    // them.
    static constexpr int PuzzlePieceCount = 16;

    SeasonalEventQuestsSaveData();
    // Leaves `_sqDict` and `_upp` empty until `OnPostDeserialize` creates them.
    explicit SeasonalEventQuestsSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SeasonalEventQuestsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SeasonalEventQuestsSaveData>(); }

    // Afterwards the quest dictionary is present and the puzzle list has at least
    // `PuzzlePieceCount` entries.
    void OnPostDeserialize() override;

private:
    bool _drt = false;
    SeasonalQuestsByKey _sqDict;
    ListRef<std::int32_t> _upp;
};

/// The seasonal event's board.
class SeasonalEventBoardSaveData final : public Record {
public:
    SeasonalEventBoardSaveData();
    // Skips the starting values of the default constructor: the lists stay empty references and
    // `_pct` stays 0 until `OnPostDeserialize` runs.
    explicit SeasonalEventBoardSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SeasonalEventBoardSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SeasonalEventBoardSaveData>(); }

    void OnPostDeserialize() override;

private:
    ListRef<std::optional<std::string>> _stList;
    ListRef<std::optional<std::string>> _utList;
    ListRef<std::int32_t> _sbList;
    // This 0 holds only for a record made with `ZeroedTag`; the default constructor sets 1, and
    // `OnPostDeserialize` turns a remaining 0 into 1.
    std::int32_t _pct = 0;
    std::int32_t _plc = 0;
    std::int32_t _hlc = 0;
    std::int32_t _pbs = 0;
    std::int32_t _pcr = 0;
    std::int32_t _pra = 0;
    std::int32_t _prt = 0;
    std::int32_t _pmt = 0;
    std::optional<std::string> _tkey;
    DictionaryRef<std::int32_t, std::int32_t> _prd;
};

} // namespace Quill::FW2::Legacy
