#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// A building of a chapter, whose look the player can change.
class StructureConfig final : public NamedConfig,
                              public SkinnableMixIn<PurchasableSkinConfig<Constants::StructureAssetType>> {
public:
    static void Describe(TypeBuilder<StructureConfig>& type);

    std::string ToString() const override { return ListElementLabel(); }
};

using StructureConfigAsset = DataConfigAssetBase<StructureConfig>;

} // namespace Quill::FW2
