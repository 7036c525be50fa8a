/*
 * Keeps the statistics of a game or a venue in lists and keyed dictionaries, with typed properties
 * over them. The level-info properties share one list of floats, reached through LevelValue and
 * SetLevelValue, and the wasted and overdone orders share one dictionary. Static helpers merge one
 * set into another by sum or by maximum, with the rule passed in as a function. A record made for
 * reading starts without its collections, so its fields must be filled and OnPostDeserialize run
 * before the level-info properties are used. The derived class adds totals that depend on the
 * current venue.
 */
#pragma once

#include "FW2/Legacy/Constants.h"
#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <string>

namespace Quill::FW2::Legacy {

// The constructor seeds the happiness counts with the keys 1 to 4, so a value added here needs
// that range extended to get an entry in a new record.
enum class PatronHappiness : std::int32_t { Angry = 1, Bored = 2, Happy = 3, Delighted = 4 };

using CountByKey = DictionaryRef<std::int32_t, std::uint32_t>;
using ValueByKey = DictionaryRef<std::int32_t, float>;
using MasterCounts = DictionaryRef<std::int32_t, CountByKey>;

/// The statistics of one game, or of many added up, in one venue. The level-info values sit in a list at fixed
/// positions, which reading and writing extend; integer properties read the stored float cut toward zero, and
/// saturate where a stored value lies beyond their type.
class GameStats : public Record {
public:
    using Index = Constants::LevelInfoIndices;

    // For a record that starts empty and is used at once: the level-info list has its full length
    // and the happiness keys exist with 0.
    GameStats();
    // For a record about to be read: no collection is built, so a property that uses one must wait
    // until reading has supplied it.
    explicit GameStats(ZeroedTag) {}

    static void Describe(RecordBuilder<GameStats>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<GameStats>(); }

    /// Moves an older keyed form of the level-info values into the list. Throws `FormatError` for a key that is no
    /// level-info position, which no version wrote and which would size the list from outside data.
    void OnPostDeserialize() override;
    /// Turns one venue's stone-and-rune order counts into one count per stone.
    void MigrateData();

    VenueEnum CurrentVenue() const { return _currentVenue; }
    // The venue totals of the derived class look at this value on each call, so changing it
    // changes which of the stored counts they add up.
    void SetCurrentVenue(VenueEnum venue) { _currentVenue = venue; }
    std::int32_t PatronsLeft() const { return _pl; }
    void SetPatronsLeft(std::int32_t value) { _pl = value; }
    std::int32_t PatronsUnfulfilled() const { return _pu; }
    void SetPatronsUnfulfilled(std::int32_t value) { _pu = value; }

    const ListRef<float>& LevelInfoList() const { return _liDL; }
    const DictionaryRef<std::string, std::uint32_t>& PatronsServed() const { return _ps; }
    const CountByKey& WorkersUsed() const { return _wu; }
    // The enum needs its namespace here because this method has the same name and hides it inside
    // the class.
    const DictionaryRef<Legacy::PatronHappiness, std::uint32_t>& PatronHappiness() const { return _ph; }
    const CountByKey& OrdersServedDict() const { return _osD; }
    const CountByKey& WrongOrders() const { return _wo; }
    const ListRef<std::uint32_t>& ComboList() const { return _cl; }
    const CountByKey& ObstacleSuccessDict() const { return _obsD; }
    const CountByKey& ObstacleFoiledDict() const { return _obfD; }
    const ValueByKey& TimeValuesDict() const { return _tvD; }
    const MasterCounts& ServedMasterDict() const { return _smD; }

