/*
 * Registers the worker config, its skins and its asset, and describes the data that makes up a
 * worker.
 */
#include "FW2/Core/Config/Workers/WorkerConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerConfig, NamedConfig);
QUILL_REGISTER(WorkerConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(WorkerConfigAsset, DataConfigAsset);

void WorkerConfig::Describe(TypeBuilder<WorkerConfig>& type) {
    // Mix-ins are listed one by one, so one added to the class needs its own entry here.
    type.Base<LocalizedDescriptionMixIn>()
        .Base<AcquisitionHintMixIn>()
        .Base<TaggableMixin>()
        .Base<SkinnableMixIn>()
        .Base<AvailabilityMixIn>()
        .Base<OwnResourcesMixIn>()
        .Base<RewardsMixIn>()
        .Field<&WorkerConfig::_location>("location")
        .Field<&WorkerConfig::_manaCost>("manaCost")
        .Field<&WorkerConfig::_maxAbilities>("maxAbilities")
        .Field<&WorkerConfig::_abilities>("abilities");
}

} // namespace Quill::FW2
