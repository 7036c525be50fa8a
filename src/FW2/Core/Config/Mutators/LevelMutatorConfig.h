#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// A change to one play of a level. Its default skin's `Gameplay` asset is the object that makes the change.
class LevelMutatorConfig : public DataConfigBase,
                           public SkinnableMixIn<SkinConfig<Constants::LevelMutatorAssetType>>,
                           public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<LevelMutatorConfig>& type);

    std::string ListElementLabel() const override { return Key(); }
    std::string ToString() const override { return ListElementLabel(); }
};

using LevelMutatorConfigAsset = DataConfigAssetBase<LevelMutatorConfig>;

} // namespace Quill::FW2
