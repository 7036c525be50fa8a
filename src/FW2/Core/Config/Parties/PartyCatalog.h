#pragma once

#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::FW2 {

/// A party in the game's catalog.
class PartyDefinition final : public LabelledDefinitionOf<PartyConfig> {
public:
    /// It counts as initialised even if its patrons' catalog has logged a duplicate.
    void Initialize() override;

    /// Empty without a config.
    std::string ListElementLabel() const override;
};

/// The parties that can be hosted.
class PartyCatalog final : public DefinitionCatalogBase<PartyDefinition> {
public:
    const std::vector<Ref<IPartyDefinition>>& Parties() const { return Definitions(); }
    bool TryGetParty(std::string_view partyKey, Ref<IPartyDefinition>& party) const {
        return TryGetDefinition(partyKey, party);
    }
    Ref<IPartyDefinition> GetParty(std::string_view partyKey) const { return GetDefinition(partyKey); }
};

using PartyCatalogAsset = DefinitionCatalogAssetBase<PartyCatalog>;

} // namespace Quill::FW2
