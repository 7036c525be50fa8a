/*
 * Decides on the first frame whether this look suits the tool named by its key in the last visited
 * chapter. A worn skin with the same key is tried first, then the tool's level, and a match on
 * either loads the asset.
 */
#include "FW2/Core/Items/Views/ItemSkinLoader.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemSkinLoader, BaseBehaviour);

void ItemSkinLoader::Describe(TypeBuilder<ItemSkinLoader>& type) {
    type.Field<&ItemSkinLoader::_skinKey>("skinKey")
        .Field<&ItemSkinLoader::_level>("level")
        .Field<&ItemSkinLoader::_toolKey>("toolKey")
        .Field<&ItemSkinLoader::_loader>("loader");
}

Task<> ItemSkinLoader::LoadMatchingVariant() {
    Ref<IChapterSaveData> chapter;
    Ref<IToolSaveData> tool;
    if (GameSessionUtility::GetLastVisitedChapterData(chapter) && chapter->TryGetTool(_toolKey, tool)) {
        Ref<ToolSkinData> equipped;
        if (tool->TryGetEquippedSkin(equipped) && equipped->Key() == _skinKey) {
            co_await Load();
            co_return;
        }
        // Compares plain numbers, so the enum's values must stay equal to the tool levels they
        // stand for; renumbering them would change which look loads.
        if (static_cast<int>(_level) == tool->Level()) {
            co_await Load();
            co_return;
        }
        GetObject()->SetActive(false);
    }
    if (_level == Constants::ToolAssetLevelType::Level1) {
        co_await Load();
    } else {
        GetObject()->SetActive(false);
    }
}

Task<> ItemSkinLoader::Load() {
    if (_loader) {
        co_await _loader->LoadAssetAsync();
    }
}

} // namespace Quill::FW2
