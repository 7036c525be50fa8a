/*
 * Fills the pooled rows of the recipe book and spawns the component pictures of recipe rows.
 * Setting a cell ends in OnCellSet, which pushes the cell's data into texts and item views; OnShow
 * pushes it again before the row is switched on. Recipe rows also load one operand per component
 * asynchronously, while the row may be recycled. A generation counter, moved on by
 * DestroyIngredients, ties each load to the contents it was begun for, so code that resumes after
 * a wait must compare it before touching the row.
 */
#include "FW2/Core/InLevel/RecipeBook/RecipeListCells.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListItemView.h"
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(RecipeListLabelCell, UICell);
QUILL_REGISTER(RecipeListIngredientCell, UICell);
QUILL_REGISTER(RecipeListRecipeCell, UICell);
QUILL_REGISTER(RecipeListLabelCellContainer, UICellContainer);
QUILL_REGISTER(RecipeListIngredientCellContainer, UICellContainer);
QUILL_REGISTER(RecipeListRecipeCellContainer, UICellContainer);
QUILL_REGISTER(RecipeListRecipeOperand, BaseBehaviour);

void RecipeListLabelCellContainer::Describe(TypeBuilder<RecipeListLabelCellContainer>& type) {
    type.Base<RecipeListCellContainerOf<RecipeListLabelCell, RecipeListLabelCellIdentifier>>()
        .Field<&RecipeListLabelCellContainer::_label>("label");
}

// Also runs with a null cell when the row goes to the cache; the old text then stays until another
// cell is set.
void RecipeListLabelCellContainer::OnCellSet() {
    if (_cell && _label) {
        _label->SetText(_cell->Text);
    }
}

void RecipeListLabelCellContainer::OnShow() {
    if (_cell && _label) {
        _label->SetText(_cell->Text);
    }
    GetObject()->SetActive(true);
}

void RecipeListLabelCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

void RecipeListIngredientCellContainer::Describe(TypeBuilder<RecipeListIngredientCellContainer>& type) {
    using Self = RecipeListIngredientCellContainer;
    type.Base<RecipeListCellContainerOf<RecipeListIngredientCell, RecipeIngredientListCellIdentifier>>()
        .Field<&Self::_name>("name")
        .Field<&Self::recipeListItemView>("recipeListItemView")
        .Field<&Self::_onFirstCellIndex>("onFirstCellIndex")
        .Field<&Self::_onLastCellIndex>("onLastCellIndex")
        .Field<&Self::_onMiddleCellIndex>("onMiddleCellIndex")
        .Field<&Self::_onEvenListIndex>("onEvenListIndex")
        .Field<&Self::_onOddListIndex>("onOddListIndex");
}

void RecipeListIngredientCellContainer::OnCellSet() {
    // PrepareForCache sets a null cell, which leaves the last index and picture as they were.
    if (!_cell) {
        return;
    }
    _listIndex = _cell->ListIndex;
    RefreshState();
}

// Called from both OnCellSet and OnShow, so the events can be raised more than once for the same
// cell and their listeners must bear repetition. Parity counts from zero: row 0 raises even and
// first, row 3 raises odd and then last or middle. A sole row raises first, since index 0 is
// tested before IsLast.
void RecipeListIngredientCellContainer::RefreshState() {
    if (!_cell || !_cell->Data) {
        return;
    }
    const Ref<RecipeListIngredientBinding>& binding = _cell->Data;
    if (_name) {
        _name->SetText(binding->Name());
    }
    if (recipeListItemView) {
        recipeListItemView->AttachItem(binding->GetItemDefinition());
    }
    (_listIndex % 2 != 0 ? _onOddListIndex : _onEvenListIndex).Raise();
    if (_listIndex == 0) {
        _onFirstCellIndex.Raise();
    } else {
        (binding->IsLast ? _onLastCellIndex : _onMiddleCellIndex).Raise();
    }
}

void RecipeListIngredientCellContainer::OnShow() {
    RefreshState();
    // The item view spawns its look from the item attached at this moment, so RefreshState has to
    // come first.
    if (recipeListItemView) {
        recipeListItemView->OnShow();
    }
    GetObject()->SetActive(true);
}

void RecipeListIngredientCellContainer::OnHide() {
    GetObject()->SetActive(false);
    if (recipeListItemView) {
        recipeListItemView->OnHide();
    }
}

