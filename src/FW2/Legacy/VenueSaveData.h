/*
 * Holds the saved state of one venue and of the collectors in it, as records made of plain
 * numbers, date texts and references to lists. Accessors sit between the stored form and the
 * callers: they cast numbers to enumerations and exchange dates as DateTime values. A venue keeps
 * its collectors in a list of its own and hands one out by collector type. Each record has an
 * ordinary constructor and one that takes ZeroedTag and leaves the fields at their initialisers.
 * Accessors that look inside a list need that list to exist first.
 */
#pragma once

#include "FW2/Legacy/Constants.h"
#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::FW2::Legacy {

using TextList = ListRef<std::optional<std::string>>;
using ByteList = ListRef<std::uint8_t>;

/// One collector of a venue, with when it was last boosted and emptied.
class CollectorSaveData final : public Record {
public:
    CollectorSaveData() : CollectorSaveData(CollectorType::None) {}
    // One argument would otherwise allow a bare CollectorType to convert silently into a record;
    // explicit rules that out.
    explicit CollectorSaveData(CollectorType type);
    explicit CollectorSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<CollectorSaveData>& type);
    // Code that holds only a Record reference reaches the description of the concrete class
    // through this override.
    const RecordType& GetRecordType() const override { return RecordTypeOf<CollectorSaveData>(); }

    // The cast checks no range, so a stored number without an enumerator of its own still comes
    // out as a CollectorType. Callers that switch on it need a default case.
    CollectorType Type() const { return static_cast<CollectorType>(_type); }
    void SetType(CollectorType value) { _type = static_cast<std::int32_t>(value); }
    std::int32_t ShortIndex() const { return _indx; }
    void SetShortIndex(std::int32_t value) { _indx = value; }
    std::uint16_t BoostsToday() const { return _bt; }
    // Stores the count alone. The boost's type and date have their own setters, so recording a
    // boost takes several calls.
    void SetBoostsToday(std::uint16_t value) { _bt = value; }
    Constants::BoostType LastBoostType() const { return static_cast<Constants::BoostType>(_lbt); }
    // Narrows to one byte: a value of 256 would be stored as 0 and read back as a different boost
    // type.
    void SetLastBoostType(Constants::BoostType value) { _lbt = static_cast<std::uint8_t>(value); }
    Engine::DateTime LastBoostDate() const;
    void SetLastBoostDate(Engine::DateTime local);
    Engine::DateTime LastCollectDate() const;
    void SetLastCollectDate(Engine::DateTime local);

private:
    std::int32_t _type = 0;
    std::int32_t _indx = 0;
    std::uint16_t _bt = 0;
    std::uint8_t _lbt = 0;
    // Both dates are kept as text and go through the DateTime accessors; an optional without a
    // value means that no text is stored.
    std::optional<std::string> _lbd;
    std::optional<std::string> _lcd;
};

