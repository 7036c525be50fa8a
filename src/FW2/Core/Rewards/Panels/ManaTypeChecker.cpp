/*
 * Decides which mana definition applies to a chapter and reports its kind: the global mana from
 * the game's content comes first, then the chapter's own.
 */
#include "FW2/Core/Rewards/Panels/ManaTypeChecker.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

const Ref<IGameConfig>& ManaTypeChecker::GameConfig() {
    return _session.GameConfig();
}

const Ref<IPlayerSaveData>& ManaTypeChecker::PlayerSaveData() {
    return _session.PlayerSaveData();
}

// Gives F2P with the global mana, PREMIUM with the chapter's, or Null with an empty `manaDef`. The
// chapter is read only when there is no global mana, and must not be null then.
ManaTypeChecker::ManaType ManaTypeChecker::CheckAndGetManaType(const Ref<IChapterDefinition>& chapterDefinition,
                                                               Ref<IManaDefinition>& manaDef) {
    manaDef = nullptr;
    const Ref<ResourceCatalog> content = GameConfig()->Content()->Resources();
    if (content && !content->IsInitialized()) {
        // The catalog is initialized on first use, before the lookup by key.
        content->Initialize();
    }
    Ref<IResourceDefinition> global;
    if (content && content->TryGetResource(GlobalManaKey, global)) {
        // An entry under the global key that is not mana is passed over, and the search goes on in
        // the chapter.
        if (const Ref<IManaDefinition> mana = global.As<IManaDefinition>()) {
            manaDef = mana;
            return ManaType::F2P;
        }
    }
    const Ref<ResourceCatalog> chapterResources = chapterDefinition->Config()->Resources();
    if (!chapterResources) {
        Log::Error(Format("chapter {0} resources does not have a set ResourceCatalogAsset!",
                          chapterDefinition->ChapterNumber()));
        return ManaType::Null;
    }
    // The first mana in the list wins, so with two of them the order in the catalog decides.
    for (const Ref<IResourceDefinition>& resource : chapterResources->Resources()) {
        if (const Ref<IManaDefinition> mana = resource.As<IManaDefinition>()) {
            manaDef = mana;
            return ManaType::PREMIUM;
        }
    }
    Log::Info("mana def is null");
    return ManaType::Null;
}

} // namespace Quill::FW2
