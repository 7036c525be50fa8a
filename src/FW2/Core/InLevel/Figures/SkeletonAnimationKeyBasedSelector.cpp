/*
 * Turns an item's key into the name of an animation group and has the animator play it, followed
 * by the fixed commands. A slot is only a way to reach its item, so both overloads end in the same
 * code.
 */
#include "FW2/Core/InLevel/Figures/SkeletonAnimationKeyBasedSelector.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(SkeletonAnimationKeyBasedSelector, BaseBehaviour);

void SkeletonAnimationKeyBasedSelector::Describe(TypeBuilder<SkeletonAnimationKeyBasedSelector>& type) {
    using Self = SkeletonAnimationKeyBasedSelector;
    // The two lambdas at the end share one name and differ in argument type; a plain pointer to
    // the overloaded method would be ambiguous.
    type.Field<&Self::_animator>("animator")
        .Field<&Self::_additionalCommands>("additionalCommands")
        .Field<&Self::_prefix>("prefix")
        .Field<&Self::_suffix>("suffix")
        .Method<&Self::AddPrefix>("AddPrefix")
        .Method<&Self::AddSuffix>("AddSuffix")
        .Method<&Self::EmptyPrefix>("EmptyPrefix")
        .Method<&Self::EmptySuffix>("EmptySuffix")
        .Method<[](Self& self, const Handle<IItem>& item) { self.RunCommandByItemKey(item); }>("RunCommandByItemKey")
        .Method<[](Self& self, const Handle<ItemSlot>& slot) { self.RunCommandByItemKey(slot); }>(
            "RunCommandByItemKey");
}

void SkeletonAnimationKeyBasedSelector::RunCommandByItemKey(const Handle<IItem>& item) {
    // A missing item or definition is treated like an empty key.
    const std::string key = item && item->Definition() ? item->Definition()->Key() : "";
    if (key.empty() || !_animator) {
        return;
    }
    // With prefix "hold_", key "pie" and suffix "_loop" this asks for "hold_pie_loop".
    _animator->PerformAnimation(_prefix + key + _suffix);
    for (const std::string& command : _additionalCommands) {
        _animator->PerformAnimation(command);
    }
}

void SkeletonAnimationKeyBasedSelector::RunCommandByItemKey(const Handle<ItemSlot>& slot) {
    if (slot) {
        RunCommandByItemKey(slot->Item());
    }
}

} // namespace Quill::FW2