/// The progress in one venue. The look-ups that take an index grow their list up to it; the figures read what is
/// there.
class VenueSaveData final : public Record {
public:
    VenueSaveData();
    explicit VenueSaveData(std::int32_t venueIndex);
    explicit VenueSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<VenueSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<VenueSaveData>(); }

    void OnPostDeserialize() override;

    VenueEnum VenueIndex() const { return static_cast<VenueEnum>(_vID); }
    // Only the exact value 1 counts as unlocked; 0 reads as locked, and so does 2 or any other
    // byte.
    bool IsUnlocked() const { return _iUL == 1; }
    std::uint16_t VenueLevel() const { return _vLvl; }
    void SetVenueLevel(std::uint16_t value) { _vLvl = value; }
    std::uint64_t TotalExperience() const { return _exp; }
    void SetTotalExperience(std::uint64_t value) { _exp = value; }
    std::uint64_t CurrentMysteryCoins() const { return _cmc; }
    void SetCurrentMysteryCoins(std::uint64_t value) { _cmc = value; }
    std::uint16_t LatestMysteryRound() const { return _lmr; }
    void SetLatestMysteryRound(std::uint16_t value) { _lmr = value; }
    const TextList& LastWorkersUsed() const { return _lwu; }
    // Replaces the whole list reference rather than adding to the names already held.
    void SetLastWorkersUsed(TextList value) { _lwu = std::move(value); }
    const TextList& SelectedWorkers() const { return _sw; }
    void SetSelectedWorkers(TextList value) { _sw = std::move(value); }
    std::uint16_t AppetizerCount() const { return _apc; }
    /// At most 200.
    void SetAppetizerCount(std::uint16_t value);
    double EndlessHighScore() const { return _ehs; }
    void SetEndlessHighScore(double value) { _ehs = value; }
    double ClassicHighScore() const { return _chs; }
    void SetClassicHighScore(double value) { _chs = value; }
    double MysteryHighScore() const { return _mhs; }
    void SetMysteryHighScore(double value) { _mhs = value; }
    // Signed, unlike VenueLevel, so a negative number can be held; the largest is 32767.
    std::int16_t HighestLevelPlayed() const { return _hlp; }
    void SetHighestLevelPlayed(std::int16_t value) { _hlp = value; }

    const ByteList& ShopItems() const { return _sItms; }
    const ByteList& Furnishings() const { return _furns; }
    const ListRef<std::int32_t>& VenueSaveQuest() const { return _vqs; }
    // Looks through the reference to the items, so the list must be present. VenueSaveQuest
    // returns the reference itself and makes no such demand.
    const std::vector<std::int32_t>& VenueQuests() const { return _vqs->Items(); }
    // Absence can occur at two depths: an entry may be a list reference without a list, and a text
    // inside a list may have no value. Check both before use.
    const std::vector<TextList>& OwnedShopItemSkins() const { return _oss->Items(); }
    const std::vector<TextList>& OwnedFurnishingSkins() const { return _ofs->Items(); }

    /// The number of leading standard levels with a star.
    std::uint16_t LatestLevelCompleted() const;
    // The totals come back in 16 bits, so 65535 is the largest sum that they can express.
    std::uint16_t GetTotalStars() const;
    std::uint16_t GetTotalChallengesCompleted() const;
    std::uint16_t GetTotalShopItemLevels() const;
    std::uint16_t GetTotalFurnishingLevels() const;
    /// Completed or claimed.
    std::int32_t GetTotalQuestsCompleted() const;
    // Each throws `OutOfRangeError` for a level beyond its list.
    std::uint8_t GetLevelStars(std::uint16_t level) const;
    bool HasAwardedLevel(std::uint16_t level) const;
    bool ChallengeIsCompleted(std::uint16_t level) const;
    bool DidLevelChallengeFail(std::uint16_t level) const;

    // Not const, since a look-up past the end lengthens the stored list. Asking for a value can
    // therefore change what the record holds.
    QuestStatus StatusForQuest(std::uint16_t index);
    std::uint8_t GetShopItemLevel(std::uint16_t index);
    /// Asserts that the index is not negative.
    std::uint8_t GetFurnishingLevel(std::int32_t index);
    /// The entry as stored, which may be absent.
    TextList GetOwnedShopItemSkins(std::uint16_t index);
    /// An absent entry is first replaced by an empty list.
    TextList GetOwnedFurnishingSkins(std::uint16_t index);
    /// The first collector of that type, or none.
    Engine::Ref<CollectorSaveData> DataForCollectorType(CollectorType type) const;

private:
    // These initialisers are all that the ZeroedTag constructor sets: numbers start at zero and
    // list references are default-constructed.
    std::int32_t _vID = 0;
    std::uint8_t _iUL = 0;
    std::uint16_t _vLvl = 0;
    std::uint64_t _exp = 0;
    TextList _efs;
    ListRef<TextList> _ofs;
    TextList _ess;
    ListRef<TextList> _oss;
    std::uint64_t _cmc = 0;
    std::uint16_t _lmr = 0;
    TextList _lwu;
    TextList _sw;
    ByteList _cLvR;
    ByteList _cLvl;
    ByteList _cChal;
    ByteList _lvCDF;
    ByteList _sItms;
    ByteList _nSItm;
    ByteList _furns;
    ByteList _nFurn;
    ListRef<std::int32_t> _vqs;
    std::uint16_t _apc = 0;
    ListRef<Engine::Ref<CollectorSaveData>> _col;
    double _ehs = 0.0;
    double _chs = 0.0;
    double _mhs = 0.0;
    std::int16_t _hlp = 0;
    std::uint32_t _anT = 0;
};

} // namespace Quill::FW2::Legacy