    // The level-info values.
    float Payments() { return LevelValue(Index::Payments); }
    // Values can be set in any order, since a position past the end of the list fills the gap
    // before it with zeros.
    void SetPayments(float value) { SetLevelValue(Index::Payments, value); }
    float Tips() { return LevelValue(Index::Tips); }
    void SetTips(float value) { SetLevelValue(Index::Tips, value); }
    float ComboBonus() { return LevelValue(Index::ComboBonuses); }
    void SetComboBonus(float value) { SetLevelValue(Index::ComboBonuses, value); }
    // The stored float is cut to a whole number and cast with no range check, so a number that the
    // enum does not name comes through as it is.
    LevelType Type() { return static_cast<LevelType>(LevelSigned(Index::LevelType)); }
    void SetType(LevelType value) { SetLevelValue(Index::LevelType, static_cast<float>(static_cast<int>(value))); }
    float Duration() { return LevelValue(Index::Duration); }
    void SetDuration(float value) { SetLevelValue(Index::Duration, value); }
    float EndlessModeDuration() { return LevelValue(Index::EndlessModeDuration); }
    void SetEndlessModeDuration(float value) { SetLevelValue(Index::EndlessModeDuration, value); }
    std::int32_t EndlessModeServed() { return LevelSigned(Index::EndlessModeServed); }
    void SetEndlessModeServed(std::int32_t value) { SetLevelNumber(Index::EndlessModeServed, value); }
    std::int32_t EndlessModePlayed() { return LevelSigned(Index::EndlessModePlayed); }
    void SetEndlessModePlayed(std::int32_t value) { SetLevelNumber(Index::EndlessModePlayed, value); }
    std::int32_t PatronHearts() { return LevelSigned(Index::PatronHearts); }
    void SetPatronHearts(std::int32_t value) { SetLevelNumber(Index::PatronHearts, value); }
    std::int32_t ClassicEmblems() { return LevelSigned(Index::ClassicModeEmblems); }
    void SetClassicEmblems(std::int32_t value) { SetLevelNumber(Index::ClassicModeEmblems, value); }
    std::int32_t ClassicModeCompleted() { return LevelSigned(Index::ClassicModeCompleted); }
    void SetClassicModeCompleted(std::int32_t value) { SetLevelNumber(Index::ClassicModeCompleted, value); }
    std::int32_t TotalEarnings() { return LevelSigned(Index::TotalEarnings); }
    void SetTotalEarnings(std::int32_t value) { SetLevelNumber(Index::TotalEarnings, value); }
    // Unsigned properties use their own reader, which turns a negative stored value into 0 and
    // keeps numbers above 2147483647.
    std::uint32_t TotalPatronsServed() { return LevelUnsigned(Index::TotalPatronsServed); }
    void SetTotalPatronsServed(std::uint32_t value) { SetLevelNumber(Index::TotalPatronsServed, value); }
    std::uint32_t TotalOrdersServed() { return LevelUnsigned(Index::TotalOrdersServed); }
    void SetTotalOrdersServed(std::uint32_t value) { SetLevelNumber(Index::TotalOrdersServed, value); }
    std::uint32_t TotalWorkersUsed() { return LevelUnsigned(Index::TotalWorkersUsed); }
    void SetTotalWorkersUsed(std::uint32_t value) { SetLevelNumber(Index::TotalWorkersUsed, value); }
    std::int32_t GamesPlayed() { return LevelSigned(Index::GamesPlayed); }
    void SetGamesPlayed(std::int32_t value) { SetLevelNumber(Index::GamesPlayed, value); }
    std::uint32_t TotalPatronsEntered() { return LevelUnsigned(Index::TotalPatronsEntered); }
    void SetTotalPatronsEntered(std::uint32_t value) { SetLevelNumber(Index::TotalPatronsEntered, value); }
    std::int32_t CoinsReward() { return LevelSigned(Index::CoinsReward); }
    void SetCoinsReward(std::int32_t value) { SetLevelNumber(Index::CoinsReward, value); }
    float DiscardCost() { return LevelValue(Index::DiscardCost); }
    void SetDiscardCost(float value) { SetLevelValue(Index::DiscardCost, value); }
    std::int32_t AppetizersUsed() { return LevelSigned(Index::AppetizersUsed); }
    void SetAppetizersUsed(std::int32_t value) { SetLevelNumber(Index::AppetizersUsed, value); }
    std::uint32_t TotalItemsOrdered() { return LevelUnsigned(Index::TotalItemsOrdered); }
    void SetTotalItemsOrdered(std::uint32_t value) { SetLevelNumber(Index::TotalItemsOrdered, value); }
    std::int32_t MysteryEmblems() { return LevelSigned(Index::MysteryEmblemsCollected); }
    void SetMysteryEmblems(std::int32_t value) { SetLevelNumber(Index::MysteryEmblemsCollected, value); }
    std::int32_t MysteryEmblemsBonuses() { return LevelSigned(Index::MysteryEmblemsBonuses); }
    void SetMysteryEmblemsBonuses(std::int32_t value) { SetLevelNumber(Index::MysteryEmblemsBonuses, value); }
    std::int32_t PatronGoldHearts() { return LevelSigned(Index::PatronGoldHearts); }
    void SetPatronGoldHearts(std::int32_t value) { SetLevelNumber(Index::PatronGoldHearts, value); }
    std::uint32_t TotalPatronHearts() { return LevelUnsigned(Index::TotalPatronHearts); }
    void SetTotalPatronHearts(std::uint32_t value) { SetLevelNumber(Index::TotalPatronHearts, value); }
    std::uint32_t TotalRefilledContainers() { return LevelUnsigned(Index::TotalRefilledContainers); }
    void SetTotalRefilledContainers(std::uint32_t value) { SetLevelNumber(Index::TotalRefilledContainers, value); }
    std::uint32_t TotalObstacleFoiled() { return LevelUnsigned(Index::TotalObstacleFoiled); }
    void SetTotalObstacleFoiled(std::uint32_t value) { SetLevelNumber(Index::TotalObstacleFoiled, value); }
    std::int32_t ClassicEmblemsBonuses() { return LevelSigned(Index::ClassicEmblemsBonuses); }
    void SetClassicEmblemsBonuses(std::int32_t value) { SetLevelNumber(Index::ClassicEmblemsBonuses, value); }
    std::int32_t EndlessEmblemsBonuses() { return LevelSigned(Index::EndlessEmblemsBonuses); }
    void SetEndlessEmblemsBonuses(std::int32_t value) { SetLevelNumber(Index::EndlessEmblemsBonuses, value); }

