/*
 * Ties a decoration's bonus to a level session and to the attribute that gives its size,
 * announcing each assignment to scene wiring. The object lives no longer than its session, whose
 * disposal destroys it. `BonusValue` then reads the attribute as a plain number, whichever kind it
 * is.
 */
#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"

#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationBonusBehaviour, BaseBehaviour);
QUILL_REGISTER(DecorationBonusResponder, BaseBehaviour);

void DecorationBonusBehaviour::Describe(TypeBuilder<DecorationBonusBehaviour>& type) {
    type.Field<&DecorationBonusBehaviour::_decoration>("decoration")
        .Field<&DecorationBonusBehaviour::_onAttributeBonusAssigned>("onAttributeBonusAssigned")
        .Field<&DecorationBonusBehaviour::_onSessionAssigned>("onSessionAssigned");
}

void DecorationBonusBehaviour::AttachToSession(const Handle<ILevelSession>& session) {
    _session = session;
    // Drops the earlier session first, so that its disposal can't destroy an object that now
    // belongs to another.
    _onSessionDispose.Clear();
    if (session) {
        _onSessionDispose += session->OnDisposeAsObservable().Subscribe(
            this, [this](const Handle<ILevelSession>& /*disposed*/) { Engine::Destroy(GetObject()); });
    }
    // Raised last, and for an empty session too, so listeners see the new state when they ask.
    _onSessionAssigned.Raise(this);
}

void DecorationBonusBehaviour::AssignAttributeBonus(const Ref<IDecorationAttribute>& attributeBonus) {
    // Stored before the event, so a listener can already call `BonusValue`.
    _attributeBonus = attributeBonus;
    _onAttributeBonusAssigned.Raise(this);
}

// Tries the three kinds in turn and returns the number as it is stored: a count of 3 gives 3.0,
// and a percentage isn't scaled. Callers must know from elsewhere which kind they have.
float DecorationBonusBehaviour::BonusValue() const {
    if (const Ref<DecorationConfig::BonusCountAttribute> count =
            _attributeBonus.As<DecorationConfig::BonusCountAttribute>()) {
        return static_cast<float>(count->Value());
    }
    if (const Ref<DecorationConfig::BonusValueAttribute> value =
            _attributeBonus.As<DecorationConfig::BonusValueAttribute>()) {
        return value->Value();
    }
    if (const Ref<DecorationConfig::BonusPercentAttribute> percent =
            _attributeBonus.As<DecorationConfig::BonusPercentAttribute>()) {
        return percent->Value();
    }
    // Reached with an attribute of none of these kinds; the result looks the same as a bonus of 0.
    return 0.0f;
}

void DecorationBonusResponder::Describe(TypeBuilder<DecorationBonusResponder>& type) {
    type.Method<&DecorationBonusResponder::OnDecorationBonusAttachedToSession>("OnDecorationBonusAttachedToSession")
        .Method<&DecorationBonusResponder::OnDecorationBonusAttributeAssigned>("OnDecorationBonusAttributeAssigned");
}

} // namespace Quill::FW2
