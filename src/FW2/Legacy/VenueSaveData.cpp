/*
 * Keeps one venue's progress: level stars, challenges, shop items, furnishings, skins, quests and
 * collectors. A new venue gets its lists from the constructor, and a stored one gets missing or
 * short lists repaired in `OnPostDeserialize`; the other methods dereference those lists without a
 * test and so depend on one of the two having run. Level and challenge lists have a fixed minimum
 * length and throw for an index past their end. Item, furnishing, quest and skin lists instead
 * grow when read, so those getters change the record.
 */
#include "FW2/Legacy/VenueSaveData.h"

#include "Engine/Core/Errors.h"
#include "FW2/Legacy/DateTimeHelper.h"

#include <algorithm>
#include <numeric>

namespace Quill::FW2::Legacy {
namespace {

constexpr std::size_t LevelCount = Constants::LEVEL_COUNT_PER_VENUE;
constexpr std::size_t ChallengeCount = Constants::CHALLENGE_COUNT_PER_VENUE;
// The length for lists that hold the ordinary levels and the challenges together, `_cLvR` and
// `_lvCDF`.
constexpr std::size_t LevelAndChallengeCount = LevelCount + ChallengeCount;
constexpr std::int32_t EnchantmentShop = static_cast<std::int32_t>(VenueEnum::EnchantmentShop);

ByteList Zeros(std::size_t count) {
    return Engine::New<ListOf<std::uint8_t>>(std::vector<std::uint8_t>(count, 0));
}

void PadTo(ByteList& list, std::size_t count) {
    // The list has to exist before its size is read. A list already longer than `count` is not
    // cut.
    CreateWhenAbsent(list);
    if (list->Items().size() < count) {
        list->Items().resize(count, 0);
    }
}

// Makes `index` valid, filling new places with zeros for the number lists used here. With two
// entries, asking for index 5 leaves six. The result refers into the vector, so it must not be
// kept across a later growth of the same list.
template <class T>
T& GrowTo(ListOf<T>& list, std::size_t index) {
    if (index >= list.Items().size()) {
        list.Items().resize(index + 1);
    }
    return list.Items()[index];
}

/// Grows with new empty lists, where a stored list may hold absent ones.
TextList& GrowSkinsTo(ListOf<TextList>& skins, std::size_t index) {
    while (skins.Items().size() <= index) {
        skins.Items().push_back(NewList<std::optional<std::string>>());
    }
    return skins.Items()[index];
}

// Reads without growing, which lets the const getters use it. The list must be present.
std::uint8_t EntryAt(const ByteList& list, std::uint16_t index) {
    if (index >= list->Items().size()) {
        throw Engine::OutOfRangeError("There is no level " + std::to_string(index) + ".");
    }
    return list->Items()[index];
}

std::uint16_t Sum(const ByteList& list) {
    // The `0u` start makes the bytes add up in unsigned int, so the total does not wrap at 256.
    // The cast then keeps the low 16 bits.
    return static_cast<std::uint16_t>(std::accumulate(list->Items().begin(), list->Items().end(), 0u));
}

// Builds new collectors on every call, so no two venues share one.
ListRef<Engine::Ref<CollectorSaveData>> DefaultCollectors() {
    return NewList<Engine::Ref<CollectorSaveData>>(Engine::New<CollectorSaveData>(CollectorType::Coins),
                                                   Engine::New<CollectorSaveData>(CollectorType::Mana),
                                                   Engine::New<CollectorSaveData>(CollectorType::Appetizers));
}

/// The shop item that the enchantment shop's later items replaced takes the best level of the three.
void MergeEnchantmentShopItems(std::vector<std::uint8_t>& items) {
    // The target is index 12, which needs at least 13 entries; a shorter list has nowhere to put
    // the result and is left alone.
    if (items.size() < 13) {
        return;
    }
    // Lists may end before either later item, and a missing one counts as level 0.
    const std::uint8_t fifteenth = items.size() >= 16 ? items[15] : 0;
    const std::uint8_t eighteenth = items.size() >= 19 ? items[18] : 0;
    // Levels 2, 5 and 3 at indexes 12, 15 and 18 become 5, 0 and 0. Both sources are read before
    // they are cleared, and clearing them means a second run changes nothing.
    items[12] = std::max({items[12], fifteenth, eighteenth});
    if (items.size() >= 16) {
        items[15] = 0;
    }
    if (items.size() >= 19) {
        items[18] = 0;
    }
}

} // namespace

CollectorSaveData::CollectorSaveData(CollectorType type) : _type(static_cast<std::int32_t>(type)) {
    // The clock is read once, so the two dates lie exactly 25 hours apart. A new collector thus
    // counts as collected just now and last boosted more than a full day ago.
    const Engine::DateTime now = Engine::DateTime::Now();
    const Engine::DateTime dayAgo = now.AddHours(-25);
    DateText::WriteDirectly(_lbd, dayAgo);
    DateText::WriteDirectly(_lcd, now);
    SetLastBoostDate(dayAgo);
    SetLastCollectDate(now);
}

void CollectorSaveData::Describe(RecordBuilder<CollectorSaveData>& type) {
    type.Name("FW2CollectorData")
        .Field<&CollectorSaveData::_type>("_type")
        .Field<&CollectorSaveData::_indx>("_indx")
        .Field<&CollectorSaveData::_bt>("_bt")
        .Field<&CollectorSaveData::_lbt>("_lbt")
        .Field<&CollectorSaveData::_lbd>("_lbd")
        .Field<&CollectorSaveData::_lcd>("_lcd");
}

Engine::DateTime CollectorSaveData::LastBoostDate() const {
    return DateText::Read(_lbd);
}

void CollectorSaveData::SetLastBoostDate(Engine::DateTime local) {
    DateText::Write(_lbd, local);
}

Engine::DateTime CollectorSaveData::LastCollectDate() const {
    return DateText::Read(_lcd);
}

void CollectorSaveData::SetLastCollectDate(Engine::DateTime local) {
    DateText::Write(_lcd, local);
}

// The level lists start at full length with zeros, while the item, furnishing and quest lists
// start empty and grow as they are read.
VenueSaveData::VenueSaveData()
    : _vLvl(1),
      _efs(NewList<std::optional<std::string>>()),
      _ofs(NewList<TextList>()),
      _ess(NewList<std::optional<std::string>>()),
      _oss(NewList<TextList>()),
      _lwu(NewList<std::optional<std::string>>()),
      _sw(NewList<std::optional<std::string>>()),
      _cLvR(Zeros(LevelAndChallengeCount)),
      _cLvl(Zeros(LevelCount)),
      _cChal(Zeros(ChallengeCount)),
      _lvCDF(Zeros(LevelAndChallengeCount)),
      _sItms(NewList<std::uint8_t>()),
      _nSItm(NewList<std::uint8_t>()),
      _furns(NewList<std::uint8_t>()),
      _nFurn(NewList<std::uint8_t>()),
      _vqs(NewList<std::int32_t>()),
      _col(DefaultCollectors()),
      _hlp(-1) {}

// Delegates first so that the lists and defaults are in place; a delegating constructor cannot
// initialise members itself, hence the assignment in the body.
VenueSaveData::VenueSaveData(std::int32_t venueIndex) : VenueSaveData() {
    _vID = venueIndex;
}

void VenueSaveData::Describe(RecordBuilder<VenueSaveData>& type) {
    type.Name("FW2VenueSaveData")
        .Field<&VenueSaveData::_vID>("_vID")
        .Field<&VenueSaveData::_iUL>("_iUL")
        .Field<&VenueSaveData::_vLvl>("_vLvl")
        .Field<&VenueSaveData::_exp>("_exp")
        .Field<&VenueSaveData::_efs>("_efs")
        .Field<&VenueSaveData::_ofs>("_ofs")
        .Field<&VenueSaveData::_ess>("_ess")
        .Field<&VenueSaveData::_oss>("_oss")
        .Field<&VenueSaveData::_cmc>("_cmc")
        .Field<&VenueSaveData::_lmr>("_lmr")
        .Field<&VenueSaveData::_lwu>("_lwu")
        .Field<&VenueSaveData::_sw>("_sw")
        .Field<&VenueSaveData::_cLvR>("_cLvR")
        .Field<&VenueSaveData::_cLvl>("_cLvl")
        .Field<&VenueSaveData::_cChal>("_cChal")
        .Field<&VenueSaveData::_lvCDF>("_lvCDF")
        .Field<&VenueSaveData::_sItms>("_sItms")
        .Field<&VenueSaveData::_nSItm>("_nSItm")
        .Field<&VenueSaveData::_furns>("_furns")
        .Field<&VenueSaveData::_nFurn>("_nFurn")
        .Field<&VenueSaveData::_vqs>("_vqs")
        .Field<&VenueSaveData::_apc>("_apc")
        .Field<&VenueSaveData::_col>("_col")
        .Field<&VenueSaveData::_ehs>("_ehs")
        .Field<&VenueSaveData::_chs>("_chs")
        .Field<&VenueSaveData::_mhs>("_mhs")
        .Field<&VenueSaveData::_hlp>("_hlp")
        .Field<&VenueSaveData::_anT>("_anT");
}

void VenueSaveData::OnPostDeserialize() {
    // Only an absent list gets the default collectors; a stored list is kept even when it is empty
    // or lacks a type.
    if (!_col) {
        _col = DefaultCollectors();
    }
    CreateWhenAbsent(_lwu);
    CreateWhenAbsent(_sw);
    PadTo(_cLvl, LevelCount);
    PadTo(_cChal, ChallengeCount);
    PadTo(_lvCDF, LevelAndChallengeCount);
    PadTo(_cLvR, LevelAndChallengeCount);
    CreateWhenAbsent(_efs);
    CreateWhenAbsent(_ofs);
    CreateWhenAbsent(_ess);
    CreateWhenAbsent(_oss);
    for (ByteList* list : {&_sItms, &_nSItm, &_furns, &_nFurn}) {
        CreateWhenAbsent(*list);
    }
    CreateWhenAbsent(_vqs);
    // Has to follow the creation of `_sItms` above, and applies to this one venue because the item
    // indexes have that meaning only there.
    if (_vID == EnchantmentShop) {
        MergeEnchantmentShopItems(_sItms->Items());
    }
}

void VenueSaveData::SetAppetizerCount(std::uint16_t value) {
    // Caps the count from above; being unsigned, it needs no lower limit.
    _apc = std::min(value, Constants::MAX_APPETIZER_COUNT);
}

std::uint16_t VenueSaveData::LatestLevelCompleted() const {
    const std::vector<std::uint8_t>& stars = _cLvl->Items();
    // Gives the position of the first level without stars, which equals the number of starred
    // levels before it. Stars 3, 2, 0, 1 give 2, as the level after the gap is not counted; with
    // no 0 the result is the list's length.
    return static_cast<std::uint16_t>(std::find(stars.begin(), stars.end(), 0) - stars.begin());
}

std::uint16_t VenueSaveData::GetTotalStars() const {
    return Sum(_cLvl);
}

std::uint16_t VenueSaveData::GetTotalChallengesCompleted() const {
    // Counts entries of exactly 1, the same test as `ChallengeIsCompleted`, so another non-zero
    // value is not a completion.
    return static_cast<std::uint16_t>(std::count(_cChal->Items().begin(), _cChal->Items().end(), 1));
}

std::uint16_t VenueSaveData::GetTotalShopItemLevels() const {
    return Sum(_sItms);
}

std::uint16_t VenueSaveData::GetTotalFurnishingLevels() const {
    return Sum(_furns);
}

std::int32_t VenueSaveData::GetTotalQuestsCompleted() const {
    // Any status above 0 counts here, in contrast to the exact match used for challenges.
    return static_cast<std::int32_t>(
        std::count_if(_vqs->Items().begin(), _vqs->Items().end(), [](std::int32_t status) { return status > 0; }));
}

std::uint8_t VenueSaveData::GetLevelStars(std::uint16_t level) const {
    return EntryAt(_cLvl, level);
}

bool VenueSaveData::HasAwardedLevel(std::uint16_t level) const {
    // `_cLvR` covers levels and challenges together, so indexes past the ordinary levels are valid
    // here, whereas `GetLevelStars` reads the shorter `_cLvl`.
    return EntryAt(_cLvR, level) == 1;
}

bool VenueSaveData::ChallengeIsCompleted(std::uint16_t level) const {
    return EntryAt(_cChal, level) == 1;
}

bool VenueSaveData::DidLevelChallengeFail(std::uint16_t level) const {
    return EntryAt(_lvCDF, level) == 1;
}

QuestStatus VenueSaveData::StatusForQuest(std::uint16_t index) {
    // A quest not yet in the list is added with status 0, which is why this getter is not const.
    // The number is cast without a range check.
    return static_cast<QuestStatus>(GrowTo(*_vqs, index));
}

std::uint8_t VenueSaveData::GetShopItemLevel(std::uint16_t index) {
    return GrowTo(*_sItms, index);
}

std::uint8_t VenueSaveData::GetFurnishingLevel(std::int32_t index) {
    // Checked before the cast, since a negative index would turn into a huge `std::size_t` and a
    // huge list to match.
    Assertion::Assert(index >= 0, "Index must be greater than or equal to 0");
    return GrowTo(*_furns, static_cast<std::size_t>(index));
}

TextList VenueSaveData::GetOwnedShopItemSkins(std::uint16_t index) {
    return GrowSkinsTo(*_oss, index);
}

TextList VenueSaveData::GetOwnedFurnishingSkins(std::uint16_t index) {
    TextList& skins = GrowSkinsTo(*_ofs, index);
    // `skins` refers to the entry inside `_ofs`, so a list created here is kept in the record and
    // later calls find it.
    CreateWhenAbsent(skins);
    return skins;
}

Engine::Ref<CollectorSaveData> VenueSaveData::DataForCollectorType(CollectorType type) const {
    // The first collector of the type wins if there are several, and absent entries are skipped.
    // Callers have to handle the null result for a type that is not stored.
    for (const Engine::Ref<CollectorSaveData>& collector : _col->Items()) {
        if (collector && collector->Type() == type) {
            return collector;
        }
    }
    return nullptr;
}

} // namespace Quill::FW2::Legacy
