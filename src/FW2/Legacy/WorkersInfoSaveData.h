/*
 * Declares the saved form of the player's workers, of their ability counters and of two kinds of
 * waiting item, a chest and a collector boost. WorkersInfoSaveData owns the path to single
 * workers: it finds them by position, adds those that are lacking and forwards the loading hook to
 * them. WorkerAbilityInfoSaveData pairs a dictionary of counters with the date of the week they
 * belong to. The ZeroedTag constructors create no lists, so OnPostDeserialize has to run before a
 * record built that way is used.
 */
#pragma once

#include "FW2/Legacy/Constants.h"
#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::FW2::Legacy {

// clang-format off
enum class WorkerAbility : std::int32_t {
    // Values follow from position: None is 0, StockManager 3 and TipMastery 9. Inserting or
    // removing a name shifts all later ones and changes the meaning of numbers kept elsewhere, so
    // add new names at the end.
    None, DragonControl, DragonMastery, StockManager, StockMastery, TimeMastery, PatienceMastery, Collector, Recycler,
    TipMastery, EssenceDispenser, EssenceMastery, Serve, Bouncer, Security, DaggerfishDoubler, PotionDoubler,
    ProtectionFee, FinalMarkup, ComboPlus, CarverControl, RuneMastery, RuneDoubler, SquidCare, SigilMastery,
    ScrollDoubler, SeaBreeze, TrueSight, EntertainmentFee, EdgeOfDarkness, ZoomShroom, MushroomDoubler, NightVision,
    ThrillOfTheHunt, BountyHunter, HeyListen, FiatLux, LanternDoubler, Striker, BreathOfFire, BladeDoubler,
    ColdShoulder, YokaiHunter, Tribute, SmelterControl, HelterSmelter, MineralDoubler, Smite, TaxFree, Donation,
    LetItFlow, StickManager, FondueDoubler, IcyWind, ThawingKiss, PopsicleDoubler, ProtectionSpell, Awakening, Whoop,
    ForceOfWill, SpiritWhisperer, BeaverControl, MoneyTree, FleeceDoubler, AmuletDoubler, TakeTheHeat, HighSteaks,
    SteakDoubler, Dairymancy, SnakeAffinity, CheeseDoubler, Whistler, StrikeFear, QualityService, SoothingWarmth,
    CalmingAura, TeaDoubler, GryphonControl, GryphonMastery, BiscuitDoubler, BloomAway, CounterPoof, GoldenHeart,
    AdventurersBlessing, UnnervingGlare, ExpertWorksmanship, EnergySaver, GolemiteDoubler, FireAffinity, StickyStock,
    TorchDoubler, CavernExpert, MineralMastery, ResourceGathering,
};
// clang-format on

/// The previous version's workers are numbered 0 to 30, their position in the worker list.
inline constexpr int WorkerIndexCount = 31;

/// One worker: experience and skins.
class WorkerSaveData final : public Record {
public:
    WorkerSaveData();
    explicit WorkerSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<WorkerSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<WorkerSaveData>(); }

    // The skin list is the only field here that needs creating; an equipped skin without a value
    // is a valid state.
    void OnPostDeserialize() override { CreateWhenAbsent(_ups); }

    std::uint64_t Experience() const { return _exp; }
    void SetExperience(std::uint64_t value) { _exp = value; }
    const ListRef<std::optional<std::string>>& UnlockedSkins() const { return _ups; }
    const std::optional<std::string>& EquippedSkin() const { return _es; }
    // Does not compare the skin with UnlockedSkins, so the caller must make sure that the worker
    // owns it. Passing no value clears the choice.
    void SetEquippedSkin(std::optional<std::string> value) { _es = std::move(value); }

private:
    std::uint64_t _exp = 0;
    ListRef<std::optional<std::string>> _ups;
    std::optional<std::string> _es;
    // Reached only through Describe, which keeps it part of the stored record.
    std::uint8_t _sa = 0;
};

