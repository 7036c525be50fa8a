/*
 * Groups the game-wide resources, held directly as definitions, with the catalogs, held in
 * wrappers that the getters open. Readiness is not stored: `IsInitialized` and `Initialize` both
 * go through `Members`, so what is initialised and what is asked cannot drift apart. Everything
 * else is plain access to authored data.
 */
#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Economy/Fwd.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>

namespace Quill::FW2 {

/// The resources and catalogs that belong to the whole game, as opposed to one chapter. Any of them may be absent.
class GameContentConfig : public DataConfigBase, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<GameContentConfig>& type);

    const std::string& Version() const { return _version; }

    // The five resources come back as references to the fields, valid only as long as this config
    // lives. Copy the `Ref` to keep a resource longer.
    const Ref<CoinDefinition>& UniversalCoin() const { return _universalCoin; }
    const Ref<GemDefinition>& UniversalGem() const { return _universalGem; }
    const Ref<ManaDefinition>& UniversalMana() const { return _universalMana; }
    const Ref<PatronTokenDefinition>& UniversalPatronToken() const { return _universalPatronToken; }
    const Ref<LuckFactorDefinition>& UniversalLuckFactor() const { return _universalLuckFactor; }

    // Catalogs come back as a `Ref` by value, unlike the resources above, because they are
    // unwrapped on the way out.
    Ref<PlayerAvatarCatalog> Avatars() const;
    Ref<PlayerTitleCatalog> Titles() const;
    Ref<PlayerBadgeCatalog> Badges() const;
    Ref<SeasonCatalog> Seasons() const;
    Ref<PatronCatalog> Patrons() const;
    Ref<WorkerCatalog> Workers() const;
    Ref<KeeperCatalog> Keepers() const;
    Ref<PestCatalog> Pests() const;
    Ref<PartyCatalog> Parties() const;
    Ref<EpicCatalog> Epics() const;
    Ref<LeaderboardCatalog> Leaderboards() const;
    Ref<ResourceCatalog> Resources() const;
    Ref<PowerUpCatalog> PowerUps() const;
    Ref<ResourcePackCatalog> ResourcePacks() const;
    Ref<RewardPackCatalog> RewardPacks() const;
    Ref<TutorialSequenceCatalog> ContextualTutorials() const;
    Ref<DialogueAssetCollectionCatalog> DialogueAssetCollections() const;
    Ref<TipCatalog> GlobalTips() const;
    // Not covered by `IsInitialized`, so check the link itself for null and for readiness.
    Ref<SettingsLinkConfig> SettingsLink() const;

    // The content is not counted: these are 0 whatever it holds.
    int TotalStarsAvailable() const { return 0; }
    // A zero here does not mean that there are no patrons; ask `Patrons` for the catalog instead.
    // The same goes for the other totals.
    int TotalPatronsAvailable() const { return 0; }
    int TotalWorkersAvailable() const { return 0; }
    int TotalKeepersAvailable() const { return 0; }
    int TotalQuestsAvailable() const { return 0; }
    int TotalUpgradesAvailable() const { return 0; }
    int TotalDecorationsAvailable() const { return 0; }
    int TotalCharactersAvailable() const { return 0; }

    // Asks every member again on each call, so a loop should not use it as a cheap flag.
    bool IsInitialized() const override { return AreInitialized(Members()); }
    // Has no guard against a second call: the list goes to the helper again each time.
    void Initialize() override { InitializePresent(Members()); }

private:
    /// Of the universal resources, only the coin is among them.
    InitializableList Members() const;

    std::string _version;
    // The only one of the five universal resources that this class initialises.
    Ref<CoinDefinition> _universalCoin;
    Ref<GemDefinition> _universalGem;
    Ref<ManaDefinition> _universalMana;
    Ref<PatronTokenDefinition> _universalPatronToken;
    Ref<LuckFactorDefinition> _universalLuckFactor;
    // The wrappers are opened through the getters, and `Members` uses those getters too, so there
    // is one place per catalog that decides what is handed out.
    DefinitionCatalogWrapper<PlayerAvatarCatalog> _avatars;
    DefinitionCatalogWrapper<PlayerTitleCatalog> _titles;
    DefinitionCatalogWrapper<PlayerBadgeCatalog> _badges;
    DefinitionCatalogWrapper<SeasonCatalog> _seasons;
    DefinitionCatalogWrapper<PatronCatalog> _patrons;
    DefinitionCatalogWrapper<WorkerCatalog> _workers;
    DefinitionCatalogWrapper<KeeperCatalog> _keepers;
    DefinitionCatalogWrapper<PestCatalog> _pests;
    DefinitionCatalogWrapper<PartyCatalog> _parties;
    DefinitionCatalogWrapper<EpicCatalog> _epics;
    DefinitionCatalogWrapper<LeaderboardCatalog> _leaderboards;
    DefinitionCatalogWrapper<ResourceCatalog> _resources;
    DefinitionCatalogWrapper<PowerUpCatalog> _powerUps;
    DefinitionCatalogWrapper<ResourcePackCatalog> _resourcePacks;
    DefinitionCatalogWrapper<RewardPackCatalog> _rewardPacks;
    DefinitionCatalogWrapper<TutorialSequenceCatalog> _contextualTutorials;
    DefinitionCatalogWrapper<DialogueAssetCollectionCatalog> _dialogueAssetCollections;
    DefinitionCatalogWrapper<TipCatalog> _globalTips;
    // In a `DataConfigWrapper`, since it is a single config with no catalog around it.
    DataConfigWrapper<SettingsLinkConfig> _settingsLink;
};

using GameContentConfigAsset = DataConfigAssetBase<GameContentConfig>;

} // namespace Quill::FW2
