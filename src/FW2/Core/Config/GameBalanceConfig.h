/*
 * Keeps the authored numbers apart from the two tables derived from them. The getters hand out the
 * numbers as they stand, while the look-ups come in pairs: a `TryGet` form that returns a flag and
 * fills an argument, and a `Get` form that returns the value, or a null or empty result on a miss.
 * The tables are mutable so that const look-ups can build them on demand; after `Initialize` those
 * look-ups only read them.
 */
#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Config/Affinity.h"
#include "FW2/Core/Config/ComboBonus.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Data/Tags/Tag.h"
#include "FW2/Core/Economy/PaymentTip.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

// Config/Fwd.h does not list this class, so it is declared here; the .cpp includes its full header
// to read the tags.
class PatienceRestoration;

/// The numbers that every level plays by, with the economy and the offers to play on. A look-up that misses gives
/// nothing, and none needs `Initialize` first.
class GameBalanceConfig : public DataConfigBase, public IHasEconomy, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<GameBalanceConfig>& type);

    const std::string& Version() const { return _version; }
    Ref<GameEconomyConfig> Economy() const override;
    Ref<PlayOnConfig> PlayOn() const;

    std::vector<Ref<PatronRarityConfig>> PatronRarities() const;
    bool TryGetPatronRarity(Constants::PatronRarity rarity, Ref<PatronRarityConfig>& patronRarity) const;
    // Null on a miss, as with `GetBasePatienceRestorationForTag`.
    Ref<PatronRarityConfig> GetPatronRarity(Constants::PatronRarity rarity) const;

    int BasePatronHearts() const { return _basePatronHearts; }
    int BasePatronGoldenHearts() const { return _basePatronGoldenHearts; }

    const std::vector<Ref<PatienceRestoration>>& BasePatienceRestorations() const { return _basePatienceRestorations; }
    bool TryGetBasePatienceRestorationForTag(const Ref<ITag>& tag, Ref<PatienceRestoration>& patienceRestoration) const;
    Ref<PatienceRestoration> GetBasePatienceRestorationForTag(const Ref<ITag>& tag) const;

    int BaseComboCount() const { return _baseComboCount; }
    int BaseComboStartingEffect() const { return _baseComboStartingEffect; }
    float BaseComboDuration() const { return _baseComboDuration; }
    float BaseMaxComboDuration() const { return _baseMaxComboDuration; }
    /// Tiers count from 0.
    bool TryGetBaseComboBonusForComboTier(int tier, ComboBonus& comboBonus) const;
    // Empty for a tier without a bonus, negative ones included.
    std::optional<ComboBonus> GetBaseComboBonusForComboTier(int tier) const;

    /// The first is for one heart; for none, the tip is always zero.
    const std::vector<PaymentTip>& Tips() const { return _basePaymentTips; }
    bool TryGetTipForHeartLevel(int heartLevel, PaymentTip& tip) const;
    // Empty for a negative level or one above the number of tips; it does not fall back to the
    // highest tip.
    std::optional<PaymentTip> GetTipForHeartLevel(int heartLevel) const;

    // In authored order, which decides between rules of equal weight.
    const std::vector<Ref<AffinityRule>>& AffinityRules() const { return _affinityRules; }
    /// The heaviest rule that applies; of equals, the first.
    bool TryGetAffinityRuleForPatron(const Handle<IPatron>& patron, Ref<AffinityRule>& affinityRule) const;

    const Ref<FriendshipTokenDefinition>& DuplicatePatronTokenReward() const { return _duplicatePatronTokenReward; }

    bool IsInitialized() const override;
    /// Throws `ArgumentError` for a rarity or a restoration's tag that occurs twice.
    void Initialize() override;

private:
    using RarityTable = OrderedMap<Constants::PatronRarity, Ref<PatronRarityConfig>>;
    using RestorationTable = OrderedMap<Ref<ITag>, Ref<PatienceRestoration>>;

    // Each is built on first use.
    const RarityTable& RaritiesByKind() const;
    // A tag may belong to one restoration only, or building the table throws.
    const RestorationTable& RestorationsByTag() const;

    std::string _version;
    // Required, like `_playOn`: `Initialize` calls both without a null test.
    DataConfigWrapper<GameEconomyConfig> _economy;
    DataConfigWrapper<PlayOnConfig> _playOn;
    int _basePatronHearts = 0;
    int _basePatronGoldenHearts = 0;
    std::vector<Ref<PatienceRestoration>> _basePatienceRestorations;
    int _baseComboCount = 0;
    int _baseComboStartingEffect = 0;
    float _baseComboDuration = 0.0f;
    float _baseMaxComboDuration = 0.0f;
    // Indexed by combo tier, from 0. Reordering the list moves bonuses to other tiers.
    std::vector<ComboBonus> _baseComboBonuses;
    // Indexed by heart level less one: two hearts read index 1.
    std::vector<PaymentTip> _basePaymentTips;
    std::vector<DataConfigWrapper<PatronRarityConfig>> _patronRarities;
    std::vector<Ref<AffinityRule>> _affinityRules;
    Ref<FriendshipTokenDefinition> _duplicatePatronTokenReward;

    // An empty optional means not built yet, which differs from a built table without entries; a
    // config with no rarities is therefore not rebuilt at every look-up. Once built, neither table
    // follows later changes to its list.
    mutable std::optional<RarityTable> _runtimePatronRarities;
    mutable std::optional<RestorationTable> _runtimePatienceRestorations;
    // Set only by `Initialize`. Look-ups may build both tables and still leave it false.
    bool _isInitialized = false;
};

using GameBalanceConfigAsset = DataConfigAssetBase<GameBalanceConfig>;

} // namespace Quill::FW2
