/*
 * Picks the reward icon from an item's skin and makes a copy of it in the scene, released with its
 * object.
 */
#include "FW2/Core/Profile/ProfileItemIcons.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

namespace {

bool TryGetSkinIcon(const Ref<ISkinConfig>& skin, AssetReference& icon) {
    // IsSet comes last because an asset entry can be found and still refer to nothing.
    return skin && skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon) && icon.IsSet();
}

} // namespace

bool ProfileItemIcons::TryGetIcon(const ProfileItemConfig& config, AssetReference& icon) {
    return TryGetSkinIcon(config.GetDefaultOrFirstSkin(), icon);
}

bool ProfileItemIcons::TryGetDefaultSkinIcon(const ProfileItemConfig& config, AssetReference& icon) {
    return TryGetSkinIcon(config.GetDefaultSkin(), icon);
}

// Both parameters are taken by value, as a coroutine may outlive the caller's own variables.
Task<Handle<SceneObject>> ProfileItemIcons::Instantiate(AssetReference icon, Handle<SceneObject> parent) {
    const AssetOperationOf<SceneObject> loading = icon.InstantiateAsync({.parent = parent});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    co_return co_await loading;
}

} // namespace Quill::FW2
