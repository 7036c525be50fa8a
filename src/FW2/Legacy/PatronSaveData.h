/*
 * Declares the saved state of a patron and of the uses left for patron abilities.
 * PatronAbilityInfoSaveData maps each ability to a small value record that does the counting, and
 * fills the map on demand. Default-constructed records are ready to use. Those made with ZeroedTag
 * have a null list or dictionary until OnPostDeserialize runs.
 */
#pragma once

#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::FW2::Legacy {

// These numbers are the dictionary keys, so they should stay fixed once records have been saved.
enum class PatronAbility : std::int32_t {
    None = 0,
    TimeDilation = 1,
    Daze = 2,
    SongOfBenevolence = 3,
    SongOfSisterhood = 4,
    SongOfBrotherhood = 5,
    SongOfExtravagance = 6,
    DailyConjuration = 7,
};

/// One patron: its level (0 until it is unlocked), tokens and skins.
class PatronSaveData final : public Record {
public:
    PatronSaveData();
    explicit PatronSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PatronSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PatronSaveData>(); }

    // A patron read without a skin list gets an empty one, so UnlockedSkins can then be
    // dereferenced.
    void OnPostDeserialize() override { CreateWhenAbsent(_ups); }

    const std::optional<std::string>& SaveKey() const { return _key; }
    void SetSaveKey(std::optional<std::string> value) { _key = std::move(value); }
    std::uint16_t Level() const { return _lvl; }
    void SetLevel(std::uint16_t value) { _lvl = value; }
    std::uint16_t TokenCount() const { return _tkns; }
    void SetTokenCount(std::uint16_t value) { _tkns = value; }
    // On only when the byte is exactly 1, as with IsSeen.
    bool Gachable() const { return _igch == 1; }
    void SetGachable(bool value) { _igch = value ? 1 : 0; }
    bool IsSeen() const { return _is == 1; }
    void SetIsSeen(bool value) { _is = value ? 1 : 0; }
    const ListRef<std::optional<std::string>>& UnlockedSkins() const { return _ups; }
    // Without a value in a new patron, since the constructor sets up only _ups.
    const std::optional<std::string>& EquippedSkin() const { return _es; }
    void SetEquippedSkin(std::optional<std::string> value) { _es = std::move(value); }

    bool IsUnlocked() const { return _lvl != 0; }
    // Checks for null first, so it also works on a ZeroedTag record before OnPostDeserialize.
    bool HasUnlockedSkins() const { return _ups && _ups->Count() > 0; }

private:
    std::optional<std::string> _key;
    std::uint16_t _lvl = 0;
    std::uint16_t _tkns = 0;
    std::uint8_t _igch = 0;
    std::uint8_t _is = 0;
    ListRef<std::optional<std::string>> _ups;
    std::optional<std::string> _es;
};

/// The uses left of one patron ability.
class PatronAbilityValueSaveData final : public Record {
public:
    // Both constructors leave the count at 0, so this record needs no repair after reading.
    PatronAbilityValueSaveData() = default;
    explicit PatronAbilityValueSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PatronAbilityValueSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PatronAbilityValueSaveData>(); }

    std::int32_t UsesRemaining() const { return _usr; }
    void SetUsesRemaining(std::int32_t value) { _usr = value; }
    // Also false for a negative count, which Use() can produce by going from 0 to -1.
    bool CanUse() const { return _usr > 0; }
    /// Has no lower bound.
    void Use() { _usr = SaturatingUses(static_cast<std::int64_t>(_usr) - 1); }
    /// Stops at 0.
    void Use(std::int32_t numOfUse);

private:
    static std::int32_t SaturatingUses(std::int64_t uses);

    std::int32_t _usr = 0;
};

/// The patron abilities' uses left today.
class PatronAbilityInfoSaveData final : public Record {
public:
    PatronAbilityInfoSaveData();
    explicit PatronAbilityInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PatronAbilityInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PatronAbilityInfoSaveData>(); }

    void OnPostDeserialize() override;

    const DictionaryRef<PatronAbility, Engine::Ref<PatronAbilityValueSaveData>>& PatronAbilityDictionary() const {
        return _pad;
    }
    // Only the moment is kept here; comparing it with the current day and restoring uses is left
    // to the caller.
    Engine::DateTime LastRefreshDate() const;
    void SetLastRefreshDate(Engine::DateTime local);

    /// Enters the ability's default uses when it has none.
    Engine::Ref<PatronAbilityValueSaveData> AbilityValueForAbility(PatronAbility ability);
    static Engine::Ref<PatronAbilityValueSaveData> PatronDefaultValueForAbility(PatronAbility ability);
    // Looks without adding, unlike AbilityValueForAbility, so false means the ability has not been
    // entered yet. Needs _pad to exist.
    bool ContainsPatronAbility(PatronAbility ability) const { return _pad->Items().Contains(ability); }

private:
    // Shared by the default constructor and OnPostDeserialize, so new and repaired records get
    // their date in the same way.
    void StartRefreshDate();

    // Holds only the abilities asked for or read so far, so a missing key does not mean that no
    // uses are left.
    DictionaryRef<PatronAbility, Engine::Ref<PatronAbilityValueSaveData>> _pad;
    std::optional<std::string> _lrd;
};

} // namespace Quill::FW2::Legacy
