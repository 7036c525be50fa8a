/*
 * Registers the party config and binds its patrons, probability and luck factor to their names in
 * the data, beside what its purchasable base describes.
 */
#include "FW2/Core/Config/Parties/PartyConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyConfig, NamedConfig);
QUILL_REGISTER(PartyConfigAsset, DataConfigAsset);

void PartyConfig::Describe(TypeBuilder<PartyConfig>& type) {
    type.Base<PurchasableBase>()
        .Field<&PartyConfig::_patrons>("patrons")
        .Field<&PartyConfig::_probability>("probability")
        .Field<&PartyConfig::_luckFactor>("luckFactor");
}

} // namespace Quill::FW2
