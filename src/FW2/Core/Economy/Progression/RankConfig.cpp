/*
 * Registers the rank types, maps a rank's requirements and patron limit, and turns rank keys into
 * Roman numerals for display.
 */
#include "FW2/Core/Economy/Progression/RankConfig.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(RankConfig, NamedConfig);
QUILL_REGISTER(RankConfigAsset, DataConfigAsset);
QUILL_REGISTER(RankDefinition, NumberedDefinitionOf<RankConfig>);
QUILL_REGISTER(RankCatalog, NumberedCatalog<RankDefinition>);
QUILL_REGISTER(RankCatalogAsset, DefinitionCatalogAsset);

void RankConfig::Describe(TypeBuilder<RankConfig>& type) {
    type.Base<RewardsMixIn>()
        .Field<&RankConfig::_distinctPatrons>("distinctPatrons")
        .Field<&RankConfig::_requirements>("requirements");
}

std::string RankDefinition::KeyToRoman(std::string_view key) {
    // Built once, on the first call, and shared by later ones.
    static const OrderedMap<std::string, std::string> numerals = {
        {"1", "I"}, {"2", "II"}, {"3", "III"}, {"4", "IV"}, {"5", "V"}};
    const std::vector<std::string> pieces = Split(key, '_');
    // Only the second piece is looked up: "rank_4" gives "IV", while "rank_7" has no numeral and
    // gives "7".
    return Count(pieces) < 2 ? std::string(key) : numerals.GetOrDefault(pieces[1], pieces[1]);
}

} // namespace Quill::FW2
