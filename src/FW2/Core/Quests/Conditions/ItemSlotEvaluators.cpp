/*
 * Four conditions that read an item slot, each pairing Evaluate with a label that words the same
 * settings. A flag or operator turns the question round, so one type serves both "is" and "isn't".
 * They differ on a missing slot: the process condition counts it as not processing and may pass,
 * while the others fail whatever their flag says.
 */
#include "FW2/Core/Quests/Conditions/ItemSlotEvaluators.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Quests/Conditions/StateConditions.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/ItemStates.h"

#include <cctype>

namespace Quill::FW2 {

namespace {

/// "GreaterThanOrEqualTo" as "greater than or equal to".
std::string SplitIntoWords(const std::string& name) {
    std::string words;
    for (const char letter : name) {
        // The first capital gets no blank because words is still empty: "LessThan" becomes "less",
        // then " than". The casts are needed since isupper and tolower are undefined for negative
        // char values.
        if (std::isupper(static_cast<unsigned char>(letter)) && !words.empty()) {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return words;
}

std::string HeldKey(const Handle<IItem>& item) {
    // The item is used unchecked, so callers must test it first, as ItemSlotContainEvaluator does.
    // An item without a config answers an empty key.
    const Ref<IItemConfig> config = item->Config();
    return config ? config->Key() : "";
}

} // namespace

QUILL_REGISTER(ItemSlotContainEvaluator, IBoolEvaluator);
QUILL_REGISTER(ItemSlotEmptyEvaluator, IBoolEvaluator);
QUILL_REGISTER(ItemSlotProcessEvaluator, IBoolEvaluator);
QUILL_REGISTER(ItemSlotProcessStageEvaluator, IBoolEvaluator);

void ItemSlotContainEvaluator::Describe(TypeBuilder<ItemSlotContainEvaluator>& type) {
    type.Field<&ItemSlotContainEvaluator::_slot>("slot")
        .Field<&ItemSlotContainEvaluator::_contains>("contains")
        .Field<&ItemSlotContainEvaluator::_itemKey>("itemKey")
        .Field<&ItemSlotContainEvaluator::_altKeys>("altKeys");
}

bool ItemSlotContainEvaluator::Evaluate() const {
    // These cases fail before the flag is read, so "doesn't contain" needs some item in the slot
    // too.
    if (!_slot || _itemKey.empty() || !_slot->Item()) {
        return false;
    }
    const std::string held = HeldKey(_slot->Item());
    // With _itemKey "a" and _altKeys "b", a slot holding "b" is named and passes when _contains is
    // set; one holding "c" passes only when it is not.
    const bool isNamed = held == _itemKey || Contains(_altKeys, held);
    return _contains ? isNamed : !isNamed;
}

std::string ItemSlotContainEvaluator::ListElementLabel() const {
    // Alternative keys turn "item" into "items" and follow the main key, as in "contains items a,
    // b".
    std::string label = "Slot [" + StateConditions::NameOf(_slot) + "] " +
                        (_contains ? "contains" : "doesn't contain") + " " + (_altKeys.empty() ? "item" : "items") +
                        " " + _itemKey;
    if (!_altKeys.empty()) {
        label += ", " + Join(", ", _altKeys);
    }
    return label;
}

void ItemSlotEmptyEvaluator::Describe(TypeBuilder<ItemSlotEmptyEvaluator>& type) {
    type.Field<&ItemSlotEmptyEvaluator::_slot>("slot").Field<&ItemSlotEmptyEvaluator::_isEmpty>("isEmpty");
}

bool ItemSlotEmptyEvaluator::Evaluate() const {
    // Without a slot there is nothing to call empty or filled, so both settings of _isEmpty fail.
    if (!_slot) {
        return false;
    }
    const bool isEmpty = !_slot->Item();
    return isEmpty == _isEmpty;
}

std::string ItemSlotEmptyEvaluator::ListElementLabel() const {
    return "Slot [" + StateConditions::NameOf(_slot) + "] " + (_isEmpty ? "is" : "isn't") + " empty";
}

void ItemSlotProcessEvaluator::Describe(TypeBuilder<ItemSlotProcessEvaluator>& type) {
    type.Field<&ItemSlotProcessEvaluator::_slot>("slot").Field<&ItemSlotProcessEvaluator::_isProcessing>(
        "isProcessing");
}

bool ItemSlotProcessEvaluator::Evaluate() const {
    // A missing slot becomes a null item and so shares the path of an empty one: not processing,
    // which passes when _isProcessing is false.
    const Handle<IItem> item = _slot ? _slot->Item() : nullptr;
    const bool isProcessing = item && item->HasState<IProcessingItemState>();
    return isProcessing == _isProcessing;
}

std::string ItemSlotProcessEvaluator::ListElementLabel() const {
    return "Slot [" + StateConditions::NameOf(_slot) + "] " + (_isProcessing ? "is" : "isn't") + " processing";
}

void ItemSlotProcessStageEvaluator::Describe(TypeBuilder<ItemSlotProcessStageEvaluator>& type) {
    type.Field<&ItemSlotProcessStageEvaluator::_slot>("slot")
        .Field<&ItemSlotProcessStageEvaluator::_operation>("operation")
        .Field<&ItemSlotProcessStageEvaluator::_stage>("stage");
}

bool ItemSlotProcessStageEvaluator::Evaluate() const {
    if (!_slot) {
        return false;
    }
    // Compare may give no result, and that counts as not passed.
    return StateConditions::Compare(_slot->CurrentStage(), _operation, _stage).value_or(false);
}

std::string ItemSlotProcessStageEvaluator::ListElementLabel() const {
    // The operator's enum name is spelled out, so GreaterThanOrEqualTo with stage 2 ends in "is
    // greater than or equal to 2".
    return Format("Slot [{0}]'s current processing stage is {1} {2}", StateConditions::NameOf(_slot),
                  SplitIntoWords(EnumName(_operation)), _stage);
}

} // namespace Quill::FW2