    /// Reading adds the key with 0 when it is missing.
    std::uint32_t OrdersWasted() { return GetDictionaryValue(*_wo, WrongKey(Constants::WrongOrdersIndices::Wasted)); }
    // Adds the key when it is missing and replaces the count when it is there. The dictionary
    // itself must be present.
    void SetOrdersWasted(std::uint32_t value) { _wo->Items()[WrongKey(Constants::WrongOrdersIndices::Wasted)] = value; }
    std::uint32_t OrdersOverDone() {
        return GetDictionaryValue(*_wo, WrongKey(Constants::WrongOrdersIndices::Overdone));
    }
    void SetOrdersOverDone(std::uint32_t value) {
        _wo->Items()[WrongKey(Constants::WrongOrdersIndices::Overdone)] = value;
    }
    /// 0 when there is none; adds nothing.
    std::uint32_t ObstacleFoiledCount(std::int32_t key) const;

    /// Extends the list with zeros up to the index.
    template <class T>
    static T GetListValue(ListOf<T>& list, int index) {
        // Reading can change the list: asking for index 5 of a list of three makes it six long and
        // gives 0. The value comes back as a copy.
        return ExtendTo(list, index);
    }
    template <class T>
    static void SetListValue(ListOf<T>& list, int index, T value) {
        // The older keyed form is moved through here too, so its keys need a range check first: a
        // large index sizes the list.
        ExtendTo(list, index) = value;
    }
    /// Adds the key with 0 when it is missing.
    template <class Key, class Value>
    static Value GetDictionaryValue(DictionaryOf<Key, Value>& dictionary, Key index) {
        return dictionary.Items()[index];
    }

