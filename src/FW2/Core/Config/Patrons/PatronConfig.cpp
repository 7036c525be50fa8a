/*
 * Registers the patron config, its skins and the requirement for owning a patron, and lays out the
 * patron's data. That layout joins the fields of its mix-ins with those of the class itself.
 */
#include "FW2/Core/Config/Patrons/PatronConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronConfig, PatronConfigBase);
QUILL_REGISTER(PatronConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(PatronConfigAsset, DataConfigAsset);
QUILL_REGISTER(PatronRequirementConfig, RequirementConfig<PatronConfig>);

void PatronConfig::Describe(TypeBuilder<PatronConfig>& type) {
    // Each mix-in with data has to be named here to be part of the description. `SkinnableMixIn`
    // and `RewardsMixIn` need no template arguments, since inside this class they mean the very
    // specialisations it derives from.
    type.Base<NamedMixIn>()
        .Base<LocalizedDescriptionMixIn>()
        .Base<AcquisitionHintMixIn>()
        .Base<TaggableMixin>()
        .Base<SkinnableMixIn>()
        .Base<AvailabilityMixIn>()
        .Base<MovementMixIn>()
        .Base<OwnResourcesMixIn>()
        .Base<RewardsMixIn>()
        .Field<&PatronConfig::_rarity>("rarity")
        .Field<&PatronConfig::_spineDirection>("spineDirection")
        .Field<&PatronConfig::_waitingTimeMin>("waitingTimeMin")
        .Field<&PatronConfig::_waitingTimeMax>("waitingTimeMax")
        .Field<&PatronConfig::_maxPerks>("maxPerks")
        .Field<&PatronConfig::_perks>("perks");
}

} // namespace Quill::FW2
