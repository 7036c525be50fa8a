/*
 * Builds one cell per item of a picker's provider and links each cell to the container that draws
 * it. Initialize fills the list, SetContainer makes a matching container redraw, and
 * UpdateSelectedContainer reaches containers through their cells.
 */
#include "FW2/Core/Profile/Pickers/ProfilePickerCells.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerContainers.h"
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(AvatarPickerCellDataSource, ProfilePickerDataSourceOf<AvatarPickerKind>);
QUILL_REGISTER(BadgeDataSource, ProfilePickerDataSourceOf<BadgePickerKind>);
QUILL_REGISTER(TitleItemCellDataSource, ProfilePickerDataSourceOf<TitlePickerKind>);

template <class Kind>
void ProfilePickerCellOf<Kind>::SetContainerReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error(std::string(Kind::CellRefusal) + reuseIdentifier + ".");
}

template <class Kind>
void ProfilePickerCellOf<Kind>::SetContainer(const Handle<IUICellContainer>& container) {
    // Stored whatever its kind, and before the redraw; a container of another kind is kept but not
    // asked to redraw.
    _container = container;
    if (const Handle<typename Kind::Container> own = container.template As<typename Kind::Container>()) {
        own->PrepareForReuse();
    }
}

template <class Kind>
void ProfilePickerDataSourceOf<Kind>::Initialize() {
    if (_isInitialized) {
        return;
    }
    // Set even when there is no provider, so SetProvider has to come before the first Initialize;
    // later calls do nothing.
    _isInitialized = true;
    InitializeCells();
}

template <class Kind>
void ProfilePickerDataSourceOf<Kind>::InitializeCells() {
    _cells.clear();
    if (!_provider) {
        return;
    }
    // Reloaded before the list is read, so the cells are built from the provider's current items.
    _provider->Reload();
    for (const Ref<typename Kind::Item>& item : _provider->GetListData(false)) {
        const Ref<typename Kind::Cell> cell = New<typename Kind::Cell>(item);
        cell->Initialize();
        _cells.push_back(cell);
    }
}

template <class Kind>
void ProfilePickerDataSourceOf<Kind>::SetCells(const UICellList& cells) {
    _cells.assign(cells.begin(), cells.end());
}

template <class Kind>
void ProfilePickerDataSourceOf<Kind>::UpdateSelectedContainer(const Ref<typename Kind::Data>& equipped) {
    if (!equipped) {
        return;
    }
    // The loop does not stop at the first match, so several cells with the same key are all
    // updated.
    for (const Ref<IUICell>& each : _cells) {
        const Ref<Cell> cell = each.template As<Cell>();
        if (!cell || !cell->ItemData() || cell->ItemData()->Key() != equipped->Key()) {
            continue;
        }
        // A cell without a container has nothing to redraw; its look is worked out when a
        // container next shows it.
        if (const Handle<typename Kind::Container> container =
                cell->Container().template As<typename Kind::Container>()) {
            container->UnlockItem();
        }
    }
}

template <class Kind>
void ProfilePickerDataSourceOf<Kind>::OnDestroy() {
    _cells.clear();
    UIEnumerableCellDataSourceBase::OnDestroy();
}

// The member templates are defined in this source, so a new kind needs its own pair of
// instantiations here for other sources to link against.
template class ProfilePickerCellOf<AvatarPickerKind>;
template class ProfilePickerCellOf<BadgePickerKind>;
template class ProfilePickerCellOf<TitlePickerKind>;
template class ProfilePickerDataSourceOf<AvatarPickerKind>;
template class ProfilePickerDataSourceOf<BadgePickerKind>;
template class ProfilePickerDataSourceOf<TitlePickerKind>;

} // namespace Quill::FW2
