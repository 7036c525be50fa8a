#pragma once

#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"
#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Responders/PatronModificationValueApplicators.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"

#include <vector>

namespace Quill::FW2 {

/// Writes a decoration's bonus into every `T` of the first patience modification of the patron modifier beside it, so
/// that the patrons it is applied to carry the bonus.
template <class T>
class ModifyPatronPatienceModificationOnDecorationBonusAssigned : public DecorationBonusResponder {
public:
    using ModValueType = PatienceModValueType;

    static void Describe(TypeBuilder<ModifyPatronPatienceModificationOnDecorationBonusAssigned>& type) {
        type.template Base<DecorationBonusResponder>()
            .template Field<&ModifyPatronPatienceModificationOnDecorationBonusAssigned::_patronModifier>(
                "patronModifier")
            .template Field<&ModifyPatronPatienceModificationOnDecorationBonusAssigned::_valueType>("valueType")
            .template Method<&ModifyPatronPatienceModificationOnDecorationBonusAssigned::Reset>("Reset");
    }

    ModValueType ValueType() const { return _valueType; }
    void SetValueType(ModValueType valueType) { _valueType = valueType; }

    /// Finds the modifier beside it when none is set.
    void Reset() {
        if (!_patronModifier) {
            _patronModifier = this->template GetComponent<PatronModifierBehaviour>();
        }
    }

    void OnDecorationBonusAttributeAssigned(const Handle<DecorationBonusBehaviour>& decorationBonus) override {
        if (!_patronModifier) {
            return;
        }
        Ref<PatronPatienceModification> patienceModification;
        if (!_patronModifier->TryGetModification(patienceModification)) {
            return;
        }
        for (const Ref<ITimerModification>& each : std::vector(patienceModification->Modifications())) {
            if (const Ref<T> timerModification = each.template As<T>()) {
                ApplyValues(decorationBonus, patienceModification, timerModification);
            }
        }
    }

protected:
    virtual void ApplyValues(const Handle<DecorationBonusBehaviour>& decorationBonus,
                             const Ref<PatronPatienceModification>& patienceModification,
                             const Ref<T>& timerModification) = 0;

private:
    Handle<PatronModifierBehaviour> _patronModifier;
    ModValueType _valueType = ModValueType::ModValue;
};

/// Lengthens or shortens the patience of patrons by an owned decoration's bonus.
class ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned final
    : public ModifyPatronPatienceModificationOnDecorationBonusAssigned<TimerDurationModification> {
protected:
    /// Throws `OutOfRangeError` for a value type outside the three.
    void ApplyValues(const Handle<DecorationBonusBehaviour>& decorationBonus,
                     const Ref<PatronPatienceModification>& patienceModification,
                     const Ref<TimerDurationModification>& timerModification) override;
};

} // namespace Quill::FW2
