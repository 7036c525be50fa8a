/*
 * Gives access to the catalogs of the whole game and gathers the members that take part in
 * initialisation. Each getter unwraps its wrapper and returns the catalog, and `Members` puts the
 * coin and all the catalogs into one list, which both `Initialize` and `IsInitialized` in the
 * header work from. A new catalog therefore needs a field, a line in `Describe`, a getter and an
 * entry in `Members`. The many includes are needed here because the header knows these classes
 * only by name.
 */
#include "FW2/Core/Config/GameContentConfig.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Dialogue/DialogueAssetCollection.h"
#include "FW2/Core/Config/Keepers/KeeperCatalog.h"
#include "FW2/Core/Config/Parties/PartyCatalog.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/PowerUps/PowerUpCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Profile/LeaderboardCatalog.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Profile/SettingsLinkConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tips/TipConfig.h"

namespace Quill::FW2 {

// The config and its asset wrapper are two types with different bases, so each is registered by
// itself.
QUILL_REGISTER(GameContentConfig, DataConfigBase);
QUILL_REGISTER(GameContentConfigAsset, DataConfigAsset);

// Binds every field of the class, including those that `Members` leaves out. Being bound here does
// not make a field part of initialisation.
void GameContentConfig::Describe(TypeBuilder<GameContentConfig>& type) {
    type.Field<&GameContentConfig::_version>("version")
        .Field<&GameContentConfig::_universalCoin>("universalCoin")
        .Field<&GameContentConfig::_universalGem>("universalGem")
        .Field<&GameContentConfig::_universalMana>("universalMana")
        .Field<&GameContentConfig::_universalPatronToken>("universalPatronToken")
        .Field<&GameContentConfig::_universalLuckFactor>("universalLuckFactor")
        .Field<&GameContentConfig::_avatars>("avatars")
        .Field<&GameContentConfig::_titles>("titles")
        .Field<&GameContentConfig::_badges>("badges")
        .Field<&GameContentConfig::_seasons>("seasons")
        .Field<&GameContentConfig::_patrons>("patrons")
        .Field<&GameContentConfig::_workers>("workers")
        .Field<&GameContentConfig::_keepers>("keepers")
        .Field<&GameContentConfig::_pests>("pests")
        .Field<&GameContentConfig::_parties>("parties")
        .Field<&GameContentConfig::_epics>("epics")
        .Field<&GameContentConfig::_leaderboards>("leaderboards")
        .Field<&GameContentConfig::_resources>("resources")
        .Field<&GameContentConfig::_powerUps>("powerUps")
        .Field<&GameContentConfig::_resourcePacks>("resourcePacks")
        .Field<&GameContentConfig::_rewardPacks>("rewardPacks")
        .Field<&GameContentConfig::_contextualTutorials>("contextualTutorials")
        .Field<&GameContentConfig::_dialogueAssetCollections>("dialogueAssetCollections")
        .Field<&GameContentConfig::_globalTips>("globalTips")
        .Field<&GameContentConfig::_settingsLink>("settingsLink");
}

// This getter and those below hand on what the wrapper holds. A catalog that was not authored
// comes back null, so callers test the result before they use it.
Ref<PlayerAvatarCatalog> GameContentConfig::Avatars() const {
    return _avatars.Catalog();
}

Ref<PlayerTitleCatalog> GameContentConfig::Titles() const {
    return _titles.Catalog();
}

Ref<PlayerBadgeCatalog> GameContentConfig::Badges() const {
    return _badges.Catalog();
}

Ref<SeasonCatalog> GameContentConfig::Seasons() const {
    return _seasons.Catalog();
}

Ref<PatronCatalog> GameContentConfig::Patrons() const {
    return _patrons.Catalog();
}

Ref<WorkerCatalog> GameContentConfig::Workers() const {
    return _workers.Catalog();
}

Ref<KeeperCatalog> GameContentConfig::Keepers() const {
    return _keepers.Catalog();
}

Ref<PestCatalog> GameContentConfig::Pests() const {
    return _pests.Catalog();
}

Ref<PartyCatalog> GameContentConfig::Parties() const {
    return _parties.Catalog();
}

Ref<EpicCatalog> GameContentConfig::Epics() const {
    return _epics.Catalog();
}

Ref<LeaderboardCatalog> GameContentConfig::Leaderboards() const {
    return _leaderboards.Catalog();
}

Ref<ResourceCatalog> GameContentConfig::Resources() const {
    return _resources.Catalog();
}

Ref<PowerUpCatalog> GameContentConfig::PowerUps() const {
    return _powerUps.Catalog();
}

Ref<ResourcePackCatalog> GameContentConfig::ResourcePacks() const {
    return _resourcePacks.Catalog();
}

Ref<RewardPackCatalog> GameContentConfig::RewardPacks() const {
    return _rewardPacks.Catalog();
}

// Holds the tutorials of the game as a whole; any that belong to a chapter are not reached from
// here.
Ref<TutorialSequenceCatalog> GameContentConfig::ContextualTutorials() const {
    return _contextualTutorials.Catalog();
}

Ref<DialogueAssetCollectionCatalog> GameContentConfig::DialogueAssetCollections() const {
    return _dialogueAssetCollections.Catalog();
}

Ref<TipCatalog> GameContentConfig::GlobalTips() const {
    return _globalTips.Catalog();
}

// The one getter that unwraps a config and not a catalog. It is also absent from `Members`, so
// this class neither initialises the link nor waits for it.
Ref<SettingsLinkConfig> GameContentConfig::SettingsLink() const {
    return _settingsLink.Config();
}

// Builds a new list on each call, with null entries for whatever is absent; that is why the header
// hands it to helpers and does not loop over it directly. The entries share one element type, and
// turning a catalog into it takes the full class, so this body cannot move to the header. The
// order here is its own and differs from that in `Describe`: seasons, for example, come before
// avatars.
InitializableList GameContentConfig::Members() const {
    // The gem, the mana, the patron token and the luck factor are not listed, so a true
    // `IsInitialized` says nothing about them.
    return {_universalCoin,
            Seasons(),
            Avatars(),
            Titles(),
            Badges(),
            Parties(),
            Patrons(),
            Workers(),
            Keepers(),
            Pests(),
            Epics(),
            Leaderboards(),
            Resources(),
            PowerUps(),
            ResourcePacks(),
            RewardPacks(),
            ContextualTutorials(),
            DialogueAssetCollections(),
            GlobalTips()};
}

} // namespace Quill::FW2
