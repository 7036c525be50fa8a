#pragma once

#include "FW2/Core/Config/Characters/CharacterMixIns.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "Vellum/Core/Visitors/VisitorContent.h"

namespace Quill::FW2 {

/// A patron, with the level it joins at.
class PatronDefinition final : public RuntimeDefinitionBase<PatronConfig, PatronDefinitionBase>,
                               public StartingLevelMixIn {
public:
    static void Describe(TypeBuilder<PatronDefinition>& type);

    /// Initialises its config too, which it must have.
    void Initialize() override;
};

/// The patrons of the whole game, or of one party. An unknown key gives nothing, and a duplicate one is logged.
class PatronCatalog final : public PatronCatalogBase<PatronDefinition> {
public:
    using PatronCatalogBase::GetDefinition;

    Ref<PatronDefinition> GetDefinition(std::string_view key) const override {
        return _definitionsByKey.GetOrDefault(key);
    }
};

using PatronCatalogAsset = DefinitionCatalogAssetBase<PatronCatalog>;

} // namespace Quill::FW2
