#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"

#include <string_view>

namespace Quill::FW2 {

/// The picture that stands for a chapter's appetizers, wherever they are counted or sold: the reward icon of the
/// default skin, or else of the first, of the chapter's resource of that key. False, and `icon` unset, for a key that
/// the chapter has no resource of, and for a resource without that picture.
bool TryGetAppetizerIcon(const Ref<IChapterConfig>& chapter, std::string_view appetizerKey, AssetReference& icon);

} // namespace Quill::FW2
