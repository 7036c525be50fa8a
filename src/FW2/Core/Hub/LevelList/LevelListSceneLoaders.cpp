/*
 * Gives the upgrade shop's loader its season and chapter, taken from the venue hub when that is
 * the host and from the level list otherwise. A later venue change goes through the same method
 * and replaces the options.
 */
#include "FW2/Core/Hub/LevelList/LevelListSceneLoaders.h"

#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(SummonWorkerSceneLoader, LevelListChapterSceneLoader<SummonWorkerSceneOptions>);
QUILL_REGISTER(UpgradeShopSceneLoader, LevelListChapterSceneLoader<ShopUpgradeUISceneOptions>);

void UpgradeShopSceneLoader::Describe(TypeBuilder<UpgradeShopSceneLoader>& type) {
    type.Method<&UpgradeShopSceneLoader::OnVenueChange>("OnVenueChange");
}

void UpgradeShopSceneLoader::OnVenueChange(const Ref<ISeasonDefinition>& season,
                                           const Ref<IChapterDefinition>& chapter) {
    SetOptions(New<ShopUpgradeUISceneOptions>(season, chapter));
}

void UpgradeShopSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    // The hub is tried first; for another host the base class takes over and reads the options of
    // a level list.
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        OnVenueChange(hub->Season(), hub->Chapter());
        return;
    }
    LevelListChapterSceneLoader::OnHostInitialized(host);
}

} // namespace Quill::FW2
