#pragma once

#include "FW2/Legacy/GameStats.h"
#include "FW2/Legacy/SeasonalEventQuestsSaveData.h"

namespace Quill::FW2::Legacy {

using VenueStatsList = ListRef<Engine::Ref<VenueStatsSaveData>>;

/// Statistics over the whole play, which nothing reads.
class OverallStatsSaveData final : public Record {
public:
    OverallStatsSaveData() = default;
    explicit OverallStatsSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<OverallStatsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<OverallStatsSaveData>(); }

private:
    CountByKey _ptH;
    DictionaryRef<std::uint16_t, std::uint32_t> _chO;
    float _tPl = 0.0f;
};

/// The statistics of an old seasonal event, which the player statistics drop once read.
class SeasonalEventStatsSaveData final : public Record {
public:
    SeasonalEventStatsSaveData() = default;
    explicit SeasonalEventStatsSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SeasonalEventStatsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SeasonalEventStatsSaveData>(); }

private:
    bool _drt = false;
    ListRef<float> _liDL;
    ListRef<std::uint32_t> _cl;
    MasterCounts _smD;
    CountByKey _ptH;
    SeasonalQuestsByKey _sqDict;
    ListRef<std::int32_t> _upp;
};

/// The player's statistics per venue, with the seasonal event's quests and board.
class PlayerStatsSaveData final : public Record {
public:
    PlayerStatsSaveData();
    explicit PlayerStatsSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PlayerStatsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PlayerStatsSaveData>(); }

    void OnPostDeserialize() override;

    const Engine::Ref<SeasonalEventQuestsSaveData>& SeasonalEventQuests() const { return _seq; }
    const Engine::Ref<SeasonalEventBoardSaveData>& SeasonalEventBoard() const { return _seb; }
    /// Appends new statistics up to the venue, and marks the entry as that venue's.
    Engine::Ref<VenueStatsSaveData> VenueStatsForVenueIndex(std::uint16_t venueIndex);

private:
    friend class PlayerBestStatsSaveData;

    static Engine::Ref<VenueStatsSaveData> ForVenue(ListOf<Engine::Ref<VenueStatsSaveData>>& list,
                                                    std::uint16_t venueIndex);

    VenueStatsList _vsl;
    VenueStatsList _bpgs;
    Engine::Ref<SeasonalEventStatsSaveData> _sesl;
    Engine::Ref<SeasonalEventQuestsSaveData> _seq;
    Engine::Ref<SeasonalEventBoardSaveData> _seb;
    Engine::Ref<OverallStatsSaveData> _oas;
};

/// The best single game in each venue.
class PlayerBestStatsSaveData final : public Record {
public:
    PlayerBestStatsSaveData();
    explicit PlayerBestStatsSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PlayerBestStatsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PlayerBestStatsSaveData>(); }

    void OnPostDeserialize() override;

    Engine::Ref<VenueStatsSaveData> BestPerGameStatsForVenueIndex(std::uint16_t venueIndex);

private:
    VenueStatsList _bpgs;
};

/// The statistics of the current day.
class DailyStatsSaveData final : public Record {
public:
    DailyStatsSaveData();
    explicit DailyStatsSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<DailyStatsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<DailyStatsSaveData>(); }

    /// Moves an older keyed form into the list as the game statistics do, and fails the same way.
    void OnPostDeserialize() override;

    const ListRef<float>& LevelInfoList() const { return _liDL; }
    const CountByKey& WorkersUsed() const { return _wu; }
    const DictionaryRef<Legacy::PatronHappiness, std::uint32_t>& PatronHappiness() const { return _ph; }
    const ListRef<std::uint32_t>& ComboList() const { return _cl; }
    const CountByKey& OrdersServedDict() const { return _osD; }
    const ValueByKey& TimeValuesDict() const { return _tvD; }
    const MasterCounts& ServedMasterDict() const { return _smD; }
    const CountByKey& PartiesHosted() const { return _ptH; }

private:
    bool _drt = false;
    ValueByKey _liD;
    ListRef<float> _liDL;
    CountByKey _wu;
    DictionaryRef<Legacy::PatronHappiness, std::uint32_t> _ph;
    ListRef<std::uint32_t> _cl;
    CountByKey _osD;
    ValueByKey _tvD;
    MasterCounts _smD;
    CountByKey _ptH;
};

} // namespace Quill::FW2::Legacy