    // Combining changes only the first argument. Integer sums wrap as the previous version's did; a float that is
    // not greater than the source's (NaN included) gives way to it.
    template <class T>
    static void AddTwoLists(ListOf<T>& target, const ListOf<T>& source) {
        // Works position by position: 1, 2 plus 10, 20, 30 leaves 11, 22, 30 in the target. A
        // longer target keeps its tail.
        CombineLists(target, source, &Sum<T>);
    }
    template <class T>
    static void MaxTwoLists(ListOf<T>& target, const ListOf<T>& source) {
        // A position the target lacks is first filled with 0, so a source value of -5 there leaves
        // 0.
        CombineLists(target, source, &Larger<T>);
    }
    template <class Key, class Value>
    static void AddTwoDicts(DictionaryOf<Key, Value>& target, const DictionaryOf<Key, Value>& source) {
        CombineDicts(target, source, &Sum<Value>);
    }
    template <class Key, class Value>
    static void MaxTwoDicts(DictionaryOf<Key, Value>& target, const DictionaryOf<Key, Value>& source) {
        // A key the target lacks takes the source's value without a comparison, so -5 stays -5
        // here, unlike in a list.
        CombineDicts(target, source, &Larger<Value>);
    }
    /// A key that the target lacks takes the source's inner dictionary itself, not a copy.
    template <class Key>
    static void AddTwoMasterDict(DictionaryOf<Key, DictionaryRef<Key, std::uint32_t>>& target,
                                 const DictionaryOf<Key, DictionaryRef<Key, std::uint32_t>>& source) {
        // Keys found on both sides have their inner counts added one by one, as AddTwoDicts does.
        CombineMaster(target, source, &AddTwoDicts<Key, std::uint32_t>);
    }
    template <class Key>
    static void MaxTwoMasterDict(DictionaryOf<Key, DictionaryRef<Key, std::uint32_t>>& target,
                                 const DictionaryOf<Key, DictionaryRef<Key, std::uint32_t>>& source) {
        CombineMaster(target, source, &MaxTwoDicts<Key, std::uint32_t>);
    }

    /// Places each entry of an older keyed form at its position in the list, and empties the keyed form. Throws
    /// `FormatError`, changing nothing, for a key that is no level-info position.
    static void MoveKeyedLevelInfo(ListOf<float>& list, DictionaryOf<std::int32_t, float>& keyed);

protected:
    // Kept as integers of their own and not among the level-info floats, so every 32-bit value is
    // held exactly.
    std::int32_t _pl = 0;
    std::int32_t _pu = 0;
    // Positions are the numbers of Constants::LevelInfoIndices. A stored list may be shorter than
    // the full set, as access extends it.
    ListRef<float> _liDL;
    DictionaryRef<std::string, std::uint32_t> _ps;
    CountByKey _wu;
    DictionaryRef<Legacy::PatronHappiness, std::uint32_t> _ph;
    // Keyed by item bits that can be combined in one order, with ANY for mystery items.
    // MigrateData rewrites some of these counts in place.
    CountByKey _osD;
    // Keys are the numbers of WrongOrdersIndices; a missing key means 0.
    CountByKey _wo;
    ListRef<std::uint32_t> _cl;
    CountByKey _obsD;
    // Keys are the OBSTACLE_ constants, which the foiled totals look up.
    CountByKey _obfD;
    ValueByKey _tvD;
    // The inner dictionaries are held by reference, so two records can share one after a merge.
    MasterCounts _smD;

private:
    // The dictionary is keyed by plain numbers, as stored, so the enum is converted in this one
    // place.
    static std::int32_t WrongKey(Constants::WrongOrdersIndices index) { return static_cast<std::int32_t>(index); }

    // The reference it gives is good only until the list grows again, so callers use it at once.
    template <class T>
    static T& ExtendTo(ListOf<T>& list, int index) {
        std::vector<T>& items = list.Items();
        if (index >= static_cast<int>(items.size())) {
            // The new size is one more than the index: index 4 in an empty list makes five
            // entries, all zero.
            items.resize(static_cast<std::size_t>(index) + 1, T());
        }
        // A negative index skips the growth above, turns into a huge position and throws
        // std::out_of_range here.
        return items.at(static_cast<std::size_t>(index));
    }

    template <class T>
    static T Sum(T left, T right) {
        if constexpr (std::is_integral_v<T>) {
            using Unsigned = std::make_unsigned_t<T>;
            // Added as unsigned, where wrapping is defined; a signed overflow would be undefined
            // behaviour. For 32-bit unsigned counts, 4294967295 plus 2 gives 1.
            return static_cast<T>(static_cast<Unsigned>(left) + static_cast<Unsigned>(right));
        } else {
            return left + right;
        }
    }
    template <class T>
    static T Larger(T target, T source) {
        // The order of the arguments matters for NaN: every comparison with it is false, so the
        // source is taken, even when the source is the NaN.
        return target > source ? target : source;
    }

