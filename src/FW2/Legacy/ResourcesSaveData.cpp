/*
 * Holds a player's resource balances as shared counter objects and converts them to and from a
 * wrapper record that stores plain numbers. Setters pass through one clamping helper, while dates
 * stay as text that is parsed when asked for. After a stored record is read, its post-read step
 * has to run before the accessors, because they follow links to counters and lists without
 * checking them. The wrapper is built from a live record and later turned back into one. Several
 * lists and nested records are linked rather than copied on the way, so both sides then share
 * them.
 */
#include "FW2/Legacy/ResourcesSaveData.h"

#include "Engine/Core/Errors.h"
#include "FW2/Legacy/DateTimeHelper.h"

#include <algorithm>

namespace Quill::FW2::Legacy {
namespace {

// Each call makes a separate object. A Counter is a link, so two slots given the same one would
// change together.
Counter NewCounter(std::int32_t value = 0) {
    return Engine::New<EncryptedInt>(value);
}

// Clamps before narrowing, because the cast alone would wrap: 65536 would become 0. Here 70000
// gives 65535 and -3 gives 0.
std::uint16_t SaturatedCount(std::int64_t count) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(count, 0, UINT16_MAX));
}

/// A date that the general parse cannot read starts again as now: written directly in UTC, then through its
/// property in local time, which leaves the UTC form.
void RepairResourceDate(std::optional<std::string>& text) {
    // Text that can be read is left exactly as stored, so an existing date keeps its value.
    if (!DateText::IsReadable(text)) {
        DateText::WriteDirectly(text, Engine::DateTime::UtcNow());
        DateText::Write(text, Engine::DateTime::Now());
    }
}

} // namespace

// Mana starts at 30 and the other counters start at 0. The coin list starts with two continents,
// the minimum that OnPostDeserialize also restores.
ResourcesSaveData::ResourcesSaveData()
    : _coins(NewList<Counter>(NewCounter(), NewCounter())),
      _gold(NewCounter()),
      _cDbl(NewCounter()),
      _prem(NewCounter()),
      _luck(NewCounter()),
      _mana(NewCounter(30)),
      _pm(NewCounter()),
      _evtT(NewCounter()),
      _aec(NewCounter()),
      _eat(NewCounter()),
      _emd(NewCounter()),
      _edc(NewCounter()),
      _spcr(NewList<std::uint32_t>()),
      _qpp(NewList<std::optional<std::string>>()),
      _chest(NewDictionary<ChestType, Counter>()),
      _psd(NewList<Engine::Ref<PromoSetSaveData>>()),
      _dds(Engine::New<DailyDealSetSaveData>()),
      _msl(NewList<Engine::Ref<MarketSkinSaveData>>()),
      _dbd(Engine::New<DailyBundleSaveData>()) {
    const Engine::DateTime utcNow = Engine::DateTime::UtcNow();
    // These are the same two steps RepairResourceDate takes, so a new record's dates get the form
    // of repaired ones.
    DateText::WriteDirectly(_lmd, utcNow);
    DateText::WriteDirectly(_ldd, utcNow);
    SetLastManaDate(Engine::DateTime::Now());
    SetLastDiceDate(Engine::DateTime::Now());
}

// The strings are the stored names and the order of the calls is the stored order, so a member can
// be renamed in C++ only if its string stays. The stored type follows from the member's C++ type,
// so changing that type changes the format too. The chest dictionary's key must remain an
// enumeration over a 32-bit signed integer, which ValueTypeFor asserts.
void ResourcesSaveData::Describe(RecordBuilder<ResourcesSaveData>& type) {
    type.Name("FW2Resources")
        .Field<&ResourcesSaveData::_coins>("_coins")
        .Field<&ResourcesSaveData::_gold>("_gold")
        .Field<&ResourcesSaveData::_cDbl>("_cDbl")
        .Field<&ResourcesSaveData::_prem>("_prem")
        .Field<&ResourcesSaveData::_luck>("_luck")
        .Field<&ResourcesSaveData::_mana>("_mana")
        .Field<&ResourcesSaveData::_pm>("_pm")
        .Field<&ResourcesSaveData::_lmd>("_lmd")
        .Field<&ResourcesSaveData::_ium>("_ium")
        .Field<&ResourcesSaveData::_rtu>("_rtu")
        .Field<&ResourcesSaveData::_umd>("_umd")
        .Field<&ResourcesSaveData::_evtT>("_evtT")
        .Field<&ResourcesSaveData::_aec>("_aec")
        .Field<&ResourcesSaveData::_eat>("_eat")
        .Field<&ResourcesSaveData::_emd>("_emd")
        .Field<&ResourcesSaveData::_edc>("_edc")
        .Field<&ResourcesSaveData::_ldd>("_ldd")
        .Field<&ResourcesSaveData::_lej>("_lej")
        .Field<&ResourcesSaveData::_lelj>("_lelj")
        .Field<&ResourcesSaveData::_sel>("_sel")
        .Field<&ResourcesSaveData::_ehtp>("_ehtp")
        .Field<&ResourcesSaveData::_evtC>("_evtC")
        .Field<&ResourcesSaveData::_spcr>("_spcr")
        .Field<&ResourcesSaveData::_qpp>("_qpp")
        .Field<&ResourcesSaveData::_chest>("_chest")
        .Field<&ResourcesSaveData::_psd>("_psd")
        .Field<&ResourcesSaveData::_dds>("_dds")
        .Field<&ResourcesSaveData::_msl>("_msl")
        .Field<&ResourcesSaveData::_mssl>("_mssl")
        .Field<&ResourcesSaveData::_dbd>("_dbd");
}

