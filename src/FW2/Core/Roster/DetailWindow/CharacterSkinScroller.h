#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Function.h"
#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterSkinSelectionController;

/// The reuse identifier of every skin thumbnail's cell and container.
inline constexpr std::string_view CharacterSkinScrollerReuseIdentifier = "character_skin_scroller_list_cell";

/// One skin offered in a character's skin row: its thumbnail, its name, its price unless it is the character's own
/// skin, and whether the character owns it.
class CharacterSkinScrollerBinding final : public virtual Object {
public:
    CharacterSkinScrollerBinding(std::string characterSkinKey, AssetReference characterSkinView,
                                 LocalizedString characterSkinName, Ref<IPriceDefinition> price, bool isOwned,
                                 Action<> onPreview);
    ~CharacterSkinScrollerBinding() override;

    const Ref<IPriceDefinition>& Price() const { return _price; }
    void SetPrice(const Ref<IPriceDefinition>& price) { _price = price; }
    bool IsOwned() const { return _isOwned; }
    void SetIsOwned(bool isOwned) { _isOwned = isOwned; }

    const AssetReference& GetSkinViewAssetReference() const { return _characterSkinView; }
    std::string GetLocalizedSkinName() const;
    const std::string& GetKey() const { return _characterSkinKey; }
    void InvokeOnPreview() const;

private:
    std::string _characterSkinKey;
    AssetReference _characterSkinView;
    LocalizedString _characterSkinName;
    Ref<IPriceDefinition> _price;
    bool _isOwned = false;
    Action<> _onPreview;
};

/// The cell of one skin in the row.
class CharacterSkinScrollerCell final : public UICell {
public:
    CharacterSkinScrollerCell(const Ref<CharacterSkinScrollerBinding>& data, int listIndex);
    ~CharacterSkinScrollerCell() override;

    const Ref<CharacterSkinScrollerBinding>& Data() const { return _data; }
    int ListIndex() const { return _listIndex; }

    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return std::string(CharacterSkinScrollerReuseIdentifier); }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

private:
    Ref<CharacterSkinScrollerBinding> _data;
    int _listIndex = 0;
};

/// A pooled thumbnail of the skin row: the skin's picture, and a lock and the price while the character lacks it. It
/// follows the skin signals to show which skin is tried on and which is equipped.
class CharacterSkinScrollerCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    using Click = Ref<UIButtonClickEvent>;

    static void Describe(TypeBuilder<CharacterSkinScrollerCellContainer>& type);

    CharacterSkinScrollerCellContainer();
    ~CharacterSkinScrollerCellContainer() override;

    Handle<IUICell> Cell() const override;
    /// Throws `InvalidCastError` for any cell but a skin's; nothing clears it.
    void SetCell(const Handle<IUICell>& cell) override;
    void OnShow() override;
    void OnHide() override;
    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override { return std::string(CharacterSkinScrollerReuseIdentifier); }
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
    void PrepareForReuse() override {}
    void PrepareForCache() override;

    void OnPurchase(const OnCharacterSkinPurchasedData& e);
    void OnEquip(const OnCharacterSkinEquippedData& e);
    void OnSelect(const OnCharacterSkinSelectedData& e);
    void OnThumbnailSelected(const Click& e);

    void RefreshState();
    void LoadCharacterSkinPreview();
    Task<> InstantiateCharacterSkinThumbnail();
    void Dispose();
    /// Stores the cell without looking at its kind.
    void StoreCell(const Ref<CharacterSkinScrollerCell>& cell) { _cell = cell; }

    const std::string& SelectedSkinKey() const { return _selectedSkinKey; }
    const Handle<SceneObject>& ViewInstance() const { return _viewInstance; }

private:
    Routine LoadPreview();

    Ref<CharacterSkinScrollerCell> _cell;
    Handle<SceneObject> _viewInstance;
    AssetReference _viewAssetReference;
    Handle<SceneObject> _viewRoot;
    Handle<SceneObject> _lockObject;
    Handle<SceneObject> _priceRootObject;
    Handle<Text> _priceText;
    Event<> _onSelect;
    Event<> _onSelectOther;
    Event<> _onEquip;
    Event<> _onEquipOther;
    Event<> _onSetPriceMedals;
    Event<> _onSetPriceGems;
    std::string _selectedSkinKey;
    Subscription _skinPurchaseDisposable;
    Subscription _skinEquipDisposable;
    Subscription _skinSelectDisposable;
};

/// The skins a character is offered, one cell each: its own skin, and those with a price that the economy knows.
/// The cells are made once per data source, however often new data is given.
class CharacterSkinScrollerDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<CharacterSkinScrollerDataSource>& type);

    CharacterSkinScrollerDataSource();
    ~CharacterSkinScrollerDataSource() override;

    void InjectItemData(const Ref<FW2::PatronDefinition>& patronDefinition);
    void InjectItemData(const Ref<FW2::WorkerDefinition>& workerDefinition);
    /// Makes the cells, once, and announces it.
    void Initialize() override;
    UICellList Cells() const override;
    void SetCells(const UICellList& cells) override;
    Observable<Handle<CharacterSkinScrollerDataSource>> OnInitializedAsObservable() const { return _onInitialized; }

    const std::vector<Ref<CharacterSkinScrollerBinding>>& Data() const { return _data; }
    bool IsInitialized() const { return _isInitialized; }

private:
    /// Adds the binding of one skin, or nothing for a skin that cannot be offered.
    void AddBinding(const Ref<ISkinConfig>& skin, bool isOwned, const AssetReference& thumbnail);

    Handle<CharacterSkinSelectionController> _skinSelectionController;
    Event<Handle<CharacterSkinScrollerDataSource>> _onInitialized;
    std::vector<Ref<CharacterSkinScrollerBinding>> _data;
    std::vector<Ref<IUICell>> _cells;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
