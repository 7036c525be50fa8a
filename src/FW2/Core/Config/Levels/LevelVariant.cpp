/*
 * Binds the settings for one play of a level and resolves the item and tool catalogs behind their
 * wrappers. Items can fall back to a catalog that the caller supplies, while tools come from the
 * variant alone.
 */
#include "FW2/Core/Config/Levels/LevelVariant.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Mutators/LevelMutatorDefinitionBase.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelVariant, DataConfigBase);

void LevelVariant::Describe(TypeBuilder<LevelVariant>& type) {
    // The rewards come from the mix-in, so it is described as a base ahead of the variant's own
    // fields.
    type.Base<RewardsMixIn>()
        .Field<&LevelVariant::_difficulty>("difficulty")
        .Field<&LevelVariant::_goal>("goal")
        .Field<&LevelVariant::_limit>("limit")
        .Field<&LevelVariant::_failFlags>("failFlags")
        .Field<&LevelVariant::_mutators>("mutators")
        .Field<&LevelVariant::_items>("items")
        .Field<&LevelVariant::_tools>("tools")
        .Field<&LevelVariant::_timeline>("timeline")
        .Field<&LevelVariant::_gameplayTutorial>("gameplayTutorial")
        .Field<&LevelVariant::_venueHubTutorial>("venueHubTutorial");
}

Ref<IItemCatalog> LevelVariant::Items() const {
    return _items.Catalog();
}

Ref<IItemCatalog> LevelVariant::ItemsOr(const Ref<IItemCatalog>& chapterItems) const {
    // The test is whether a catalog is present, not whether it has entries: a variant's own
    // catalog with nothing in it still replaces the chapter's.
    return Items() ? Items() : chapterItems;
}

Ref<ToolCatalog> LevelVariant::Tools() const {
    return _tools.Catalog();
}

std::string LevelVariant::ListElementLabel() const {
    // Joins the raw key and the name of its variant type: a key "k" whose type is named "N" gives
    // "[k] N".
    return "[" + Key() + "] " + Constants::LevelVariantType::VariantForKey(Key()).Name();
}

} // namespace Quill::FW2
