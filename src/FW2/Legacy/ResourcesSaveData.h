#pragma once

#include "FW2/Legacy/Constants.h"
#include "FW2/Legacy/DailyDealSetSaveData.h"
#include "FW2/Legacy/EncryptedInt.h"
#include "FW2/Legacy/MarketSkinSaveData.h"

#include <vector>

namespace Quill::FW2::Legacy {

using Counter = Engine::Ref<EncryptedInt>;

/// The player's currencies, chests and market state. A counter written with its current number changes nothing;
/// any other number is clamped to the counter's range first.
class ResourcesSaveData final : public Record {
public:
    ResourcesSaveData();
    explicit ResourcesSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<ResourcesSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<ResourcesSaveData>(); }

    /// Leaves every counter, list and sub-record present, at least two continents, the old coin counter moved into
    /// the first continent, and both dates readable.
    void OnPostDeserialize() override;

    std::int32_t Coins() const { return _gold->Value(); }
    void SetCoins(std::int32_t value);
    std::int32_t CoinDoubler() const { return _cDbl->Value(); }
    void SetCoinDoubler(std::int32_t value);
    std::int32_t Premium() const { return _prem->Value(); }
    void SetPremium(std::int32_t value);
    std::int32_t LuckFactor() const { return _luck->Value(); }
    void SetLuckFactor(std::int32_t value);
    std::int32_t Mana() const { return _mana->Value(); }
    void SetMana(std::int32_t value);
    std::int32_t PrestigeMedals() const { return _pm->Value(); }
    void SetPrestigeMedals(std::int32_t value);
    std::int32_t EventTickets() const { return _evtT->Value(); }
    void SetEventTickets(std::int32_t value);
    std::int32_t ActiveEventCollectibles() const { return _aec->Value(); }
    void SetActiveEventCollectibles(std::int32_t value);
    std::int32_t GetEventCollectible() const { return ActiveEventCollectibles(); }
    std::int32_t EventAdventureTokens() const { return _eat->Value(); }
    void SetEventAdventureTokens(std::int32_t value);
    std::int32_t EventMagicDice() const { return _emd->Value(); }
    void SetEventMagicDice(std::int32_t value);
    std::int32_t EventDiceCount() const { return _edc->Value(); }
    void SetEventDiceCount(std::int32_t value);

    /// Throws `OutOfRangeError` for a continent outside the array.
    std::int32_t ContinentCoins(std::int32_t continent) const;
    std::int32_t DovidoviCoins() const { return ContinentCoins(0); }
    std::vector<std::int32_t> CoinsToList() const;
    /// Grows the array to the list's length when it is shorter; continents beyond the list keep their coins.
    void SetCoinsToList(const std::vector<std::int32_t>& coins);

    /// Pass levels count from 1; level 0 and levels beyond the list give 0.
    std::uint32_t GetSeasonalPassClaimedRewardsForLevel(std::uint16_t level) const;
    /// Enters an empty holder for a chest type without one. A count beyond 16 bits reads as 65535.
    std::uint16_t GetChestCount(ChestType type);
    void EarnChest(ChestType type, std::uint16_t count);

    const DictionaryRef<ChestType, Counter>& Chests() const { return _chest; }
    std::vector<std::optional<std::string>> QueuedPromoPacks() const { return _qpp->Items(); }
    void SetQPP(ListRef<std::optional<std::string>> value) { _qpp = std::move(value); }
    const ListRef<Engine::Ref<PromoSetSaveData>>& PromoDataList() const { return _psd; }
    void SetPromoDataList(ListRef<Engine::Ref<PromoSetSaveData>> value) { _psd = std::move(value); }
    const Engine::Ref<DailyDealSetSaveData>& DailyDealSet() const { return _dds; }
    void SetDailyDealSet(Engine::Ref<DailyDealSetSaveData> value) { _dds = std::move(value); }
    const ListRef<Engine::Ref<MarketSkinSaveData>>& MarketSkinList() const { return _msl; }
    void SetMarketSkinList(ListRef<Engine::Ref<MarketSkinSaveData>> value) { _msl = std::move(value); }
    const ListRef<Engine::Ref<MarketSkinSaveData>>& MarketShopSkinList() const { return _mssl; }
    void SetMarketShopSkinList(ListRef<Engine::Ref<MarketSkinSaveData>> value) { _mssl = std::move(value); }
    const Engine::Ref<DailyBundleSaveData>& DailyBundleData() const { return _dbd; }
    void SetDailyBundleData(Engine::Ref<DailyBundleSaveData> value) { _dbd = std::move(value); }
    const ListRef<std::uint32_t>& SeasonalPassClaimedRewards() const { return _spcr; }
    void SetSeasonalPassClaimedRewards(ListRef<std::uint32_t> value) { _spcr = std::move(value); }