/// The player's workers, by worker number, and those waiting to be unlocked.
class WorkersInfoSaveData final : public Record {
public:
    WorkersInfoSaveData();
    explicit WorkersInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<WorkersInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<WorkersInfoSaveData>(); }

    /// Absent workers in the list stay absent.
    void OnPostDeserialize() override;

    const ListRef<std::uint16_t>& WorkerUnlockQueue() const { return _wuq; }
    // Positions in this list are the worker numbers, so removing or reordering entries would give
    // workers other identities. Entries may be absent; test each one before use.
    const ListRef<Engine::Ref<WorkerSaveData>>& Workers() const { return _wd; }
    /// Both add new workers up to the index.
    Engine::Ref<WorkerSaveData> GetWorkerData(int index);
    // Not const, because a query can lengthen the list: index 2 on an empty list leaves three new
    // workers and returns 0.
    std::uint64_t GetWorkerExp(int index) { return GetWorkerData(index)->Experience(); }

private:
    ListRef<std::uint8_t> _wis;
    ListRef<std::uint16_t> _wuq;
    ListRef<Engine::Ref<WorkerSaveData>> _wd;
};

/// A counter of one worker ability.
class WorkerAbilityValueSaveData final : public Record {
public:
    WorkerAbilityValueSaveData() = default;
    explicit WorkerAbilityValueSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<WorkerAbilityValueSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<WorkerAbilityValueSaveData>(); }

private:
    std::int32_t _wur = 0;
};

/// The worker abilities' counters for the current week.
class WorkerAbilityInfoSaveData final : public Record {
public:
    WorkerAbilityInfoSaveData();
    explicit WorkerAbilityInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<WorkerAbilityInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<WorkerAbilityInfoSaveData>(); }

    void OnPostDeserialize() override;

    // Starts out empty, so an ability may have no entry; look it up before reading a counter.
    const DictionaryRef<WorkerAbility, Engine::Ref<WorkerAbilityValueSaveData>>& WorkerAbilityDictionary() const {
        return _wad;
    }
    Engine::DateTime WorkerRefreshDate() const;
    void SetWorkerRefreshDate(Engine::DateTime local);
    /// The start of the week that holds `time`, Monday at midnight.
    void RefreshWorkerUpdateTime(Engine::DateTime time);

private:
    // Shared by the constructor and OnPostDeserialize, so a new record and one with an unreadable
    // date start from the same rule.
    void StartRefreshDate();

    DictionaryRef<WorkerAbility, Engine::Ref<WorkerAbilityValueSaveData>> _wad;
    // Text form of the week's start; OnPostDeserialize replaces it when it cannot be read as a
    // date.
    std::optional<std::string> _wrd;
};

// The numbers are written out, so the order of the lines carries no meaning, but an existing
// number must keep its name.
enum class ChestRewardType : std::int32_t {
    Undefined = 0,
    WeeklyChest = 1,
    LoginRewardChest = 2,
    LevelReward = 3,
    ChallengeReward = 4,
    HideChest = 5,
    MysteryEvent = 6,
};

/// A chest waiting to be awarded.
class ChestRewardQueueItemSaveData final : public Record {
public:
    // A new item starts as a wooden chest, whereas the ZeroedTag constructor leaves the type at
    // the enumeration's zero value, whichever chest that is.
    ChestRewardQueueItemSaveData() : _ct(Legacy::ChestType::Wooden) {}
    explicit ChestRewardQueueItemSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<ChestRewardQueueItemSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<ChestRewardQueueItemSaveData>(); }

    // Inside the class this name means the method, so the enumeration has to be written with its
    // namespace.
    Legacy::ChestType ChestType() const { return _ct; }
    void SetChestType(Legacy::ChestType value) { _ct = value; }
    Legacy::ChestRewardType ChestRewardType() const { return _rt; }
    void SetChestRewardType(Legacy::ChestRewardType value) { _rt = value; }

private:
    Legacy::ChestType _ct{};
    Legacy::ChestRewardType _rt = Legacy::ChestRewardType::Undefined;
};

/// A collector boost waiting to be shown.
class BoostVisualSaveData final : public Record {
public:
    // Both arguments have defaults, so this serves as the default constructor too, and explicit
    // keeps a bare number from turning into a record.
    explicit BoostVisualSaveData(std::uint16_t venue = 0, CollectorType type = CollectorType::None)
        : venueID(venue), collectorType(type) {}
    explicit BoostVisualSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<BoostVisualSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<BoostVisualSaveData>(); }

    // Public in the previous version, and named so in stored data.
    std::uint16_t venueID = 0;
    CollectorType collectorType = CollectorType::None;
};

} // namespace Quill::FW2::Legacy
