#pragma once

#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"

namespace Quill::FW2 {

class LevelModifierBehaviour;
class PatronEvaluator;
class PatronModifierBehaviour;

/// Which value of a stackable attribute modification a decoration's bonus is written into.
enum class StackableModValueType { ModValue = 0, MultValue = 1 };
QUILL_ENUM(StackableModValueType, ModValue, MultValue);

/// Writes a decoration's bonus into the stackable level attribute modification of the level modifier beside it, so
/// that the level it is applied to carries the bonus.
class ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned final : public DecorationBonusResponder {
public:
    using ModValueType = StackableModValueType;

    static void Describe(TypeBuilder<ModifyStackableLevelAttributeModificationOnDecorationBonusAssigned>& type);

    ModValueType ValueType() const { return _valueType; }
    void SetValueType(ModValueType valueType) { _valueType = valueType; }

    /// Finds the modifier beside it when none is set.
    void Reset();
    void OnDecorationBonusAttributeAssigned(const Handle<DecorationBonusBehaviour>& decorationBonus) override;

private:
    Handle<LevelModifierBehaviour> _levelModifier;
    ModValueType _valueType = ModValueType::ModValue;
};

/// The same for the stackable patron attribute modification of the patron modifier beside it.
class ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned final : public DecorationBonusResponder {
public:
    using ModValueType = StackableModValueType;

    static void Describe(TypeBuilder<ModifyStackablePatronAttributeModificationOnDecorationBonusAssigned>& type);

    ModValueType ValueType() const { return _valueType; }
    void SetValueType(ModValueType valueType) { _valueType = valueType; }

    void Reset();
    void OnDecorationBonusAttributeAssigned(const Handle<DecorationBonusBehaviour>& decorationBonus) override;

private:
    Handle<PatronModifierBehaviour> _patronModifier;
    ModValueType _valueType = ModValueType::ModValue;
};

/// Gives the patrons already in the level the modifications of the patron modifier beside it, once the bonus has its
/// session; those that come later get them from the modifier itself.
class ModifyPatronsOnDecorationBonusActivated final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ModifyPatronsOnDecorationBonusActivated>& type);

    void Reset();
    void OnDecorationBonusActivated(const Handle<DecorationBonusBehaviour>& decorationBonus);

private:
    Handle<PatronModifierBehaviour> _patronModifier;
    /// Empty, every patron is taken.
    Ref<PatronEvaluator> _patronEvaluator;
};

} // namespace Quill::FW2