    SeasonalEventType LastEventJoined() const { return _lej; }
    void SetLastEventJoined(SeasonalEventType value) { _lej = value; }
    SeasonalEventType LastEventLoginJoined() const { return _lelj; }
    void SetLastEventLoginJoined(SeasonalEventType value) { _lelj = value; }
    std::int32_t SeasonalEventLevel() const { return _sel; }
    void SetSeasonalEventLevel(std::int32_t value) { _sel = value; }
    std::int32_t EventHowToPlay() const { return _ehtp; }
    void SetEventHowToPlay(std::int32_t value) { _ehtp = value; }
    bool UnlimitedMana() const { return _ium; }
    void SetUnlimitedMana(bool value) { _ium = value; }
    std::int32_t RewardedTierForUnlimitedMana() const { return _rtu; }
    void SetRewardedTierForUnlimitedMana(std::int32_t value) { _rtu = value; }
    float UnlimitedManaDuration() const { return _umd; }
    void SetUnlimitedManaDuration(float value) { _umd = value; }
    float UMD() const { return _umd; }
    void SetUMD(float value) { _umd = value; }
    const std::optional<std::string>& LMD() const { return _lmd; }
    void SetLMD(std::optional<std::string> value) { _lmd = std::move(value); }
    const std::optional<std::string>& LDD() const { return _ldd; }
    void SetLDD(std::optional<std::string> value) { _ldd = std::move(value); }
    Engine::DateTime LastManaDate() const;
    void SetLastManaDate(Engine::DateTime local);
    Engine::DateTime LastDiceDate() const;
    void SetLastDiceDate(Engine::DateTime local);

private:
    friend class ResourcesSaveDataWrapper;

    static void WriteCounter(Counter& counter, std::int32_t value, std::int32_t min, std::int32_t max);

    ListRef<Counter> _coins;
    Counter _gold;
    Counter _cDbl;
    Counter _prem;
    Counter _luck;
    Counter _mana;
    Counter _pm;
    std::optional<std::string> _lmd;
    bool _ium = false;
    std::int32_t _rtu = 0;
    float _umd = 0.0f;
    Counter _evtT;
    Counter _aec;
    Counter _eat;
    Counter _emd;
    Counter _edc;
    std::optional<std::string> _ldd;
    SeasonalEventType _lej = SeasonalEventType::None;
    SeasonalEventType _lelj = SeasonalEventType::None;
    std::int32_t _sel = 0;
    std::int32_t _ehtp = 0;
    ListRef<std::int32_t> _evtC;
    ListRef<std::uint32_t> _spcr;
    ListRef<std::optional<std::string>> _qpp;
    DictionaryRef<ChestType, Counter> _chest;
    ListRef<Engine::Ref<PromoSetSaveData>> _psd;
    Engine::Ref<DailyDealSetSaveData> _dds;
    ListRef<Engine::Ref<MarketSkinSaveData>> _msl;
    ListRef<Engine::Ref<MarketSkinSaveData>> _mssl;
    Engine::Ref<DailyBundleSaveData> _dbd;
};

/// The resources as the backend's user data carries them: every counter a plain number, the chests keyed by the
/// chest type's number.
class ResourcesSaveDataWrapper final : public Record {
public:
    ResourcesSaveDataWrapper();
    explicit ResourcesSaveDataWrapper(ZeroedTag) {}
    explicit ResourcesSaveDataWrapper(ResourcesSaveData& resources);

    static void Describe(RecordBuilder<ResourcesSaveDataWrapper>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<ResourcesSaveDataWrapper>(); }

    /// A new resources record with the wrapper's numbers written through their clamps. It takes over the wrapper's
    /// lists and records; a wrapper without coins leaves the new record's two empty continents.
    Engine::Ref<ResourcesSaveData> CreateResources();

private:
    ListRef<std::int32_t> _coins;
    std::int32_t _gold = 0;
    std::int32_t _prem = 0;
    std::int32_t _luck = 0;
    std::int32_t _mana = 0;
    std::int32_t _cDbl = 0;
    std::int32_t _pm = 0;
    std::int32_t _ehtp = 0;
    std::int32_t _sel = 0;
    std::int32_t _evtT = 0;
    std::int32_t _aec = 0;
    std::int32_t _eat = 0;
    std::int32_t _emd = 0;
    std::int32_t _edc = 0;
    SeasonalEventType _lej = SeasonalEventType::None;
    ListRef<std::int32_t> _evtC;
    ListRef<std::uint32_t> _spcr;
    std::optional<std::string> _lmd;
    std::optional<std::string> _ldd;
    DictionaryRef<std::int32_t, std::int32_t> _chest;
    ListRef<Engine::Ref<PromoSetSaveData>> _psd;
    ListRef<std::optional<std::string>> _qpp;
    Engine::Ref<DailyDealSetSaveData> _dds;
    ListRef<Engine::Ref<MarketSkinSaveData>> _msl;
    ListRef<Engine::Ref<MarketSkinSaveData>> _mssl;
    Engine::Ref<DailyBundleSaveData> _dbd;
    bool _ium = false;
    std::int32_t _rtu = 0;
    float _umd = 0.0f;
};

} // namespace Quill::FW2::Legacy
