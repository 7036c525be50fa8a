/*
 * Declares a picture of the player's progress at one moment, kept as a root record with up to four
 * parts. Each part is set and replaced on its own through `SnapshotSaveData`, and an empty
 * reference means that nothing has been recorded for it. The parts offer getters but no setters,
 * so a new state is recorded by building a new part and handing it to the root. The experience
 * figures are the exception in form: a plain struct that the player and venue parts hold by value.
 */
#pragma once

#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::FW2::Legacy {

/// A level and the experience around it; copied whole, never shared.
struct LevelExpInfoSaveData {
    // The struct is described like the records but does not derive from `Record`, so it has no
    // `GetRecordType` and is stored inside the record that holds it.
    static void Describe(RecordBuilder<LevelExpInfoSaveData>& type);

    std::uint16_t CurrentLevel() const { return _currentLevel; }
    // Sets one figure alone; the requirements and the experience are not recalculated from the
    // level, so a caller has to keep the four in step.
    void SetCurrentLevel(std::uint16_t value) { _currentLevel = value; }
    std::uint64_t CurrentLevelRequirement() const { return _currentLevelRequirement; }
    void SetCurrentLevelRequirement(std::uint64_t value) { _currentLevelRequirement = value; }
    std::uint64_t NextLevelRequirement() const { return _nextLevelRequirement; }
    void SetNextLevelRequirement(std::uint64_t value) { _nextLevelRequirement = value; }
    std::uint64_t CurrentExperience() const { return _currentExperience; }
    void SetCurrentExperience(std::uint64_t value) { _currentExperience = value; }

    // The level is 16 bits wide while the experience figures take 64, so the level needs a range
    // check before a wider number is put in it.
    std::uint16_t _currentLevel = 0;
    std::uint64_t _currentLevelRequirement = 0;
    std::uint64_t _nextLevelRequirement = 0;
    std::uint64_t _currentExperience = 0;
};

/// The player's experience when last recorded.
class SnapshotPlayerInfoSaveData final : public Record {
public:
    // Also serves as the default constructor, giving a level of 0 with no experience. It is
    // explicit, so an experience struct does not turn into a record unasked.
    explicit SnapshotPlayerInfoSaveData(LevelExpInfoSaveData experience = {}) : _lpe(experience) {}
    explicit SnapshotPlayerInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SnapshotPlayerInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SnapshotPlayerInfoSaveData>(); }

    // Refers into this record, so the result must be copied if it has to outlive the record.
    const LevelExpInfoSaveData& LastPlayerEXP() const { return _lpe; }

private:
    LevelExpInfoSaveData _lpe;
};

/// One venue's experience when last recorded.
class SnapshotVenueInfoSaveData final : public Record {
public:
    // With no arguments this gives venue 0 and zero experience, which cannot be told from a real
    // snapshot of venue 0 by its values.
    explicit SnapshotVenueInfoSaveData(std::uint16_t venueID = 0, LevelExpInfoSaveData experience = {})
        : lve(experience), _vID(venueID) {}
    explicit SnapshotVenueInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SnapshotVenueInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SnapshotVenueInfoSaveData>(); }

    const LevelExpInfoSaveData& LastVenueInfo() const { return lve; }
    std::uint16_t VenueID() const { return _vID; }

private:
    // Stored without the leading underscore.
    LevelExpInfoSaveData lve;
    // Declared after `lve`, so it is initialised second; the constructor's initialiser list
    // follows the same order.
    std::uint16_t _vID = 0;
};

/// One venue's level map when last recorded.
class SnapshotVenueMapInfoSaveData final : public Record {
public:
    explicit SnapshotVenueMapInfoSaveData(std::uint16_t venueID = 0);
    // Leaves `_levelDict` empty, and there is no repair hook in this class. That is why both
    // lookups below test the dictionary before using it.
    explicit SnapshotVenueMapInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SnapshotVenueMapInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SnapshotVenueMapInfoSaveData>(); }

    std::uint16_t VenueID() const { return _vID; }
    // Gives false when the dictionary itself is absent, and true for a key stored with level 0.
    bool ContainsKey(const std::string& key) const { return _levelDict && _levelDict->Items().Contains(key); }
    /// 0 for a key it lacks, which it does not add.
    std::uint16_t LevelForKey(const std::string& key) const;

