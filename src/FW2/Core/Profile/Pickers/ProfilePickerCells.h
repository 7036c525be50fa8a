#pragma once

#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerKinds.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <vector>

namespace Quill::FW2 {

/// One item of a profile picker. Its container redraws whenever the cell announces a change of look.
template <class Kind>
class ProfilePickerCellOf : public VenueLevelCellContract {
public:
    using Item = typename Kind::Item;

    explicit ProfilePickerCellOf(Ref<Item> item) : _item(std::move(item)) {}

    const Ref<Item>& ItemData() const { return _item; }
    Observable<Handle<ProfilePickerCellOf>> OnStateChangedAsObservable() const { return _onStateChanged; }
    void InvokeState() { _onStateChanged.Raise(this); }

    std::string ContainerReuseIdentifier() const override { return std::string(Kind::ReuseIdentifier); }
    /// Refused: the identifier stays that of the picker.
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override;
    /// A container of the picker's own kind redraws at once.
    void SetContainer(const Handle<IUICellContainer>& container) override;

private:
    Ref<Item> _item;
    Event<Handle<ProfilePickerCellOf>> _onStateChanged;
};

/// The cells of a profile picker: every item of its provider, in the provider's order, built once.
template <class Kind>
class ProfilePickerDataSourceOf : public UIEnumerableCellDataSourceBase {
public:
    using Provider = typename Kind::Provider;
    using Cell = ProfilePickerCellOf<Kind>;

    void Initialize() override;
    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override;
    void SetProvider(const Handle<Provider>& provider) { _provider = provider; }
    bool IsInitialized() const { return _isInitialized; }
    /// Gives the container of every cell of that item the unlocked look: the item is about to be replaced.
    void UpdateSelectedContainer(const Ref<typename Kind::Data>& equipped);

protected:
    void OnDestroy() override;

private:
    void InitializeCells();

    Handle<Provider> _provider;
    std::vector<Ref<IUICell>> _cells;
    bool _isInitialized = false;
};

/// An avatar of the avatar picker.
class AvatarPickerCell final : public ProfilePickerCellOf<AvatarPickerKind> {
public:
    using ProfilePickerCellOf::ProfilePickerCellOf;

    const Ref<PlayerAvatarItemData>& AvatarData() const { return ItemData(); }
    Observable<Handle<ProfilePickerCellOf>> OnAvatarStateChangedAsObservable() const {
        return OnStateChangedAsObservable();
    }
    void InvokeAvatarState() { InvokeState(); }
};

/// A badge of the badge picker.
class BadgeCell final : public ProfilePickerCellOf<BadgePickerKind> {
public:
    using ProfilePickerCellOf::ProfilePickerCellOf;

    const Ref<PlayerBadgeItemData>& BadgeData() const { return ItemData(); }
    Observable<Handle<ProfilePickerCellOf>> OnBadgeStateChangedAsObservable() const {
        return OnStateChangedAsObservable();
    }
    void InvokeBadgeState() { InvokeState(); }
};

/// A title of the title picker.
class TitleCell final : public ProfilePickerCellOf<TitlePickerKind> {
public:
    using ProfilePickerCellOf::ProfilePickerCellOf;

    const Ref<PlayerTitleItemData>& TitleData() const { return ItemData(); }
    Observable<Handle<ProfilePickerCellOf>> OnTitleStateChangedAsObservable() const {
        return OnStateChangedAsObservable();
    }
    void InvokeTitleState() { InvokeState(); }
    /// Nothing to let go of.
    void Dispose() {}
};

/// The avatar picker's cells.
class AvatarPickerCellDataSource final : public ProfilePickerDataSourceOf<AvatarPickerKind> {};
/// The badge picker's cells.
class BadgeDataSource final : public ProfilePickerDataSourceOf<BadgePickerKind> {};
/// The title picker's cells.
class TitleItemCellDataSource final : public ProfilePickerDataSourceOf<TitlePickerKind> {};

} // namespace Quill::FW2
