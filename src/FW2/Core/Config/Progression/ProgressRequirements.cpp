/*
 * Registers the four kinds of progress requirement and binds their fields to content. It also
 * labels a fame requirement and finds a seal in a list, but does not work out whether a
 * requirement is met.
 */
#include "FW2/Core/Config/Progression/ProgressRequirements.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterRequirementConfig, RequirementConfig<ChapterConfig>);
QUILL_REGISTER(LevelRequirementConfig, RequirementConfig<LevelConfig>);
QUILL_REGISTER(FameRequirementConfig, RequirementConfig<FameConfig>);
QUILL_REGISTER(SealedRequirementConfig, IRequirementConfig);

void ChapterRequirementConfig::Describe(TypeBuilder<ChapterRequirementConfig>& type) {
    type.Field<&ChapterRequirementConfig::_season>("season");
}

void LevelRequirementConfig::Describe(TypeBuilder<LevelRequirementConfig>& type) {
    type.Field<&LevelRequirementConfig::_season>("season")
        .Field<&LevelRequirementConfig::_chapter>("chapter")
        .Field<&LevelRequirementConfig::_starsRequired>("starsRequired");
}

void FameRequirementConfig::Describe(TypeBuilder<FameRequirementConfig>& type) {
    type.Field<&FameRequirementConfig::_quantity>("quantity");
}

std::string FameRequirementConfig::ListElementLabel() const {
    // A quantity of 50 reads "Fame x50".
    return Format("Fame x{0}", _quantity);
}

void SealedRequirementConfig::Describe(TypeBuilder<SealedRequirementConfig>& type) {
    // The key is "sealed" unless content or SetKey replaces it.
    type.Field<&SealedRequirementConfig::_key>("key");
}

// One seal anywhere in the list is enough, and null entries are passed over. The config's class
// decides, not its key, so a seal with another key still counts.
bool IsSealed(const RequirementList& requirements) {
    return Any(requirements, [](const Ref<IRequirementDefinition>& entry) {
        return entry && entry->Config().Is<SealedRequirementConfig>();
    });
}

} // namespace Quill::FW2
