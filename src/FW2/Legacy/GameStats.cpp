/*
 * Builds, repairs and totals the game statistics. After a record is read, OnPostDeserialize makes
 * the level-info list usable and moves an older keyed form into it; MigrateData is a separate step
 * that the caller must start. The venue totals look up a row by the current venue and then sum the
 * order counts by item bits or read a foiled count by obstacle key. They read the dictionaries
 * without testing for absent ones, so those must be present by then.
 */
#include "FW2/Legacy/GameStats.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"

#include <algorithm>
#include <array>

namespace Quill::FW2::Legacy {
namespace {

/// Which order-item bits make a venue's left and right items, and which obstacles its three foiled totals count.
struct VenueTotals {
    /// 0 with `allButRight`: every key but the right item's.
    std::int32_t leftMask = 0;
    std::int32_t rightMask = 0;
    // The right item is then matched by equality instead of by bits, and the left mask is not
    // used.
    bool rightIsExactKey = false;
    std::array<std::int32_t, 3> obstacles{};
};

// Gives the venue's row, or null for a number outside the table. Rows are found by the enum's
// number, so they must stay in its order; a 0 among the obstacles marks a total the venue does not
// have.
const VenueTotals* TotalsOf(VenueEnum venue) {
    using C = Constants;
    static const std::array<VenueTotals, VenueCount> table{{
        {0, C::Peakwood::FISH, true, {C::OBSTACLE_LOITERER, 0, 0}},
        {C::Eversand::SCROLL, C::Eversand::STONES, false, {C::OBSTACLE_ILLUSION, C::OBSTACLE_SHAPESHIFTER, 0}},
        {C::Shroudland::MUSHROOM, C::Shroudland::LIGHTBUG, false, {C::OBSTACLE_SHADOWFIEND, C::OBSTACLE_EVILEYE, 0}},
        {C::Fortshire::BLADE,
         C::Fortshire::ORE,
         false,
         {C::OBSTACLE_TRICKSTER, C::OBSTACLE_ICEFIEND, C::OBSTACLE_DRIFTER}},
        {C::Tropicvale::ICE_CREAM, C::Tropicvale::FONDUE_TREAT, false, {C::OBSTACLE_FIREFIEND, 0, 0}},
        {C::Crimsonpass::AMULET,
         C::Crimsonpass::FLEECE,
         false,
         {C::OBSTACLE_WICKEDHAG, C::OBSTACLE_EVILWISP, C::OBSTACLE_VULTURE}},
        {C::Drywinds::STEAK, C::Drywinds::CHEESE_BOARD, false, {C::OBSTACLE_WINDFIEND, C::OBSTACLE_SCARECROW, 0}},
        {C::Radiantlush::TEA, C::Radiantlush::BISCUIT, false, {C::OBSTACLE_HYPNOBLOOM, C::OBSTACLE_POOFBANDIT, 0}},
        {C::Goldridge::GOLEMITE,
         C::Goldridge::TORCH,
         false,
         {C::OBSTACLE_MAGICGOBBLER, C::OBSTACLE_CRYSTALCONJURER, 0}},
    }};
    const auto index = static_cast<std::int32_t>(venue);
    return index >= 0 && index < VenueCount ? &table[static_cast<std::size_t>(index)] : nullptr;
}

/// Sums as 64-bit numbers and keeps the low 32 bits, as the previous version did.
template <class Test>
std::uint32_t SumWhere(const CountByKey& orders, Test test) {
    std::uint64_t sum = 0;
    for (const auto& [key, count] : orders->Items()) {
        // ANY is left out because TotalSoldMysteryItem reports it alone; counted here, it would
        // also land in the left total wherever the right item is an exact key.
        if (key != Constants::ANY && test(key)) {
            sum += count;
        }
    }
    return static_cast<std::uint32_t>(sum);
}

// Both ends are included, so 1 to 4 gives four entries.
template <class Key, class Value>
DictionaryRef<Key, Value> DictionaryOfZeros(int first, int last) {
    auto dictionary = NewDictionary<Key, Value>();
    for (int key = first; key <= last; ++key) {
        dictionary->Items().Add(static_cast<Key>(key), Value());
    }
    return dictionary;
}

/// Where the right side is one exact key, the left is everything else.
std::uint32_t SoldOnLeft(const VenueTotals& totals, const CountByKey& orders) {
    if (totals.rightIsExactKey) {
        return SumWhere(orders, [&](std::int32_t key) { return key != totals.rightMask; });
    }
    // Tests bits, so an order that holds both items counts on both sides: a key with the left and
    // the right bit and a count of 3 adds 3 to each total.
    return SumWhere(orders, [&](std::int32_t key) { return (key & totals.leftMask) != 0; });
}

std::uint32_t SoldOnRight(const VenueTotals& totals, const CountByKey& orders) {
    if (totals.rightIsExactKey) {
        return orders->Items().GetOrDefault(totals.rightMask, 0);
    }
    return SumWhere(orders, [&](std::int32_t key) { return (key & totals.rightMask) != 0; });
}
} // namespace

// The older keyed form, _liD, is not built: it is present only when stored data brings it.
GameStats::GameStats()
    : _liDL(Engine::New<ListOf<float>>(std::vector<float>(Constants::LevelInfoIndicesCount, 0.0f))),
      _ps(NewDictionary<std::string, std::uint32_t>()),
      _wu(NewDictionary<std::int32_t, std::uint32_t>()),
      _ph(DictionaryOfZeros<Legacy::PatronHappiness, std::uint32_t>(1, 4)),
      _osD(NewDictionary<std::int32_t, std::uint32_t>()),
      _wo(NewDictionary<std::int32_t, std::uint32_t>()),
      _cl(NewList<std::uint32_t>()),
      _obsD(NewDictionary<std::int32_t, std::uint32_t>()),
      _obfD(NewDictionary<std::int32_t, std::uint32_t>()),
      _tvD(NewDictionary<std::int32_t, float>()),
      _smD(NewDictionary<std::int32_t, CountByKey>()) {
    // Each key gets an inner dictionary of its own, so counts under one key do not show under
    // another.
    for (int key = 1; key <= 4; ++key) {
        _smD->Items().Add(key, NewDictionary<std::int32_t, std::uint32_t>());
    }
}

// The names are the stored ones and must match the data. The access given mirrors the class: the
// two private fields take the default, the others are marked protected.
void GameStats::Describe(RecordBuilder<GameStats>& type) {
    type.Name("GameStats")
        .Field<&GameStats::_currentVenue>("_currentVenue")
        .Field<&GameStats::_pl>("_pl", FieldAccess::Protected)
        .Field<&GameStats::_pu>("_pu", FieldAccess::Protected)
        .Field<&GameStats::_liD>("_liD")
        .Field<&GameStats::_liDL>("_liDL", FieldAccess::Protected)
        .Field<&GameStats::_ps>("_ps", FieldAccess::Protected)
        .Field<&GameStats::_wu>("_wu", FieldAccess::Protected)
        .Field<&GameStats::_ph>("_ph", FieldAccess::Protected)
        .Field<&GameStats::_osD>("_osD", FieldAccess::Protected)
        .Field<&GameStats::_wo>("_wo", FieldAccess::Protected)
        .Field<&GameStats::_cl>("_cl", FieldAccess::Protected)
        .Field<&GameStats::_obsD>("_obsD", FieldAccess::Protected)
        .Field<&GameStats::_obfD>("_obfD", FieldAccess::Protected)
        .Field<&GameStats::_tvD>("_tvD", FieldAccess::Protected)
        .Field<&GameStats::_smD>("_smD", FieldAccess::Protected);
}

void GameStats::OnPostDeserialize() {
    if (!_liDL) {
        _liDL = NewList<float>();
    }
    // A list with values wins over the keyed form, which is then left untouched.
    if (!_liDL->Items().empty() || !_liD) {
        return;
    }
    MoveKeyedLevelInfo(*_liDL, *_liD);
}

void GameStats::MoveKeyedLevelInfo(ListOf<float>& list, DictionaryOf<std::int32_t, float>& keyed) {
    // Checks every key before the first write, so a bad one leaves the list and the dictionary
    // unchanged.
    for (const auto& [key, value] : keyed.Items()) {
        if (key < 0 || key > Constants::HighestLevelInfoIndex) {
            throw Engine::FormatError("The stored level-info key " + std::to_string(key) +
                                      " names no level-info value.");
        }
    }
    // Keys may come in any order, as the list grows to fit: the single entry 2 with 5.0 turns an
    // empty list into 0, 0, 5.0.
    for (const auto& [key, value] : keyed.Items()) {
        SetListValue(list, key, value);
    }
    keyed.Items().clear();
}

// Uses Eversand's bits without looking at the current venue, so the caller must choose the right
// record.
void GameStats::MigrateData() {
    if (!_osD) {
        return;
    }
    auto& orders = _osD->Items();
    // Any one of these keys marks the counts as already converted; they are then left alone.
    if (orders.Contains(64) || orders.Contains(32) || orders.Contains(16)) {
        return;
    }
    std::uint32_t earth = 0;
    std::uint32_t ice = 0;
    std::uint32_t fire = 0;
    for (const std::int32_t key : orders.Keys()) {
        // A reference, so the count must be added to the stones before it is set to 0 below. An
        // order with the earth stone, a rune and a count of 5 adds 5 to earth and then holds 0.
        std::uint32_t& count = orders.At(key);
        earth += (key & Constants::Eversand::EARTH_STONE) ? count : 0;
        ice += (key & Constants::Eversand::ICE_STONE) ? count : 0;
        fire += (key & Constants::Eversand::FIRE_STONE) ? count : 0;
        if (key & Constants::Eversand::RUNES) {
            count = 0;
        }
    }
    // Assigned, not added, because the sums already include any count stored under the plain stone
    // key. The keys are written after the loop so that the walk over the dictionary does not meet
    // them.
    orders[Constants::Eversand::EARTH_STONE] = earth;
    orders[Constants::Eversand::ICE_STONE] = ice;
    orders[Constants::Eversand::FIRE_STONE] = fire;
}

std::uint32_t GameStats::ObstacleFoiledCount(std::int32_t key) const {
    return _obfD->Items().GetOrDefault(key, 0);
}

std::int32_t GameStats::LevelSigned(Index index) {
    return Engine::TruncateToInt(LevelValue(index));
}

// Goes through 64 bits so that values above the signed 32-bit range survive: 3000000000.0 stays
// whole, -3.5 gives 0, and 5000000000.0 gives 4294967295.
std::uint32_t GameStats::LevelUnsigned(Index index) {
    const std::int64_t whole = Engine::TruncateToInt64(LevelValue(index));
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(whole, 0, UINT32_MAX));
}

