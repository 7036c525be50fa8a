#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneElement.h"

#include <type_traits>

namespace Quill::Trellis {

/// How a holder keeps a cell of type `T`: plain cells are owned by what holds them, while scene components and assets
/// are owned by the scene and the asset store.
template <class T>
using UICellLink =
    std::conditional_t<std::is_base_of_v<SceneElement, T> || std::is_base_of_v<Asset, T>, Handle<T>, Ref<T>>;

} // namespace Quill::Trellis