// Replaces what the stored data left absent and moves old values to their present place. Describe
// registers no hook for it, so it runs only where code calls it. A second run changes nothing in
// the counters, since whatever was absent now exists and the gold has been emptied.
void ResourcesSaveData::OnPostDeserialize() {
    if (!_coins || _coins->Count() < 2) {
        std::vector<Counter> continents(2);
        for (std::size_t index = 0; index < continents.size(); ++index) {
            // Counters already present are carried over as the same objects and gaps become zero:
            // a list holding just 7 becomes 7 and 0, and an absent list becomes 0 and 0.
            const bool isKept = _coins && index < _coins->Items().size() && _coins->Items()[index];
            continents[index] = isKept ? _coins->Items()[index] : NewCounter();
        }
        _coins = Engine::New<ListOf<Counter>>(std::move(continents));
    }
    // Moves a positive single balance into the first continent, replacing the amount there instead
    // of adding to it: gold 250 over 40 coins leaves 250 coins and gold 0. It must follow the
    // rebuild above, which ensures that slot 0 exists. Zeroing the gold keeps a later run from
    // overwriting the continent again.
    if (_gold && _gold->Value() >= 1) {
        _coins->Items()[0]->SetValue(_gold->Value());
        _gold->SetValue(0);
    }
    // The list holds addresses of the fields, so a new counter lands in the record itself. Looping
    // over Counter values would fill copies and leave the fields absent.
    for (Counter* counter : {&_gold, &_prem, &_luck, &_cDbl, &_evtT, &_pm, &_aec, &_eat, &_emd, &_edc}) {
        CreateWhenAbsent(*counter);
    }
    // Mana stays out of the loop above because its starting value is 30, as in the constructor,
    // and not zero.
    if (!_mana) {
        _mana = NewCounter(30);
    }
    CreateWhenAbsent(_spcr);
    CreateWhenAbsent(_chest);
    RepairResourceDate(_lmd);
    RepairResourceDate(_ldd);
    // The list has to exist before the loop walks it. Each promotion then finishes its own fields.
    CreateWhenAbsent(_psd);
    for (const Engine::Ref<PromoSetSaveData>& promotion : _psd->Items()) {
        promotion->OnPostDeserialize();
    }
    CreateWhenAbsent(_qpp);
    CreateWhenAbsent(_dds);
    // Both skin lists get the same treatment, again through addresses so that an absent list is
    // created in the field.
    for (ListRef<Engine::Ref<MarketSkinSaveData>>* skins : {&_msl, &_mssl}) {
        CreateWhenAbsent(*skins);
        for (const Engine::Ref<MarketSkinSaveData>& skin : (*skins)->Items()) {
            skin->OnPostDeserialize();
        }
    }
    CreateWhenAbsent(_dbd);
}

// Changes the shared counter in place, so everything that links to it sees the new value. An equal
// value returns before the clamp and writes nothing; otherwise the value is brought into min to
// max, so with a minimum of 0 a request for -5 stores 0. The counter must exist.
void ResourcesSaveData::WriteCounter(Counter& counter, std::int32_t value, std::int32_t min, std::int32_t max) {
    if (counter->Value() == value) {
        return;
    }
    counter->SetValue(std::clamp(value, min, max));
}