void RecipeListRecipeOperand::Describe(TypeBuilder<RecipeListRecipeOperand>& type) {
    type.Field<&RecipeListRecipeOperand::_operand>("operand").Field<&RecipeListRecipeOperand::_recipeListItemView>(
        "recipeListItemView");
}

void RecipeListRecipeOperand::AttachItem(const Ref<IItemDefinition>& item) {
    if (_recipeListItemView) {
        _recipeListItemView->AttachItem(item);
    }
}

// Makes the row read as the result, an equals sign, then the components. Later operands keep the
// sign that their template carries.
void RecipeListRecipeOperand::SetAsFirst() {
    if (_operand) {
        _operand->SetText("=");
    }
}

void RecipeListRecipeOperand::OnShow() {
    if (_recipeListItemView) {
        _recipeListItemView->OnShow();
    }
    if (_operand) {
        _operand->GetObject()->SetActive(true);
    }
}

void RecipeListRecipeOperand::OnHide() {
    if (_operand) {
        _operand->GetObject()->SetActive(false);
    }
    if (_recipeListItemView) {
        _recipeListItemView->OnHide();
    }
}

void RecipeListRecipeCellContainer::Describe(TypeBuilder<RecipeListRecipeCellContainer>& type) {
    using Self = RecipeListRecipeCellContainer;
    type.Base<RecipeListCellContainerOf<RecipeListRecipeCell, RecipeRecipeListCellIdentifier>>()
        .Field<&Self::resultItemView>("resultItemView")
        .Field<&Self::_operandTemplate>("operandTemplate")
        .Field<&Self::_operandRoot>("operandRoot")
        .Field<&Self::_recipeName>("recipeName")
        .Field<&Self::_onSingularItem>("onSingularItem")
        .Field<&Self::_onFirstCellIndex>("onFirstCellIndex")
        .Field<&Self::_onLastCellIndex>("onLastCellIndex")
        .Field<&Self::_onMiddleCellIndex>("onMiddleCellIndex")
        .Field<&Self::_onOddListIndex>("onOddListIndex")
        .Field<&Self::_onEvenListIndex>("onEvenListIndex");
}

void RecipeListRecipeCellContainer::OnCellSet() {
    if (!_cell) {
        return;
    }
    _listIndex = _cell->ListIndex;
    // LoadIngredients reads this copy and not the cell. A cell without data empties it, so no
    // component of the previous recipe is spawned.
    _baseIngredients = _cell->Data ? _cell->Data->GetBaseIngredients() : std::vector<Ref<ItemDefinition>>();
    RefreshState();
}

// Raises one parity event and one position event. A sole recipe at index 0 raises even and
// singular; with four recipes, index 0 raises even and first, index 2 even and middle, index 3 odd
// and last.
void RecipeListRecipeCellContainer::RefreshState() {
    if (!_cell || !_cell->Data) {
        return;
    }
    const Ref<RecipeListRecipeBinding>& binding = _cell->Data;
    if (_recipeName) {
        _recipeName->SetText(binding->GetLocalizedRecipeName());
    }
    if (resultItemView) {
        resultItemView->AttachItem(binding->GetResultItem());
    }
    (_listIndex % 2 != 0 ? _onOddListIndex : _onEvenListIndex).Raise();
    if (_listIndex == 0) {
        (binding->IsLast ? _onSingularItem : _onFirstCellIndex).Raise();
    } else {
        (binding->IsLast ? _onLastCellIndex : _onMiddleCellIndex).Raise();
    }
}

void RecipeListRecipeCellContainer::OnShow() {
    ShowIngredients();
    RefreshState();
    if (resultItemView) {
        resultItemView->OnShow();
    }
    GetObject()->SetActive(true);
}

// Hiding neither drops the operands nor stops a running load. That happens in PrepareForCache, in
// PrepareForReuse or at the start of the next load.
void RecipeListRecipeCellContainer::OnHide() {
    GetObject()->SetActive(false);
    if (resultItemView) {
        resultItemView->OnHide();
    }
}

void RecipeListRecipeCellContainer::PrepareForCache() {
    SetCell(nullptr);
    // Clearing the cell leaves the operands alone, so they are dropped here. This also moves the
    // generation on, and a load still waiting then discards its copy.
    DestroyIngredients();
}