VenueStatsSaveData::VenueStatsSaveData() : _colC(NewDictionary<std::int32_t, std::uint32_t>()) {}

void VenueStatsSaveData::Describe(RecordBuilder<VenueStatsSaveData>& type) {
    type.Name("VenueStats").Base<GameStats>().Field<&VenueStatsSaveData::_colC>("_colC");
}

// Replaces the base's hook, so it has to call it; otherwise the level-info list could stay absent.
void VenueStatsSaveData::OnPostDeserialize() {
    if (!_colC) {
        _colC = NewDictionary<std::int32_t, std::uint32_t>();
    }
    GameStats::OnPostDeserialize();
}

std::uint32_t VenueStatsSaveData::TotalSoldMysteryItem() const {
    return _osD->Items().GetOrDefault(Constants::ANY, 0);
}

std::uint32_t VenueStatsSaveData::TotalSoldLeftItem() const {
    const VenueTotals* totals = TotalsOf(CurrentVenue());
    return totals ? SoldOnLeft(*totals, _osD) : 0;
}

std::uint32_t VenueStatsSaveData::TotalSoldRightItem() const {
    const VenueTotals* totals = TotalsOf(CurrentVenue());
    return totals ? SoldOnRight(*totals, _osD) : 0;
}

// The test for 0 keeps an unused place from being looked up as an obstacle key. Peakwood has one
// obstacle, so its second and third totals are 0.
std::uint32_t VenueStatsSaveData::TotalFoiledObstacle1() const {
    const VenueTotals* totals = TotalsOf(CurrentVenue());
    return totals && totals->obstacles[0] ? ObstacleFoiledCount(totals->obstacles[0]) : 0;
}

std::uint32_t VenueStatsSaveData::TotalFoiledObstacle2() const {
    const VenueTotals* totals = TotalsOf(CurrentVenue());
    return totals && totals->obstacles[1] ? ObstacleFoiledCount(totals->obstacles[1]) : 0;
}

std::uint32_t VenueStatsSaveData::TotalFoiledObstacle3() const {
    const VenueTotals* totals = TotalsOf(CurrentVenue());
    return totals && totals->obstacles[2] ? ObstacleFoiledCount(totals->obstacles[2]) : 0;
}

} // namespace Quill::FW2::Legacy
