#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListBindings.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class RecipeListItemView;

/// A cell that always sits in containers of one reuse identifier, whatever is written to it.
template <const char* Identifier>
class RecipeListCellOf : public UICell {
public:
    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return Identifier; }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
};

inline constexpr char RecipeListLabelCellIdentifier[] = "recipe_list_label_cell";
inline constexpr char RecipeIngredientListCellIdentifier[] = "recipe_ingredient_list_cell";
inline constexpr char RecipeRecipeListCellIdentifier[] = "recipe_recipe_list_cell";

/// A section title of the recipe book.
class RecipeListLabelCell final : public RecipeListCellOf<RecipeListLabelCellIdentifier> {
public:
    explicit RecipeListLabelCell(std::string text = {}) : Text(std::move(text)) {}

    std::string Text;
};

/// A base ingredient's row.
class RecipeListIngredientCell final : public RecipeListCellOf<RecipeIngredientListCellIdentifier> {
public:
    RecipeListIngredientCell() = default;
    RecipeListIngredientCell(Ref<RecipeListIngredientBinding> binding, int index)
        : ListIndex(index), Data(std::move(binding)) {}

    int ListIndex = 0;
    Ref<RecipeListIngredientBinding> Data;
};

/// A servable item's row.
class RecipeListRecipeCell final : public RecipeListCellOf<RecipeRecipeListCellIdentifier> {
public:
    RecipeListRecipeCell() = default;
    RecipeListRecipeCell(Ref<RecipeListRecipeBinding> binding, int index)
        : ListIndex(index), Data(std::move(binding)) {}

    int ListIndex = 0;
    Ref<RecipeListRecipeBinding> Data;
};

/// A pooled container of the recipe book, always reusable under its cell's identifier.
template <class TCell, const char* Identifier>
class RecipeListCellContainerOf : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<RecipeListCellContainerOf>& type) {
        type.template Base<UICellContainer>().template Method<&RecipeListCellContainerOf::ResolveAfterOneFrame>(
            "ResolveAfterOneFrame");
    }

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override { return Identifier; }
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

    Handle<IUICell> Cell() const override { return _cell; }
    /// Throws `InvalidCastError` for a cell of another kind.
    void SetCell(const Handle<IUICell>& cell) override {
        _cell = cell ? cell.template Cast<TCell>() : nullptr;
        OnCellSet();
    }

    void ResolveAfterOneFrame(const Ref<UIButtonClickEvent>& click) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }

protected:
    virtual void OnCellSet() = 0;

    Handle<TCell> _cell;
};

/// The row of a section title.
class RecipeListLabelCellContainer final
    : public RecipeListCellContainerOf<RecipeListLabelCell, RecipeListLabelCellIdentifier> {
public:
    static void Describe(TypeBuilder<RecipeListLabelCellContainer>& type);

    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override { SetCell(nullptr); }
    void PrepareForReuse() override {}

private:
    void OnCellSet() override;

    Handle<Engine::Text> _label;
};

/// The row of a base ingredient: its picture and name.
class RecipeListIngredientCellContainer final
    : public RecipeListCellContainerOf<RecipeListIngredientCell, RecipeIngredientListCellIdentifier> {
public:
    static void Describe(TypeBuilder<RecipeListIngredientCellContainer>& type);

    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override { SetCell(nullptr); }
    void PrepareForReuse() override {}
    void RefreshState();

private:
    void OnCellSet() override;

    Handle<Engine::Text> _name;
    Handle<RecipeListItemView> recipeListItemView;
    Event<> _onFirstCellIndex;
    Event<> _onLastCellIndex;
    Event<> _onMiddleCellIndex;
    Event<> _onEvenListIndex;
    Event<> _onOddListIndex;
    int _listIndex = 0;
};

/// One component of a recipe row: its picture after an operator sign.
class RecipeListRecipeOperand final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RecipeListRecipeOperand>& type);

    void AttachItem(const Ref<IItemDefinition>& item);
    void SetAsFirst();
    void OnShow();
    void OnHide();

private:
    Handle<Engine::Text> _operand;
    Handle<RecipeListItemView> _recipeListItemView;
};

/// The row of a servable item: its picture and name, then one picture for each of its components.
class RecipeListRecipeCellContainer final
    : public RecipeListCellContainerOf<RecipeListRecipeCell, RecipeRecipeListCellIdentifier> {
public:
    static void Describe(TypeBuilder<RecipeListRecipeCellContainer>& type);

    /// Beyond this many components each is drawn smaller.
    static constexpr int MaxComponentsAtFullScale = 5;
    static constexpr float CrowdedComponentScale = 0.85f;

    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override;
    void PrepareForReuse() override { DestroyIngredients(); }
    void RefreshState();

    /// Starts the components' pictures, and does not wait for them.
    void ShowIngredients();
    /// Spawns one operand for each component, strictly one after another.
    Task<> LoadIngredients();
    void ScaleIngredients();
    void DestroyIngredients();

    const std::vector<Handle<RecipeListRecipeOperand>>& IngredientIcons() const { return _ingredientIcons; }

private:
    void OnCellSet() override;
    Task<> ShowIngredientsAsync();

    Handle<RecipeListItemView> resultItemView;
    AssetReference _operandTemplate;
    Handle<SceneObject> _operandRoot;
    Handle<Engine::Text> _recipeName;
    Event<> _onSingularItem;
    Event<> _onFirstCellIndex;
    Event<> _onLastCellIndex;
    Event<> _onMiddleCellIndex;
    Event<> _onOddListIndex;
    Event<> _onEvenListIndex;
    std::vector<Ref<ItemDefinition>> _baseIngredients;
    std::vector<Handle<RecipeListRecipeOperand>> _ingredientIcons;
    int _listIndex = 0;
    /// Moves on whenever the operands are dropped, so that a load begun for an earlier recipe stops short.
    int _ingredientGeneration = 0;
};

} // namespace Quill::FW2