void RecipeListRecipeCellContainer::ShowIngredients() {
    ShowIngredientsAsync();
}

Task<> RecipeListRecipeCellContainer::ShowIngredientsAsync() {
    Log::Info("showing ingredients");
    // LoadIngredients begins with DestroyIngredients, which adds one to the counter, so this is
    // the number its load will carry. From 4 this call expects 5; if another show or a recycle has
    // made it 6 by the time the load returns, the operands belong to someone else and are left
    // alone.
    const int generation = _ingredientGeneration + 1;
    co_await LoadIngredients();
    if (!IsAlive() || generation != _ingredientGeneration) {
        co_return;
    }
    if (_operandRoot) {
        _operandRoot->SetActive(true);
    }
    // Iterates over a copy, so a change to the list during OnShow cannot invalidate the loop.
    for (const Handle<RecipeListRecipeOperand>& operand : std::vector(_ingredientIcons)) {
        if (operand) {
            operand->OnShow();
        }
    }
}

Task<> RecipeListRecipeCellContainer::LoadIngredients() {
    DestroyIngredients();
    // Read after DestroyIngredients has moved the counter on, so it names this load and not the
    // one before.
    const int generation = _ingredientGeneration;
    // The row can be given another recipe during a wait, which replaces _baseIngredients; the
    // local copy keeps the index and the component reference valid.
    const std::vector<Ref<ItemDefinition>> components = _baseIngredients;
    for (size_t index = 0; index < components.size(); ++index) {
        const Ref<ItemDefinition>& component = components[index];
        const std::string key = component->Config() ? component->Config()->Key() : std::string();
        Log::Info("spawning items " + key);
        const AssetOperationOf<SceneObject> operation =
            AssetReference(_operandTemplate.Id()).InstantiateAsync({.parent = _operandRoot});
        ReleaseInstanceOnDestroy::AddOnLoad(operation);
        const Handle<SceneObject> copy = co_await operation;
        // The row may have been recycled for another recipe meanwhile: what was loaded for the old one goes.
        if (!IsAlive() || generation != _ingredientGeneration) {
            if (copy) {
                Destroy(copy);
            }
            co_return;
        }
        if (!copy) {
            continue;
        }
        const Handle<RecipeListRecipeOperand> operand = copy->GetComponent<RecipeListRecipeOperand>();
        // Starts each operand from full scale, the base that ScaleIngredients multiplies.
        copy->GetTransform()->SetLocalScale(Vec3(1.0f));
        // A template without the operand component cannot show an item, so its copy is removed and
        // the component skipped.
        if (!operand) {
            Destroy(copy);
            continue;
        }
        operand->AttachItem(component);
        _ingredientIcons.push_back(operand);
        if (index == 0) {
            operand->SetAsFirst();
        }
        Log::Info("spawned items " + key);
    }
    ScaleIngredients();
}

// Five operands keep scale 1.0; with six, each becomes 0.85. The factor applies to the current
// scale, so a second call on the same operands would shrink them to 0.7225. Run it once per load,
// after the last operand has been added, because the choice depends on the final count.
void RecipeListRecipeCellContainer::ScaleIngredients() {
    if (static_cast<int>(_ingredientIcons.size()) > MaxComponentsAtFullScale) {
        for (const Handle<RecipeListRecipeOperand>& operand : _ingredientIcons) {
            if (operand) {
                const Handle<Transform> transform = operand->GetTransform();
                transform->SetLocalScale(transform->LocalScale() * CrowdedComponentScale);
            }
        }
    }
    // Switching the row off and on lays it out again.
    if (_operandRoot) {
        _operandRoot->SetActive(false);
        _operandRoot->SetActive(true);
    }
}

void RecipeListRecipeCellContainer::DestroyIngredients() {
    Log::Info("Destroying ingredients");
    // Moves on even when there is nothing to destroy, since a load may still be waiting for its
    // first operand.
    ++_ingredientGeneration;
    // The list is emptied before the loop, so anything that OnHide sets off finds no operands that
    // are about to be destroyed.
    for (const Handle<RecipeListRecipeOperand>& operand : std::exchange(_ingredientIcons, {})) {
        if (operand) {
            operand->OnHide();
            Destroy(operand->GetObject());
        }
    }
}

} // namespace Quill::FW2
