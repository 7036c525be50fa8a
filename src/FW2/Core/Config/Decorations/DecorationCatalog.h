/*
 * Gives decorations their place in a chapter: a definition wraps one config, and the catalog
 * collects the definitions and answers look-ups by key through its generic base.
 */
#pragma once

#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::FW2 {

/// A decoration in its chapter's catalog.
class DecorationDefinition final : public LabelledDefinitionOf<DecorationConfig> {};

/// What can be built in one chapter's venue.
class DecorationCatalog final : public DefinitionCatalogBase<DecorationDefinition> {
public:
    const std::vector<Ref<IDecorationDefinition>>& Decorations() const { return Definitions(); }
    // Only forwards, so the base catalog decides what counts as a match and what a miss leaves
    // behind.
    bool TryGetDecoration(std::string_view decorationKey, Ref<IDecorationDefinition>& decoration) const {
        return TryGetDefinition(decorationKey, decoration);
    }
    Ref<IDecorationDefinition> GetDecoration(std::string_view decorationKey) const {
        return GetDefinition(decorationKey);
    }
};

using DecorationCatalogAsset = DefinitionCatalogAssetBase<DecorationCatalog>;

} // namespace Quill::FW2
