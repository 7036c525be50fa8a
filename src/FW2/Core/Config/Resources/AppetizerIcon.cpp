/*
 * Finds an appetizer's icon by going from chapter to resource, config, skin and reward icon, and
 * stops at the first step that is missing.
 */
#include "FW2/Core/Config/Resources/AppetizerIcon.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"

namespace Quill::FW2 {

bool TryGetAppetizerIcon(const Ref<IChapterConfig>& chapter, std::string_view appetizerKey, AssetReference& icon) {
    // Cleared first, so that an early return does not leave the caller's old icon in place.
    icon = {};
    Ref<IResourceDefinition> resource;
    if (!chapter || !chapter->Resources() || !chapter->Resources()->TryGetResource(appetizerKey, resource)) {
        return false;
    }
    const Ref<ResourceConfig> config = resource->Config().As<ResourceConfig>();
    if (!config) {
        return false;
    }
    const Ref<ISkinConfig> skin = config->GetDefaultOrFirstSkin();
    if (!skin) {
        // Only a missing skin is logged; the other misses return false quietly.
        Log::Error("appetizer first skin ref is null");
        return false;
    }
    return skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon) && icon.IsSet();
}

} // namespace Quill::FW2
