#pragma once

#include "FW2/Core/InLevel/RecipeBook/RecipeListCells.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"
#include "Vellum/Core/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A source of the recipe book's rows, chosen once from the level's catalog. Its cells are built once: a reindex
/// before the catalog has been handed over leaves it empty for good.
template <class TBinding, class TCell>
class RecipeListItemDataSourceOf : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<RecipeListItemDataSourceOf>& type) {
        type.template Base<UIEnumerableCellDataSourceBase>()
            .template Field<&RecipeListItemDataSourceOf::_onInitialized>("onInitialized")
            .template Field<&RecipeListItemDataSourceOf::_updateLabelEvent>("updateLabelEvent");
    }

    /// Chooses the rows, hands the title on, then builds the cells.
    void InjectItemData(const std::string& label, const Ref<IItemCatalog>& itemCatalog) {
        _data = ChooseBindings(itemCatalog);
        _updateLabelEvent.Raise(label);
        Initialize();
    }

    void Initialize() override {
        if (_isInitialized) {
            return;
        }
        _isInitialized = true;
        OnInitializing();
        for (int index = 0; index < static_cast<int>(_data.size()); ++index) {
            const Ref<TCell> cell = New<TCell>(_data[static_cast<size_t>(index)], index);
            cell->Initialize();
            _cells.push_back(cell);
        }
        _onInitialized.Raise();
    }

    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override {
        std::vector<Ref<IUICell>> copy;
        for (const Handle<IUICell>& cell : cells) {
            copy.push_back(cell);
        }
        _cells = std::move(copy);
    }

    int MaxIndex() const { return static_cast<int>(_data.size()); }
    const std::vector<Ref<TBinding>>& Data() const { return _data; }
    Observable<> OnInitializedAsObservable() const { return _onInitialized; }

protected:
    virtual std::vector<Ref<TBinding>> ChooseBindings(const Ref<IItemCatalog>& itemCatalog) const = 0;
    virtual void OnInitializing() {}

private:
    Event<> _onInitialized;
    Event<std::string> _updateLabelEvent;
    std::vector<Ref<IUICell>> _cells;
    std::vector<Ref<TBinding>> _data;
    bool _isInitialized = false;
};

/// The base ingredients of the level: every item that no recipe makes and that is not hidden from the book.
class RecipeIngredientListDataSource final
    : public RecipeListItemDataSourceOf<RecipeListIngredientBinding, RecipeListIngredientCell> {
public:
    static void Describe(TypeBuilder<RecipeIngredientListDataSource>& type);

private:
    std::vector<Ref<RecipeListIngredientBinding>> ChooseBindings(const Ref<IItemCatalog>& itemCatalog) const override;
    void OnInitializing() override;
};

/// The servable items of the level that list their components for the book.
class RecipeRecipeListDataSource final
    : public RecipeListItemDataSourceOf<RecipeListRecipeBinding, RecipeListRecipeCell> {
public:
    static void Describe(TypeBuilder<RecipeRecipeListDataSource>& type);

    /// The components that the book lists for the item; nothing for anything but one of the game's items.
    static std::vector<Ref<ItemDefinition>> GetBaseIngredients(const Ref<IItemDefinition>& item);

private:
    std::vector<Ref<RecipeListRecipeBinding>> ChooseBindings(const Ref<IItemCatalog>& itemCatalog) const override;
};

/// The section titles of the book, added one by one.
class RecipeListLabelDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<RecipeListLabelDataSource>& type);

    void AddLabel(const std::string& label);
    void Initialize() override {}
    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override;

private:
    std::vector<Ref<IUICell>> _cells;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