// Writes the single balance, not the per-continent list that ContinentCoins reads. The two meet
// only when OnPostDeserialize moves the amount across.
void ResourcesSaveData::SetCoins(std::int32_t value) {
    WriteCounter(_gold, value, 0, static_cast<std::int32_t>(Constants::MAX_COIN_COUNT));
}

// Only the lower bound matters here, as the upper one is the type's own maximum.
void ResourcesSaveData::SetCoinDoubler(std::int32_t value) {
    WriteCounter(_cDbl, value, 0, INT32_MAX);
}

void ResourcesSaveData::SetPremium(std::int32_t value) {
    WriteCounter(_prem, value, 0, Constants::MAX_PREMIUM_COUNT);
}

void ResourcesSaveData::SetLuckFactor(std::int32_t value) {
    WriteCounter(_luck, value, 0, Constants::MAX_LUCK_FACTOR);
}

void ResourcesSaveData::SetMana(std::int32_t value) {
    WriteCounter(_mana, value, 0, Constants::MAX_MANA);
}

void ResourcesSaveData::SetPrestigeMedals(std::int32_t value) {
    WriteCounter(_pm, value, 0, Constants::MAX_PRESTIGE_MEDALS_COUNT);
}

void ResourcesSaveData::SetEventTickets(std::int32_t value) {
    WriteCounter(_evtT, value, 0, Constants::MAX_EVENTTICKETS_COUNT);
}

void ResourcesSaveData::SetActiveEventCollectibles(std::int32_t value) {
    WriteCounter(_aec, value, 0, Constants::MAX_EVENTCOLLECTIBLE_COUNT);
}

void ResourcesSaveData::SetEventAdventureTokens(std::int32_t value) {
    WriteCounter(_eat, value, 0, Constants::MAX_ADVENTURETOKEN_COUNT);
}

void ResourcesSaveData::SetEventMagicDice(std::int32_t value) {
    WriteCounter(_emd, value, 0, Constants::MAX_MAGICDICE_COUNT);
}

// The limits span the whole type, so nothing is cut and negative counts are kept.
void ResourcesSaveData::SetEventDiceCount(std::int32_t value) {
    WriteCounter(_edc, value, INT32_MIN, INT32_MAX);
}

// Continents count from 0. The range is checked before the index is cast to an unsigned type, so a
// negative number throws instead of turning into a huge index.
std::int32_t ResourcesSaveData::ContinentCoins(std::int32_t continent) const {
    if (continent < 0 || continent >= _coins->Count()) {
        throw Engine::OutOfRangeError("There is no continent " + std::to_string(continent) + ".");
    }
    return _coins->Items()[static_cast<std::size_t>(continent)]->Value();
}

// Gives plain numbers detached from the counters, so changing the result does not touch the
// record.
std::vector<std::int32_t> ResourcesSaveData::CoinsToList() const {
    std::vector<std::int32_t> coins;
    for (const Counter& continent : _coins->Items()) {
        coins.push_back(continent->Value());
    }
    return coins;
}

// Writes amounts by position, without clamping. A list that is too short is replaced by one of
// exactly the needed size; a longer one keeps its extra entries, so giving one amount to two
// continents changes only the first. An empty input leaves an existing list as it was.
void ResourcesSaveData::SetCoinsToList(const std::vector<std::int32_t>& coins) {
    if (!_coins || _coins->Items().size() < coins.size()) {
        std::vector<Counter> continents;
        for (std::size_t index = 0; index < coins.size(); ++index) {
            continents.push_back(NewCounter());
        }
        _coins = Engine::New<ListOf<Counter>>(std::move(continents));
    }
    for (std::size_t index = 0; index < coins.size(); ++index) {
        _coins->Items()[index]->SetValue(coins[index]);
    }
}

// Levels count from 1, so level 1 reads entry 0. Level 0 is turned away first because subtracting
// 1u from it would wrap to a huge index. A level past the end gives 0.
std::uint32_t ResourcesSaveData::GetSeasonalPassClaimedRewardsForLevel(std::uint16_t level) const {
    if (level == 0 || level > _spcr->Items().size()) {
        return 0;
    }
    return _spcr->Items()[level - 1u];
}

// Asking about a type that has no entry adds one with zero, so this read can change the record and
// cannot be const.
std::uint16_t ResourcesSaveData::GetChestCount(ChestType type) {
    auto& chests = _chest->Items();
    if (!chests.Contains(type)) {
        chests.Add(type, NewCounter());
    }
    return SaturatedCount(chests.At(type)->Value());
}

