/*
 * Puts structure names on the generic definition catalog. The definition adds nothing to its
 * labelled base, and the catalog stores nothing itself: its methods hand the list or the key on to
 * the base.
 */
#pragma once

#include "FW2/Core/Config/Structures/StructureConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::FW2 {

/// A structure in its chapter's catalog.
class StructureDefinition final : public LabelledDefinitionOf<StructureConfig> {};

/// A chapter's buildings.
class StructureCatalog final : public DefinitionCatalogBase<StructureDefinition> {
public:
    const std::vector<Ref<IStructureDefinition>>& Structures() const { return Definitions(); }
    // Reports through the result whether the key was found, and hands the entry back in
    // `structure`.
    bool TryGetStructure(std::string_view structureKey, Ref<IStructureDefinition>& structure) const {
        return TryGetDefinition(structureKey, structure);
    }
    Ref<IStructureDefinition> GetStructure(std::string_view structureKey) const { return GetDefinition(structureKey); }
};

using StructureCatalogAsset = DefinitionCatalogAssetBase<StructureCatalog>;

} // namespace Quill::FW2
