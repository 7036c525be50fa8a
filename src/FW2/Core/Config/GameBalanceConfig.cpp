/*
 * Answers questions about the balance numbers from the authored lists. Rarities and patience
 * restorations are found through tables that the first look-up, or `Initialize`, builds and keeps;
 * combo bonuses and tips are found by position, and affinity rules by a scan for the greatest
 * weight. The economy and the offers to play on are separate configs, which this one unwraps,
 * initialises and asks whether they are ready.
 */
#include "FW2/Core/Config/GameBalanceConfig.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatienceRestoration.h"
#include "FW2/Core/Config/Patrons/PatronRarityConfig.h"
#include "FW2/Core/Config/PlayOn/PlayOnConfig.h"
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"

#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(GameBalanceConfig, DataConfigBase);
QUILL_REGISTER(GameBalanceConfigAsset, DataConfigAsset);

// Only authored fields are bound. The two look-up tables and the ready flag are left out, since
// they are worked out at run time.
void GameBalanceConfig::Describe(TypeBuilder<GameBalanceConfig>& type) {
    type.Field<&GameBalanceConfig::_version>("version")
        .Field<&GameBalanceConfig::_economy>("economy")
        .Field<&GameBalanceConfig::_playOn>("playOn")
        .Field<&GameBalanceConfig::_basePatronHearts>("basePatronHearts")
        .Field<&GameBalanceConfig::_basePatronGoldenHearts>("basePatronGoldenHearts")
        .Field<&GameBalanceConfig::_basePatienceRestorations>("basePatienceRestorations")
        .Field<&GameBalanceConfig::_baseComboCount>("baseComboCount")
        .Field<&GameBalanceConfig::_baseComboStartingEffect>("baseComboStartingEffect")
        .Field<&GameBalanceConfig::_baseComboDuration>("baseComboDuration")
        .Field<&GameBalanceConfig::_baseMaxComboDuration>("baseMaxComboDuration")
        .Field<&GameBalanceConfig::_baseComboBonuses>("baseComboBonuses")
        .Field<&GameBalanceConfig::_basePaymentTips>("basePaymentTips")
        .Field<&GameBalanceConfig::_patronRarities>("patronRarities")
        .Field<&GameBalanceConfig::_affinityRules>("affinityRules")
        .Field<&GameBalanceConfig::_duplicatePatronTokenReward>("duplicatePatronTokenReward");
}

Ref<GameEconomyConfig> GameBalanceConfig::Economy() const {
    return _economy.Config();
}

Ref<PlayOnConfig> GameBalanceConfig::PlayOn() const {
    return _playOn.Config();
}

// Unwraps the whole list into a new vector on every call, so a caller with several uses for it
// should keep the result.
std::vector<Ref<PatronRarityConfig>> GameBalanceConfig::PatronRarities() const {
    return Select(_patronRarities, [](const auto& wrapper) { return wrapper.Config(); });
}

bool GameBalanceConfig::TryGetPatronRarity(Constants::PatronRarity rarity,
                                           Ref<PatronRarityConfig>& patronRarity) const {
    return RaritiesByKind().TryGet(rarity, patronRarity);
}

// Gives a null `Ref` when no config has this rarity, so test it before use.
Ref<PatronRarityConfig> GameBalanceConfig::GetPatronRarity(Constants::PatronRarity rarity) const {
    return RaritiesByKind().GetOrDefault(rarity);
}

bool GameBalanceConfig::TryGetBasePatienceRestorationForTag(const Ref<ITag>& tag,
                                                            Ref<PatienceRestoration>& patienceRestoration) const {
    return RestorationsByTag().TryGet(tag, patienceRestoration);
}

Ref<PatienceRestoration> GameBalanceConfig::GetBasePatienceRestorationForTag(const Ref<ITag>& tag) const {
    return RestorationsByTag().GetOrDefault(tag);
}

// On a miss the caller's bonus is still overwritten, with a default one; only the returned flag
// tells a miss from an authored bonus that equals the default.
bool GameBalanceConfig::TryGetBaseComboBonusForComboTier(int tier, ComboBonus& comboBonus) const {
    const std::optional<ComboBonus> found = GetBaseComboBonusForComboTier(tier);
    comboBonus = found.value_or(ComboBonus());
    return found.has_value();
}