// Adds to the existing counter in place, or starts a new one at the count itself when the type has
// no entry yet.
void ResourcesSaveData::EarnChest(ChestType type, std::uint16_t count) {
    auto& chests = _chest->Items();
    if (Counter* holder = chests.Find(type)) {
        (*holder)->SetValue(SaturatingSum((*holder)->Value(), count));
        return;
    }
    chests.Add(type, NewCounter(count));
}

Engine::DateTime ResourcesSaveData::LastManaDate() const {
    return DateText::Read(_lmd);
}

// Takes local time, while the text is kept in UTC form.
void ResourcesSaveData::SetLastManaDate(Engine::DateTime local) {
    DateText::Write(_lmd, local);
}

Engine::DateTime ResourcesSaveData::LastDiceDate() const {
    return DateText::Read(_ldd);
}

void ResourcesSaveData::SetLastDiceDate(Engine::DateTime local) {
    DateText::Write(_ldd, local);
}

// Balances, coins and chests are plain integers here, where ResourcesSaveData holds counter
// objects.
ResourcesSaveDataWrapper::ResourcesSaveDataWrapper()
    : _coins(NewList<std::int32_t>()),
      _evtC(NewList<std::int32_t>()),
      _spcr(NewList<std::uint32_t>()),
      _chest(NewDictionary<std::int32_t, std::int32_t>()),
      _psd(NewList<Engine::Ref<PromoSetSaveData>>()),
      _qpp(NewList<std::optional<std::string>>()),
      _dds(Engine::New<DailyDealSetSaveData>()),
      _msl(NewList<Engine::Ref<MarketSkinSaveData>>()),
      _mssl(NewList<Engine::Ref<MarketSkinSaveData>>()),
      _dbd(Engine::New<DailyBundleSaveData>()) {}

// Delegates first so that the chest dictionary exists before the loop below fills it. The source
// cannot be const because GetChestCount is not.
ResourcesSaveDataWrapper::ResourcesSaveDataWrapper(ResourcesSaveData& resources) : ResourcesSaveDataWrapper() {
    _prem = resources.Premium();
    _luck = resources.LuckFactor();
    _mana = resources.Mana();
    _cDbl = resources.CoinDoubler();
    _evtT = resources.EventTickets();
    _pm = resources.PrestigeMedals();
    _aec = resources.ActiveEventCollectibles();
    _eat = resources.EventAdventureTokens();
    _emd = resources.EventMagicDice();
    _edc = resources.EventDiceCount();
    // Dates travel as raw text without being parsed, so unreadable text is carried along
    // unchanged.
    _lmd = resources._lmd;
    _ldd = resources._ldd;
    _lej = resources._lej;
    _sel = resources._sel;
    _ehtp = resources._ehtp;
    _ium = resources._ium;
    _rtu = resources._rtu;
    _umd = resources._umd;
    _coins = Engine::New<ListOf<std::int32_t>>(resources.CoinsToList());
    // The types come from the dictionary's own keys, so GetChestCount finds each one and adds no
    // entries during the loop. The counts arrive already limited to 0 through 65535.
    for (const ChestType type : resources._chest->Items().Keys()) {
        _chest->Items()[static_cast<std::int32_t>(type)] = resources.GetChestCount(type);
    }
    _qpp = Engine::New<ListOf<std::optional<std::string>>>(resources.QueuedPromoPacks());
    // From here on the links themselves are copied: a change made to these lists and records
    // through one side shows on the other. The queue above gets a list of its own instead.
    _spcr = resources._spcr;
    _psd = resources._psd;
    _dds = resources._dds;
    _msl = resources._msl;
    _mssl = resources._mssl;
    _dbd = resources._dbd;
}

