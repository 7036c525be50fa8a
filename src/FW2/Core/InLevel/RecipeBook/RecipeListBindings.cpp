/*
 * Resolves what a recipe book row shows for an item, a name and a loadable look, both through the
 * default skin of its ItemConfig. That lookup yields nothing for a null item or another kind of
 * config, so each caller brings its own fallback.
 */
#include "FW2/Core/InLevel/RecipeBook/RecipeListBindings.h"

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Log.h"
#include "FW2/Core/Items/Content/ItemConfig.h"

namespace Quill::FW2 {

namespace {

Ref<ISkinConfig> DefaultSkinOf(const Ref<IItemDefinition>& item) {
    const Ref<ItemConfig> config = item ? item->Config().As<ItemConfig>() : nullptr;
    return config ? config->GetDefaultSkin() : nullptr;
}

} // namespace

std::string RecipeListItemName(const Ref<IItemDefinition>& item) {
    const Ref<ISkinConfig> skin = DefaultSkinOf(item);
    const std::string name = skin ? skin->FullName().GetLocalizedString() : std::string();
    // A default skin whose localized name is empty falls back to the key too; without an item or
    // config the name stays empty.
    return name.empty() && item && item->Config() ? item->Config()->Key() : name;
}

Task<Handle<SceneObject>> RecipeListIngredientBinding::GetViewAssetIcon() {
    const Ref<ISkinConfig> skin = DefaultSkinOf(_itemDefinition);
    if (!skin) {
        co_return nullptr;
    }
    Log::Info("getting skin for key: " + skin->Key());
    AssetReference view;
    if (!skin->TryGetAssetForType(Constants::ItemAssetType::View, view)) {
        co_return nullptr;
    }
    co_return co_await view.LoadSeparatelyAsync<SceneObject>();
}

std::string RecipeListRecipeBinding::GetLocalizedRecipeName() const {
    // Without this check a result with another kind of config would show its raw key.
    if (!_resultItemDefinition || !_resultItemDefinition->Config().Is<ItemConfig>()) {
        return "no_item_config";
    }
    return RecipeListItemName(_resultItemDefinition);
}

} // namespace Quill::FW2