    // The rule gets the target's value first and the source's second, which Larger depends on.
    template <class T>
    static void CombineLists(ListOf<T>& target, const ListOf<T>& source, T (*combine)(T, T)) {
        const std::vector<T>& from = source.Items();
        for (std::size_t index = 0; index < from.size(); ++index) {
            // Fetched anew for each position, because extending the target may move its storage.
            T& entry = ExtendTo(target, static_cast<int>(index));
            entry = combine(entry, from[index]);
        }
    }
    template <class Key, class Value>
    static void CombineDicts(DictionaryOf<Key, Value>& target, const DictionaryOf<Key, Value>& source,
                             Value (*combine)(Value, Value)) {
        for (const auto& [key, value] : source.Items()) {
            // Looked up without adding, so that a missing key can be told apart from a stored 0.
            if (Value* entry = target.Items().Find(key)) {
                *entry = combine(*entry, value);
            } else {
                target.Items().Add(key, value);
            }
        }
    }
    // Both sides' inner references must be set for a shared key, since they are followed without a
    // test.
    template <class Key>
    static void CombineMaster(DictionaryOf<Key, DictionaryRef<Key, std::uint32_t>>& target,
                              const DictionaryOf<Key, DictionaryRef<Key, std::uint32_t>>& source,
                              void (*combine)(DictionaryOf<Key, std::uint32_t>&,
                                              const DictionaryOf<Key, std::uint32_t>&)) {
        for (const auto& [key, inner] : source.Items()) {
            if (auto* entry = target.Items().Find(key)) {
                combine(**entry, *inner);
            } else {
                // From here on both records hold the same inner dictionary, so a later merge into
                // the target under this key also shows in the source.
                target.Items().Add(key, inner);
            }
        }
    }

    // Not const, and neither are the properties built on it, because reading may extend the list.
    float LevelValue(Index index) { return GetListValue(*_liDL, static_cast<int>(index)); }
    std::int32_t LevelSigned(Index index);
    std::uint32_t LevelUnsigned(Index index);
    void SetLevelValue(Index index, float value) { SetListValue(*_liDL, static_cast<int>(index), value); }
    template <class Number>
    void SetLevelNumber(Index index, Number value) {
        // A float holds every whole number only up to 16777216; beyond that it rounds, so 16777217
        // reads back as 16777216.
        SetLevelValue(index, static_cast<float>(value));
    }

    // The default applies to both constructors, so a zeroed record starts with this venue as well.
    VenueEnum _currentVenue = VenueEnum::PotionShop;
    // The older keyed form of the level-info values, absent in a new record. After its entries are
    // moved to the list it is emptied, not unset.
    DictionaryRef<std::int32_t, float> _liD;
};

/// The statistics of one venue, with what its collectors gathered.
class VenueStatsSaveData final : public GameStats {
public:
    VenueStatsSaveData();
    // Passes the tag on; without it the base would run its default constructor and build the
    // collections.
    explicit VenueStatsSaveData(ZeroedTag zeroed) : GameStats(zeroed) {}

    static void Describe(RecordBuilder<VenueStatsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<VenueStatsSaveData>(); }

    // Supplies the collector counts when the data had none, then does the base's repair.
    void OnPostDeserialize() override;

    const CountByKey& CollectorCollected() const { return _colC; }

    // Totals over the orders served, by the venue's item flags; missing keys and unknown venues give 0.
    std::uint32_t TotalSlappedThieves() const { return ObstacleFoiledCount(Constants::OBSTACLE_THIEF); }
    std::uint32_t TotalSoldMysteryItem() const;
    // The left and right totals can overlap, so their sum may exceed the number of orders.
    std::uint32_t TotalSoldLeftItem() const;
    std::uint32_t TotalSoldRightItem() const;
    // Which obstacle stands first, second or third is set by the venue's row; a place the venue
    // does not use gives 0.
    std::uint32_t TotalFoiledObstacle1() const;
    std::uint32_t TotalFoiledObstacle2() const;
    std::uint32_t TotalFoiledObstacle3() const;

private:
    // The only stored field this class adds to the base's.
    CountByKey _colC;
};

} // namespace Quill::FW2::Legacy
