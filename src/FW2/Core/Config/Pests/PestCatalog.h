#pragma once

#include "FW2/Core/Config/Pests/PestConfig.h"
#include "Vellum/Core/Visitors/VisitorContent.h"

namespace Quill::FW2 {

/// A pest in a catalog.
class PestDefinition final : public RuntimeDefinitionBase<PestConfig, PestDefinitionBase> {
public:
    /// Initialises its config too, which it must have.
    void Initialize() override;
};

/// The game's pests. An unknown key gives nothing, and a duplicate one is logged.
class PestCatalog final : public PestCatalogBase<PestDefinition> {
public:
    using PestCatalogBase::GetDefinition;

    Ref<PestDefinition> GetDefinition(std::string_view key) const override {
        return _definitionsByKey.GetOrDefault(key);
    }
};

using PestCatalogAsset = DefinitionCatalogAssetBase<PestCatalog>;

} // namespace Quill::FW2
