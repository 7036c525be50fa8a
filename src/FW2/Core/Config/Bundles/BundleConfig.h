#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Core/Economy/Packs/BundledContent.h"

#include <vector>

namespace Quill::FW2 {

/// Several things that one store listing sells together.
class BundleConfig final : public NamedConfig, public virtual IStoreListable {
public:
    using ContentDefinition = BundledContentDefinitionBase;

    static void Describe(TypeBuilder<BundleConfig>& type);

    const std::vector<Ref<IBundledContentDefinition>>& Contents() const { return _contents; }

private:
    std::vector<Ref<ContentDefinition>> _contents;
};

using BundleConfigAsset = DataConfigAssetBase<BundleConfig>;

/// Stands for one bundle. Bundles have no catalog, and one of these never counts as initialised.
class BundleDefinition final : public LabelledDefinitionOf<BundleConfig> {
public:
    void Initialize() override {}
};

} // namespace Quill::FW2
