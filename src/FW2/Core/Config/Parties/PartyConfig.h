#pragma once

#include "FW2/Core/Config/Parties/PartyLuckFactorConfig.h"
#include "FW2/Core/Config/Parties/PartyProbabilityConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"

namespace Quill::FW2 {

/// What the player hosts, at a price, to draw new patrons or tokens for known ones.
class PartyConfig final : public NamedConfig, public PurchasableBase<>, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<PartyConfig>& type);

    /// The patrons it can bring. Every party must have this catalog.
    Ref<PatronCatalog> Patrons() const { return _patrons.Catalog(); }
    const std::vector<Ref<PatronDefinition>>& Definitions() const { return Patrons()->Definitions(); }
    bool TryGetPatron(std::string_view patronKey, Ref<PatronDefinition>& patron) const {
        return Patrons()->TryGetPatron(patronKey, patron);
    }
    Ref<PatronDefinition> GetPatron(std::string_view patronKey) const { return Patrons()->GetPatron(patronKey); }

    Ref<IPartyProbabilityConfig> Probability() const { return _probability.Config(); }
    Ref<IPartyLuckFactorConfig> LuckFactor() const { return _luckFactor.Config(); }

    bool IsInitialized() const override { return Patrons()->IsInitialized(); }
    void Initialize() override { Patrons()->Initialize(); }

private:
    DefinitionCatalogWrapper<PatronCatalog> _patrons;
    DataConfigWrapper<PartyProbabilityConfig> _probability;
    DataConfigWrapper<PartyLuckFactorConfig> _luckFactor;
};

using PartyConfigAsset = DataConfigAssetBase<PartyConfig>;

} // namespace Quill::FW2
