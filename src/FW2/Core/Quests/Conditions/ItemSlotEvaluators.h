#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "Trellis/Core/Evaluator.h"
#include "Vellum/Core/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Passes while a slot holds, or lacks, an item of one of some kinds. An empty slot neither holds nor lacks one.
class ItemSlotContainEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ItemSlotContainEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<IItemSlot> _slot;
    bool _contains = true;
    std::string _itemKey;
    std::vector<std::string> _altKeys;
};

/// Passes while a slot is empty, or while it is not.
class ItemSlotEmptyEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ItemSlotEmptyEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<IItemSlot> _slot;
    bool _isEmpty = true;
};

/// Passes while a slot's item is being processed, or while it is not; an empty or missing slot is not processing.
class ItemSlotProcessEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ItemSlotProcessEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<IItemSlot> _slot;
    bool _isProcessing = false;
};

/// Compares how far a slot has gone through its processing stages.
class ItemSlotProcessStageEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<ItemSlotProcessStageEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<IItemSlot> _slot;
    Evaluator::ComparisonOperator _operation = Evaluator::ComparisonOperator::Equal;
    int _stage = 0;
};

} // namespace Quill::FW2
