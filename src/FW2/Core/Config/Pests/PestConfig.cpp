/*
 * Registers the pest config, its skin, asset and three of its attribute classes, and binds its
 * mix-ins and fields to the names that content uses. Initialising a pest only passes the call on
 * to its rewards, and their state in turn decides whether the pest counts as initialised.
 */
#include "FW2/Core/Config/Pests/PestConfig.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestConfig, PestConfigBase);
QUILL_REGISTER(PestConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(PestConfig::HitCountAttribute, PestConfig::IntAttribute);
QUILL_REGISTER(PestConfig::DurationAttribute, PestConfig::FloatAttribute);
QUILL_REGISTER(PestConfig::PercentAttribute, PestConfig::FloatAttribute);
QUILL_REGISTER(PestConfigAsset, DataConfigAsset);

// Scales for the text alone: Value() stays a fraction.
std::string PestConfig::PercentAttribute::DisplayValue() const {
    return Format("{0}%", ToPercent(Value()));
}

void PestConfig::Describe(TypeBuilder<PestConfig>& type) {
    type.Base<NamedMixIn>()
        .Base<LocalizedDescriptionMixIn>()
        .Base<TaggableMixin>()
        .Base<SkinnableMixIn>()
        .Base<MovementMixIn>()
        .Base<AttributesMixIn>()
        .Base<RewardsMixIn>()
        .Field<&PestConfig::_dispatchType>("dispatchType")
        .Field<&PestConfig::_slotType>("slotType")
        .Field<&PestConfig::_queueType>("queueType")
        .Field<&PestConfig::_movementType>("movementType")
        .Field<&PestConfig::_spineDirection>("spineDirection")
        .Field<&PestConfig::_effects>("effects");
}

// Keeps no flag: the answer is worked out from the rewards on each call, and a null entry counts
// as not initialised.
bool PestConfig::IsInitialized() const {
    return All(Rewards(), [](const Ref<IRewardDefinition>& reward) { return reward && reward->IsInitialized(); });
}

void PestConfig::Initialize() {
    for (const Ref<IRewardDefinition>& reward : Rewards()) {
        if (reward) {
            reward->Initialize();
        }
    }
}

std::string PestConfig::ListElementLabel() const {
    // Without a short name the mix-in's label is used. With key "rat" and short name "Rat" the
    // label is "[rat]Rat".
    if (ShortName().IsEmpty()) {
        return NamedMixIn::ListElementLabel();
    }
    return Format("[{0}]{1}", Key(), ShortName().GetLocalizedString());
}

} // namespace Quill::FW2
