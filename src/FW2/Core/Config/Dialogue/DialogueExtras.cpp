/*
 * Decides whether an earlier answer of the player replaces the usual text of a line, and describes
 * the types involved to reflection. The extras ask their variants in turn, and each variant
 * compares one recorded result with the one it expects. The caller passes the results in on every
 * call; nothing is remembered here.
 */
#include "FW2/Core/Config/Dialogue/DialogueExtras.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

void InteractableResult::Describe(TypeBuilder<InteractableResult>& type) {
    type.Field<&InteractableResult::name>("name")
        .Field<&InteractableResult::result>("result")
        .Field<&InteractableResult::variant>("variant");
}

void DialogueLineVariant::Describe(TypeBuilder<DialogueLineVariant>& type) {
    type.Field<&DialogueLineVariant::_interactableResult>("interactableResult")
        .Field<&DialogueLineVariant::_interactableInstance>("interactableInstance")
        .Field<&DialogueLineVariant::_lineVariant>("lineVariant");
}

std::optional<LocalizedString>
DialogueLineVariant::GetLineVariant(const std::vector<InteractableResult>& results) const {
    // The instance is an index from 0 into all results, whatever their names, and is checked
    // before use. Name, result and variant must all agree. If instance 1 expects {"Quiz", true,
    // 2}, then {"Quiz", true, 1} at index 1 gives nothing, and so does a list with a single
    // result.
    if (!HasIndex(results, _interactableInstance) || results[_interactableInstance] != _interactableResult) {
        return std::nullopt;
    }
    return _lineVariant;
}

void DialogueExtras::Describe(TypeBuilder<DialogueExtras>& type) {
    type.Field<&DialogueExtras::changeBackground>("changeBackground")
        .Field<&DialogueExtras::background>("background")
        .Field<&DialogueExtras::backgroundTransition>("backgroundTransition")
        .Field<&DialogueExtras::changeForeground>("changeForeground")
        .Field<&DialogueExtras::replaceForeground>("replaceForeground")
        .Field<&DialogueExtras::foreground>("foreground")
        .Field<&DialogueExtras::foregroundEntryTransition>("foregroundEntryTransition")
        .Field<&DialogueExtras::foregroundExitTransition>("foregroundExitTransition")
        .Field<&DialogueExtras::hasInteractable>("hasInteractable")
        .Field<&DialogueExtras::interactable>("interactable")
        .Field<&DialogueExtras::choiceLine1>("choiceLine1")
        .Field<&DialogueExtras::choiceLine2>("choiceLine2")
        .Field<&DialogueExtras::dialogueLineVariants>("dialogueLineVariants");
}

std::optional<LocalizedString> DialogueExtras::GetLineVariant(const std::vector<InteractableResult>& results) const {
    // The order of the list is its priority, so a variant placed later is used only if none before
    // it matches.
    for (const DialogueLineVariant& variant : dialogueLineVariants) {
        // This tests whether a variant matched, not whether it has text, so a match with an empty
        // string still ends the search.
        if (std::optional<LocalizedString> line = variant.GetLineVariant(results)) {
            return line;
        }
    }
    return std::nullopt;
}

} // namespace Quill::FW2