// This record has its own field order, which differs from that of ResourcesSaveData. The two are
// matched by the conversion code and not by position, so a new field that should survive the round
// trip has to be added there as well.
void ResourcesSaveDataWrapper::Describe(RecordBuilder<ResourcesSaveDataWrapper>& type) {
    type.Name("FW2ResourcesSaveSafe")
        .Field<&ResourcesSaveDataWrapper::_coins>("_coins")
        .Field<&ResourcesSaveDataWrapper::_gold>("_gold")
        .Field<&ResourcesSaveDataWrapper::_prem>("_prem")
        .Field<&ResourcesSaveDataWrapper::_luck>("_luck")
        .Field<&ResourcesSaveDataWrapper::_mana>("_mana")
        .Field<&ResourcesSaveDataWrapper::_cDbl>("_cDbl")
        .Field<&ResourcesSaveDataWrapper::_pm>("_pm")
        .Field<&ResourcesSaveDataWrapper::_ehtp>("_ehtp")
        .Field<&ResourcesSaveDataWrapper::_sel>("_sel")
        .Field<&ResourcesSaveDataWrapper::_evtT>("_evtT")
        .Field<&ResourcesSaveDataWrapper::_aec>("_aec")
        .Field<&ResourcesSaveDataWrapper::_eat>("_eat")
        .Field<&ResourcesSaveDataWrapper::_emd>("_emd")
        .Field<&ResourcesSaveDataWrapper::_edc>("_edc")
        .Field<&ResourcesSaveDataWrapper::_lej>("_lej")
        .Field<&ResourcesSaveDataWrapper::_evtC>("_evtC")
        .Field<&ResourcesSaveDataWrapper::_spcr>("_spcr")
        .Field<&ResourcesSaveDataWrapper::_lmd>("_lmd")
        .Field<&ResourcesSaveDataWrapper::_ldd>("_ldd")
        .Field<&ResourcesSaveDataWrapper::_chest>("_chest")
        .Field<&ResourcesSaveDataWrapper::_psd>("_psd")
        .Field<&ResourcesSaveDataWrapper::_qpp>("_qpp")
        .Field<&ResourcesSaveDataWrapper::_dds>("_dds")
        .Field<&ResourcesSaveDataWrapper::_msl>("_msl")
        .Field<&ResourcesSaveDataWrapper::_mssl>("_mssl")
        .Field<&ResourcesSaveDataWrapper::_dbd>("_dbd")
        .Field<&ResourcesSaveDataWrapper::_ium>("_ium")
        .Field<&ResourcesSaveDataWrapper::_rtu>("_rtu")
        .Field<&ResourcesSaveDataWrapper::_umd>("_umd");
}

// Starts from a fresh record and sends the numbers through the setters, so stored values outside
// the limits are clamped: a premium of -20 ends as 0. It cannot be const, since it also fills
// absent lists in the wrapper itself.
Engine::Ref<ResourcesSaveData> ResourcesSaveDataWrapper::CreateResources() {
    auto resources = Engine::New<ResourcesSaveData>();
    resources->SetCoins(_gold);
    resources->SetPremium(_prem);
    resources->SetLuckFactor(_luck);
    resources->SetMana(_mana);
    resources->SetCoinDoubler(_cDbl);
    resources->_lmd = _lmd;
    resources->SetEventTickets(_evtT);
    resources->SetActiveEventCollectibles(_aec);
    resources->SetEventAdventureTokens(_eat);
    resources->SetEventMagicDice(_emd);
    resources->SetEventDiceCount(_edc);
    resources->_ldd = _ldd;
    resources->_ium = _ium;
    resources->_rtu = _rtu;
    resources->_umd = _umd;
    resources->_sel = _sel;
    resources->_lej = _lej;
    resources->_ehtp = _ehtp;
    resources->SetPrestigeMedals(_pm);
    // An absent list is passed as an empty one, which leaves the two zero continents made by the
    // constructor.
    resources->SetCoinsToList(_coins ? _coins->Items() : std::vector<std::int32_t>());
    CreateWhenAbsent(_chest);
    // The new record has no chests yet, so each EarnChest call sets an entry's starting count.
    // Saturating first keeps the narrowing to 16 bits from wrapping.
    for (const auto& [type, count] : _chest->Items()) {
        resources->EarnChest(static_cast<ChestType>(type), SaturatedCount(count));
    }
    // These must be filled before the links are handed over below, or an absent one would replace
    // the object the constructor had made.
    CreateWhenAbsent(_spcr);
    CreateWhenAbsent(_psd);
    CreateWhenAbsent(_qpp);
    CreateWhenAbsent(_dds);
    CreateWhenAbsent(_msl);
    CreateWhenAbsent(_mssl);
    CreateWhenAbsent(_dbd);
    resources->_spcr = _spcr;
    resources->_psd = _psd;
    resources->_qpp = _qpp;
    resources->_dds = _dds;
    resources->_msl = _msl;
    resources->_mssl = _mssl;
    resources->_dbd = _dbd;
    return resources;
}

} // namespace Quill::FW2::Legacy
