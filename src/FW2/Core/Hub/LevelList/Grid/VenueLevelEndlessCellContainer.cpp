/*
 * Ties a grid container to the endless-mode cell and switches the rays that mark it as selected.
 * SetCell narrows a general cell to the endless type and hands it to the typed setter, the one
 * place where _cell is written.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelEndlessCellContainer.h"

#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelEndlessCellContainer, VenueLevelContainerBase);

void VenueLevelEndlessCellContainer::Describe(TypeBuilder<VenueLevelEndlessCellContainer>& type) {
    type.Field<&VenueLevelEndlessCellContainer::_selectedRays>("selectedRays")
        .Method<&VenueLevelEndlessCellContainer::SetRaysActive>("SetRaysActive")
        .Method<&VenueLevelEndlessCellContainer::OnClick>("OnClick");
}

void VenueLevelEndlessCellContainer::SetCell(const Handle<IUICell>& cell) {
    if (const Handle<VenueLevelEndlessCell> endless = cell.As<VenueLevelEndlessCell>()) {
        SetVenueLevelEndlessCell(endless);
    }
}

void VenueLevelEndlessCellContainer::SetVenueLevelEndlessCell(const Handle<VenueLevelEndlessCell>& cell) {
    // Null does not empty the container; the cell set before stays.
    if (cell) {
        _cell = cell;
    }
}

void VenueLevelEndlessCellContainer::SetReuseIdentifier(const std::string& reuseIdentifier) {
    // The identifier is a constant of the cell class, so a new value is passed on to be refused
    // and is not stored.
    RefuseReuseIdentifier("venueLevelEndless's ReuseIdentifier can't be set to ", reuseIdentifier);
}

void VenueLevelEndlessCellContainer::SetRaysActive(bool active) {
    SetShown(_selectedRays, active);
}

} // namespace Quill::FW2
