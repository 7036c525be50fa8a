#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Packs/BundledContent.h"
#include "FW2/Core/Economy/Packs/PackedContent.h"

namespace Quill::FW2 {

// A patron as the content of a variety pack or of a bundle, in one of its skins.

class PackedPatronConfig final : public SkinnablePackedContentConfig<PatronConfig, Constants::PatronAssetType> {};
class BundledPatronConfig final : public SkinnableBundledContentConfig<PatronConfig, Constants::PatronAssetType> {};

} // namespace Quill::FW2