std::optional<ComboBonus> GameBalanceConfig::GetBaseComboBonusForComboTier(int tier) const {
    // The tier is the index itself: with three bonuses, tiers 0 to 2 have one and tier 3 has none.
    if (!HasIndex(_baseComboBonuses, tier)) {
        return std::nullopt;
    }
    return _baseComboBonuses[tier];
}

bool GameBalanceConfig::TryGetTipForHeartLevel(int heartLevel, PaymentTip& tip) const {
    const std::optional<PaymentTip> found = GetTipForHeartLevel(heartLevel);
    tip = found.value_or(PaymentTip());
    return found.has_value();
}

std::optional<PaymentTip> GameBalanceConfig::GetTipForHeartLevel(int heartLevel) const {
    // The upper bound is the count itself, because levels are one ahead of the indices. With three
    // tips, level 3 reads index 2, and level 4 gives nothing.
    if (heartLevel < 0 || heartLevel > Count(_basePaymentTips)) {
        return std::nullopt;
    }
    // No hearts is a valid level with a default tip, not a miss, so `TryGetTipForHeartLevel`
    // returns true for 0 even when the list is empty.
    return heartLevel == 0 ? PaymentTip() : _basePaymentTips[heartLevel - 1];
}

bool GameBalanceConfig::TryGetAffinityRuleForPatron(const Handle<IPatron>& patron,
                                                    Ref<AffinityRule>& affinityRule) const {
    // Clears whatever the caller passed in, because the return value is read from this same
    // variable.
    affinityRule = nullptr;
    int bestWeight = std::numeric_limits<int>::min();
    for (const Ref<AffinityRule>& rule : _affinityRules) {
        // Strictly greater keeps the earlier of two equals. Of applicable rules with weights 2, 5
        // and 5, the second replaces the first and the third leaves it in place.
        if (rule->AppliesTo(patron) && rule->Weight() > bestWeight) {
            affinityRule = rule;
            bestWeight = rule->Weight();
        }
    }
    return static_cast<bool>(affinityRule);
}

bool GameBalanceConfig::IsInitialized() const {
    // The flag is tested first, so before `Initialize` neither the economy nor the offers are
    // touched.
    return _isInitialized && Economy()->IsInitialized() && PlayOn()->IsInitialized();
}

// Both configs are used without a null test, so both must be present.
void GameBalanceConfig::Initialize() {
    Economy()->Initialize();
    PlayOn()->Initialize();
    // The results are dropped on purpose: the calls build the tables now, so that a duplicate
    // shows up here and not at some later look-up.
    RaritiesByKind();
    RestorationsByTag();
    // Comes last, so that an exception from any step above leaves the config not ready.
    _isInitialized = true;
}

const GameBalanceConfig::RarityTable& GameBalanceConfig::RaritiesByKind() const {
    if (!_runtimePatronRarities) {
        RarityTable table;
        for (const Ref<PatronRarityConfig>& rarity : PatronRarities()) {
            table.Add(rarity->Rarity(), rarity);
        }
        // Stored only once complete. If `Add` throws for a duplicate, the member stays empty, and
        // the next call tries again and fails in the same way.
        _runtimePatronRarities = std::move(table);
    }
    return *_runtimePatronRarities;
}

const GameBalanceConfig::RestorationTable& GameBalanceConfig::RestorationsByTag() const {
    if (!_runtimePatienceRestorations) {
        RestorationTable table;
        for (const Ref<PatienceRestoration>& restoration : _basePatienceRestorations) {
            // A restoration is entered once for each of its tags: one with two tags and one with a
            // single tag make three entries. One without tags cannot be found through the table.
            for (const Ref<ITag>& tag : restoration->Tags()) {
                table.Add(tag, restoration);
            }
        }
        _runtimePatienceRestorations = std::move(table);
    }
    return *_runtimePatienceRestorations;
}

} // namespace Quill::FW2