private:
    std::uint16_t _vID = 0;
    DictionaryRef<std::string, std::uint16_t> _levelDict;
};

/// The resources when last recorded.
class SnapshotResourcesInfoSaveData final : public Record {
public:
    // Groups the constructor's arguments under names. A count left unset stays 0, so a caller can
    // fill in just the ones it has.
    struct Counts {
        std::int32_t coins = 0;
        std::int32_t gems = 0;
        std::int32_t mana = 0;
        std::int32_t tickets = 0;
        std::int32_t collectibles = 0;
        std::int32_t prestigeMedals = 0;
        std::int32_t adventureToken = 0;
    };

    SnapshotResourcesInfoSaveData() = default;
    // Copies the numbers as they are, with no clamping; later changes to `counts` do not reach the
    // record.
    explicit SnapshotResourcesInfoSaveData(const Counts& counts);
    explicit SnapshotResourcesInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SnapshotResourcesInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SnapshotResourcesInfoSaveData>(); }

    std::int32_t Coins() const { return _lvc; }
    // Holds what `Counts` calls `gems`.
    std::int32_t Premium() const { return _lvp; }
    std::int32_t Mana() const { return _lvm; }
    std::int32_t Tickets() const { return _lvtickets; }
    std::int32_t Collectible() const { return _lvcollect; }
    std::int32_t PrestigeMedals() const { return _lvpm; }
    std::int32_t AdventureTokens() const { return _lvatokens; }

private:
    std::int32_t _lvc = 0;
    std::int32_t _lvp = 0;
    std::int32_t _lvm = 0;
    std::int32_t _lvtickets = 0;
    std::int32_t _lvcollect = 0;
    std::int32_t _lvpm = 0;
    std::int32_t _lvatokens = 0;
};

/// What the player last saw of their progress, so that the previous version could animate the change.
class SnapshotSaveData final : public Record {
public:
    // Starts with no parts at all, so the four `Has` methods give false until a part is set.
    SnapshotSaveData() = default;
    explicit SnapshotSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SnapshotSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SnapshotSaveData>(); }

    // May be an empty reference; test `HasPlayerInfoSnapshot()` before following it. The same goes
    // for the other three parts and their tests.
    const Engine::Ref<SnapshotPlayerInfoSaveData>& LastPlayerInfo() const { return _lpi; }
    // Passing an empty reference removes the part, after which its `Has` method gives false again.
    void SetLastPlayerInfo(Engine::Ref<SnapshotPlayerInfoSaveData> value) { _lpi = std::move(value); }
    const Engine::Ref<SnapshotVenueInfoSaveData>& LastVenueInfo() const { return _lvi; }
    void SetLastVenueInfo(Engine::Ref<SnapshotVenueInfoSaveData> value) { _lvi = std::move(value); }
    const Engine::Ref<SnapshotVenueMapInfoSaveData>& LastVenueMapInfo() const { return _lvl; }
    void SetLastVenueMapInfo(Engine::Ref<SnapshotVenueMapInfoSaveData> value) { _lvl = std::move(value); }
    const Engine::Ref<SnapshotResourcesInfoSaveData>& LastResourcesInfo() const { return _lri; }
    void SetLastResourcesInfo(Engine::Ref<SnapshotResourcesInfoSaveData> value) { _lri = std::move(value); }
    // Tells whether a part is set, not whether it holds anything: a default-made player part with
    // zero experience counts as present.
    bool HasPlayerInfoSnapshot() const { return static_cast<bool>(_lpi); }
    bool HasVenueInfoSnapshot() const { return static_cast<bool>(_lvi); }
    bool HasVenueMapInfoSnapshot() const { return static_cast<bool>(_lvl); }
    bool HasResourcesInfoSnapshot() const { return static_cast<bool>(_lri); }

private:
    Engine::Ref<SnapshotPlayerInfoSaveData> _lpi;
    Engine::Ref<SnapshotVenueInfoSaveData> _lvi;
    // Holds one venue's map at a time, so recording another venue replaces it. Compare its
    // `VenueID()` before trusting the levels for a given venue.
    Engine::Ref<SnapshotVenueMapInfoSaveData> _lvl;
    Engine::Ref<SnapshotResourcesInfoSaveData> _lri;
};

} // namespace Quill::FW2::Legacy
