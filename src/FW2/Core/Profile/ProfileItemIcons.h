#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

class ProfileItemConfig;

/// How the profile's screens find the picture of an avatar or badge: the reward icon of the item's default skin, or
/// of its first skin when none is the default.
namespace ProfileItemIcons {

/// False for an item without skins, or whose skin has no reward icon.
bool TryGetIcon(const ProfileItemConfig& config, AssetReference& icon);
/// The same from the default skin only.
bool TryGetDefaultSkinIcon(const ProfileItemConfig& config, AssetReference& icon);
/// Makes the picture under `parent`, and has the copy released with its object. Empty when it did not load.
Task<Handle<SceneObject>> Instantiate(AssetReference icon, Handle<SceneObject> parent);

} // namespace ProfileItemIcons

} // namespace Quill::FW2
