/*
 * Names the fields of a tutorial step's parts for the type builder, builds the text of a step's
 * preview, and picks the line that can replace a step's own. The preview comes from the Summary
 * methods: an item gives a bracketed tag, and a trigger gives a phrase taken from the description
 * tables below. The replacement line is chosen in two stages, since each variant first decides
 * whether it applies and the window then takes the first usable one. Nothing here changes a part.
 */
#include "FW2/Core/Config/Tutorials/TutorialStepParts.h"

#include "Engine/Reflection/TypeBuilder.h"

#include <string_view>

namespace Quill::FW2 {

namespace {

// The words after the semicolon tell what the key stands for, because Summary puts the quoted key
// right behind them. The views point at string literals, so they stay valid after the return.
std::string_view DescriptionOf(TutorialInputType type) {
    switch (type) {
    case TutorialInputType::ButtonTapped:
        return "a button is tapped; Button key";
    case TutorialInputType::GameplayItemTapped:
        return "an item is tapped; Item key";
    case TutorialInputType::GameplayItemAddedToSlot:
        return "a slot has an item added to it; Slot key";
    case TutorialInputType::GameplayItemTransferredToSlot:
        return "a slot has an item transferred to it; Slot key";
    case TutorialInputType::GameplayItemInSlotModified:
        return "a slot has an item modified inside it; Slot key";
    case TutorialInputType::GameplayItemDiscarded:
        return "an item is discarded; Trashbin key";
    case TutorialInputType::ScreenTapped:
        return "screen is tapped.";
    }
    // Reached only by a value outside the enumerators; the empty view makes Summary drop the whole
    // "Progress when" phrase.
    return {};
}

std::string_view DescriptionOf(TutorialCounterEventType type) {
    switch (type) {
    case TutorialCounterEventType::VisitorSlotOccupied:
        return "a visitor arrives at a slot; slot key";
    case TutorialCounterEventType::VisitorSlotVacated:
        return "a visitor leavees from a slot; slot key";
    case TutorialCounterEventType::CoinsPaid:
        return "payment is left on the counter, payment key";
    case TutorialCounterEventType::CoinsCollected:
        return "payment is collected from the counter, payment key";
    }
    return {};
}

} // namespace

void TutorialItem::Describe(TypeBuilder<TutorialItem>& type) {
    type.Field<&TutorialItem::_objectKey>("objectKey")
        .Field<&TutorialItem::_isLayoutItem>("isLayoutItem")
        .Field<&TutorialItem::_identifier>("identifier")
        .Field<&TutorialItem::_action>("action")
        .Field<&TutorialItem::_handPointerPositionOffset>("handPointerPositionOffset");
}

// Uses the object key alone, not FullKey: a layout item with object key "list" and identifier "3"
// that is tapped gives "[Tap list]".
std::string TutorialItem::Summary() const {
    switch (_action) {
    case TutorialItemAction::HandTap:
        return "[Tap " + _objectKey + "]";
    case TutorialItemAction::HighlightInteractable:
    case TutorialItemAction::HighlightUninteractable:
        return "[Highlight " + _objectKey + "]";
    case TutorialItemAction::HandPoint:
        return "[Point " + _objectKey + "]";
    // The timer actions land here and show just their key.
    default:
        return "[" + _objectKey + "]";
    }
}

void TutorialTriggerAction::Describe(TypeBuilder<TutorialTriggerAction>& type) {
    type.Field<&TutorialTriggerAction::_triggerIsCounterEvent>("triggerIsCounterEvent")
        .Field<&TutorialTriggerAction::_type>("type")
        .Field<&TutorialTriggerAction::_counterEventType>("counterEventType")
        .Field<&TutorialTriggerAction::_objectKey>("objectKey");
}

// With a tapped item and the key "cup" this gives " Progress when an item is tapped; Item key
// "cup"". A tap on the screen ends after its description, without a key.
std::string TutorialTriggerAction::Summary() const {
    // The flag decides which of the two types counts; the other one is ignored, whatever it holds.
    const std::string description(_triggerIsCounterEvent ? DescriptionOf(_counterEventType) : DescriptionOf(_type));
    std::string summary = description.empty() ? "" : " Progress when " + description;
    if (KeyedProgress()) {
        summary += " \"" + _objectKey + "\"";
    }
    return summary;
}

void TutorialLineVariants::Describe(TypeBuilder<TutorialLineVariants>& type) {
    type.Field<&TutorialLineVariants::_lineVariant>("lineVariant").Field<&TutorialLineVariants::_useCase>("useCase");
}

// An absent result means that the variant does not apply. One that applies returns its line even
// when that is empty, so the caller has to check for both.
std::optional<LocalizedString> TutorialLineVariants::GetLineVariant() const {
    if (_useCase == UseCase::UseIfControlSchemeDrag) {
        return std::nullopt;
    }
    return _lineVariant;
}

void TutorialWindowContent::Describe(TypeBuilder<TutorialWindowContent>& type) {
    type.Field<&TutorialWindowContent::_rawText>("rawText")
        .Field<&TutorialWindowContent::_slot>("slot")
        .Field<&TutorialWindowContent::_placement>("placement")
        .Field<&TutorialWindowContent::_windowIsHidden>("windowIsHidden")
        .Field<&TutorialWindowContent::_offset>("offset")
        .Field<&TutorialWindowContent::_disableDialogueForThisStep>("disableDialogueForThisStep")
        .Field<&TutorialWindowContent::_hasLineVariants>("hasLineVariants")
        .Field<&TutorialWindowContent::_dialogueEntryIndexShift>("dialogueEntryIndexShift")
        .Field<&TutorialWindowContent::_lineVariants>("lineVariants");
}

// The order of the list is the priority. Given a drag variant, then a tap variant with an empty
// line, then a forced one with "B", the first two are passed over and "B" is returned.
std::optional<LocalizedString> TutorialWindowContent::GetLineVariant() const {
    for (const TutorialLineVariants& variant : _lineVariants) {
        if (std::optional<LocalizedString> line = variant.GetLineVariant(); line && !line->IsEmpty()) {
            return line;
        }
    }
    return std::nullopt;
}

} // namespace Quill::FW2
