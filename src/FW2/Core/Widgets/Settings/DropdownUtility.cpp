/*
 * Turns the configuration's catalogs into lists of labels and values by walking down from the
 * loaded game configuration to seasons, chapters, levels and variants, or across to patrons,
 * workers, avatars and shop listings. The functions that take keys or nothing begin at the
 * session's configuration on each call, while those that take a definition read only from it.
 * Nothing is kept between calls, so a list reflects the catalogs as they stood when it was built.
 * The private helpers do the shared lookups and pass null upward, which the public functions turn
 * into a list without catalog entries.
 */
#include "FW2/Core/Widgets/Settings/DropdownUtility.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingSection.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"

namespace Quill::FW2::DropdownUtility {

namespace {

// Gives null when the session hands over no configuration, and also when a configuration has no
// content, so callers need a single test for both.
Ref<GameContentConfig> Content() {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    return gameConfig ? gameConfig->Content() : nullptr;
}

Ref<SeasonCatalog> Seasons() {
    const Ref<GameContentConfig> content = Content();
    return content ? content->Seasons() : nullptr;
}

// The catalog is tested before it is searched, and `season` is returned only after a successful
// search. An unknown key and a missing catalog therefore look the same to the caller.
Ref<SeasonDefinition> FindSeason(const std::string& seasonKey) {
    Ref<SeasonDefinition> season;
    const Ref<SeasonCatalog> seasons = Seasons();
    return seasons && seasons->TryGetSeason(seasonKey, season) ? season : nullptr;
}

// A chapter is searched for only inside the season named, so both keys must match. An unknown
// season stops the expression before its config is touched.
Ref<ChapterDefinition> FindChapter(const std::string& seasonKey, const std::string& chapterKey) {
    const Ref<SeasonDefinition> season = FindSeason(seasonKey);
    Ref<ChapterDefinition> chapter;
    return season && season->Config()->TryGetChapter(chapterKey, chapter) ? chapter : nullptr;
}

// Appends instead of returning a new list, so that a caller can gather several catalogs into one,
// as the chapter list without a season does.
template <class Definition>
void AddKeys(DropdownList<std::string>& list, const std::vector<Ref<Definition>>& definitions) {
    for (const Ref<Definition>& definition : definitions) {
        list.push_back({ListElementLabelOf(definition), definition->Key()});
    }
}

// Like AddKeys, but the value is the definition itself, so whoever picks an entry needs no second
// lookup by key.
template <class Definition>
DropdownList<Ref<Definition>> ListOf(const std::vector<Ref<Definition>>& definitions) {
    DropdownList<Ref<Definition>> list;
    for (const Ref<Definition>& definition : definitions) {
        list.push_back({ListElementLabelOf(definition), definition});
    }
    return list;
}

// Null is accepted and gives an empty list, which lets the callers pass the result of their config
// conversion on without testing it.
DropdownList<std::string> SkinKeys(const Ref<ISkinnableConfig>& skinnable) {
    DropdownList<std::string> list;
    if (!skinnable) {
        return list;
    }
    for (const auto& skin : skinnable->Skins()) {
        list.push_back({ListElementLabelOf(skin), skin->Key()});
    }
    return list;
}

// Walks the section tree depth first, and a null catalog ends a branch. Sections A and C, where A
// lists a1 and a2 and holds a section B with b1, and C lists c1, give a1, a2, b1, c1. `shop` is
// used untested, so the caller must make sure that it is not null.
void AddAddresses(DropdownList<std::string>& list, const Ref<GameShopConfig>& shop,
                  const Ref<StoreListingSectionCatalog>& sections) {
    if (!sections) {
        return;
    }
    for (const Ref<StoreListingSectionDefinition>& section : sections->Sections()) {
        if (const Ref<StoreListingCatalog> listings = section->Config()->StoreListings()) {
            for (const Ref<IStoreListingDefinition>& listing : listings->StoreListings()) {
                std::string address;
                // A listing without an address is left out, since the address serves as both label
                // and value.
                if (shop->TryGetAddress(listing, address)) {
                    list.push_back({address, address});
                }
            }
        }
        // Stands outside the test for listings, so a section that has none of its own still has
        // its inner sections visited.
        AddAddresses(list, shop, section->Config()->SubSections());
    }
}

} // namespace

DropdownList<std::string> GetSeasonsDropdownList() {
    DropdownList<std::string> list;
    if (const Ref<SeasonCatalog> seasons = Seasons()) {
        AddKeys(list, seasons->Seasons());
    }
    return list;
}

// Joins the chapters of all seasons, season by season. The value is the chapter's key alone, so an
// entry does not tell which season it came from, and equal keys in two seasons stay two entries.
DropdownList<std::string> GetChaptersDropdownList() {
    DropdownList<std::string> list;
    if (const Ref<SeasonCatalog> seasons = Seasons()) {
        for (const Ref<SeasonDefinition>& season : seasons->Seasons()) {
            AddKeys(list, season->Config()->Chapters()->Chapters());
        }
    }
    return list;
}

DropdownList<std::string> GetChaptersDropdownList(const std::string& seasonKey) {
    DropdownList<std::string> list;
    if (const Ref<SeasonDefinition> season = FindSeason(seasonKey)) {
        AddKeys(list, season->Config()->Chapters()->Chapters());
    }
    return list;
}

DropdownList<std::string> GetLevelsDropdownList(const std::string& seasonKey, const std::string& chapterKey) {
    DropdownList<std::string> list;
    const Ref<ChapterDefinition> chapter = FindChapter(seasonKey, chapterKey);
    // A chapter may come without a level catalog, which counts as having no levels.
    if (chapter && chapter->Config()->Levels()) {
        AddKeys(list, chapter->Config()->Levels()->Levels());
    }
    return list;
}

DropdownList<std::string> GetLevelVariantsDropdownList(const std::string& seasonKey, const std::string& chapterKey,
                                                       const std::string& levelKey) {
    DropdownList<std::string> list;
    const Ref<ChapterDefinition> chapter = FindChapter(seasonKey, chapterKey);
    Ref<LevelDefinition> level;
    // The order of these tests matters: each one guards the pointer that the next one follows, and
    // `level` may be used only once the last has succeeded.
    if (!chapter || !chapter->Config()->Levels() || !chapter->Config()->Levels()->TryGetDefinition(levelKey, level)) {
        return list;
    }
    for (const Ref<LevelVariant>& variant : level->Config()->Variants()) {
        list.push_back({ListElementLabelOf(variant), variant->Key()});
    }
    return list;
}

DropdownList<Ref<SeasonDefinition>> GetSeasonDefinitionsDropdownList() {
    const Ref<SeasonCatalog> seasons = Seasons();
    // The empty list is spelled out with its type because both arms of the conditional must agree
    // on one.
    return seasons ? ListOf(seasons->Seasons()) : DropdownList<Ref<SeasonDefinition>>();
}

DropdownList<Ref<ChapterDefinition>> GetChapterDefinitionsDropdownList(const Ref<SeasonDefinition>& season) {
    return season ? ListOf(season->Config()->Chapters()->Chapters()) : DropdownList<Ref<ChapterDefinition>>();
}

DropdownList<Ref<LevelDefinition>> GetLevelDefinitionDropdownList(const Ref<ChapterDefinition>& chapter) {
    if (!chapter || !chapter->Config()->Levels()) {
        return {};
    }
    return ListOf(chapter->Config()->Levels()->Levels());
}

DropdownList<Ref<LevelVariant>> GetILevelVariantsDropdownList(const Ref<LevelDefinition>& level) {
    return level ? ListOf(level->Config()->Variants()) : DropdownList<Ref<LevelVariant>>();
}

// The first entry is in place before the configuration is looked up, so it is offered even when no
// seasons can be found. Items follow by season and chapter, and one that occurs in several
// chapters is listed once for each.
DropdownList<std::string> GetAllItemsDropdownList() {
    DropdownList<std::string> list{{"Any", ""}};
    const Ref<SeasonCatalog> seasons = Seasons();
    if (!seasons) {
        return list;
    }
    for (const Ref<SeasonDefinition>& season : seasons->Seasons()) {
        for (const Ref<ChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
            if (const Ref<IItemCatalog> items = chapter->Config()->Items()) {
                for (const Ref<IItemDefinition>& item : items->Items()) {
                    list.push_back({item->Key(), item->Key()});
                }
            }
        }
    }
    return list;
}

DropdownList<std::string> GetPatronKeysDropdownList() {
    DropdownList<std::string> list;
    const Ref<GameContentConfig> content = Content();
    if (!content || !content->Patrons()) {
        return list;
    }
    for (const Ref<PatronDefinition>& patron : content->Patrons()->Patrons()) {
        // The label is made from the patron's config, but the value is the key of its definition,
        // which is what the skin list below searches by.
        list.push_back({ListElementLabelOf(patron->Config()), patron->Key()});
    }
    return list;
}

DropdownList<std::string> GetPatronSkinKeysDropdownList(const std::string& patronKey) {
    const Ref<GameContentConfig> content = Content();
    Ref<PatronDefinition> patron;
    if (!content || !content->Patrons() || !content->Patrons()->TryGetPatron(patronKey, patron)) {
        return {};
    }
    // The skins belong to the config, not the definition, so the untyped config is first converted
    // to the type that SkinKeys can read them from.
    return SkinKeys(patron->UntypedConfig().As<PatronConfig>());
}

DropdownList<std::string> GetWorkerKeysDropdownList() {
    DropdownList<std::string> list;
    const Ref<GameContentConfig> content = Content();
    if (!content || !content->Workers()) {
        return list;
    }
    for (const Ref<IWorkerDefinition>& worker : content->Workers()->Workers()) {
        list.push_back({ListElementLabelOf(worker->Config()), worker->Key()});
    }
    return list;
}

// Follows the same path as the patron skins, through the worker catalog: find the definition by
// key, convert its config, then list the skins.
DropdownList<std::string> GetWorkerSkinKeysDropdownList(const std::string& workerKey) {
    const Ref<GameContentConfig> content = Content();
    Ref<IWorkerDefinition> worker;
    if (!content || !content->Workers() || !content->Workers()->TryGetWorker(workerKey, worker)) {
        return {};
    }
    return SkinKeys(worker->UntypedConfig().As<WorkerConfig>());
}

DropdownList<std::string> GetAvatarKeysDropdownList() {
    DropdownList<std::string> list;
    const Ref<GameContentConfig> content = Content();
    if (!content || !content->Avatars()) {
        return list;
    }
    for (const Ref<PlayerAvatarDefinition>& avatar : content->Avatars()->Avatars()) {
        list.push_back({ListElementLabelOf(avatar->Config()), avatar->Key()});
    }
    return list;
}

// Starts from the game configuration and not from Content(), because the shop hangs directly off
// it. The shop is tested here since AddAddresses relies on it.
DropdownList<std::string> GetStoreListingAddressDropdownList() {
    DropdownList<std::string> list;
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const Ref<GameShopConfig> shop = gameConfig ? gameConfig->Shop() : nullptr;
    if (shop) {
        AddAddresses(list, shop, shop->StoreListingSections());
    }
    return list;
}

} // namespace Quill::FW2::DropdownUtility
