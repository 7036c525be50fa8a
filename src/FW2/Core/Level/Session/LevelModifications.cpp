/*
 * Carries numbers from content into a running level session and takes them out again. The base
 * class holds the three values and calls AddTo with a sign of 1 on adding and -1 on removal; the
 * subclasses choose whether the values go to the level's limit or to its time scale.
 */
#include "FW2/Core/Level/Session/LevelModifications.h"

#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(StackableLevelModification, StackableModification<ILevelModification>);
QUILL_REGISTER(StackableLevelAttributeModification, StackableLevelModification);
QUILL_REGISTER(LevelLimitModification, StackableLevelAttributeModification);
QUILL_REGISTER(LevelTimeScaleModification, StackableLevelAttributeModification);

void StackableLevelAttributeModification::Describe(TypeBuilder<StackableLevelAttributeModification>& type) {
    type.Field<&StackableLevelAttributeModification::_modValue>("modValue")
        .Field<&StackableLevelAttributeModification::_baseMultValue>("baseMultValue")
        .Field<&StackableLevelAttributeModification::_multValue>("multValue");
}

void LevelLimitModification::Describe(TypeBuilder<LevelLimitModification>& type) {
    type.Field<&LevelLimitModification::_limitType>("limitType");
}

void LevelLimitModification::AddTo(const Handle<IModdableLevelSession>& session, float sign) const {
    // A modification for time leaves a patron level alone on adding and on removal, so the two
    // calls stay balanced.
    if (!session || !session->Limit() || session->Limit()->LimitType() != _limitType) {
        return;
    }
    // The values are read anew at each call, so they must not change in between: 5 goes in as 5
    // and comes out as -5.
    session->AddLevelLimitModifier(sign * ModValue());
    session->AddLevelLimitBaseMultiplier(sign * BaseMultValue());
    session->AddLevelLimitMultiplier(sign * MultValue());
}

void LevelTimeScaleModification::AddTo(const Handle<IModdableLevelSession>& session, float sign) const {
    if (!session) {
        return;
    }
    session->AddTimeScaleModifier(sign * ModValue());
    session->AddTimeScaleBaseMultiplier(sign * BaseMultValue());
    session->AddTimeScaleMultiplier(sign * MultValue());
}

} // namespace Quill::FW2
