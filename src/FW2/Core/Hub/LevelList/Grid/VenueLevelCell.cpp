/*
 * Implements the cells of the venue's level grid, one kind for standard levels and one for the
 * endless level, over a shared contract that states no layout preferences. A standard cell carries
 * a level's data and derives its number and current variant from it. When it is given a container
 * or new data, it has the container prepare itself again.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelEndlessCellContainer.h"
#include "FW2/Core/Hub/LevelList/LevelVariantChoice.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelCellContract, UICellBase);
QUILL_REGISTER(VenueLevelCell, VenueLevelCellContract);
QUILL_REGISTER(VenueLevelEndlessCell, VenueLevelCellContract);

// The contract has no preferred size, pivot, padding or style: these four methods reset their
// output and return false, so the caller must apply its own defaults.
bool VenueLevelCellContract::TryGetPreferredSize(Vec2& size) const {
    size = Vec2(0.0f);
    return false;
}

bool VenueLevelCellContract::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Vec2(0.0f);
    return false;
}

bool VenueLevelCellContract::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = UIEdgeSize();
    return false;
}

bool VenueLevelCellContract::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    styleIdentifier.clear();
    return false;
}

void VenueLevelCellContract::RemoveChild(const Handle<IUICell>& cell) {
    Remove(_childCells, cell);
}

// An empty cell has neither definition nor record, so code that reads a cell must cope with both
// being null.
VenueLevelCell::VenueLevelCell()
    : VenueLevelCell(ChapterLevelListData(Constants::LevelAvailability::Invalid, nullptr, nullptr), false) {}

// The availability is kept beside the data it came from, so the two must change together, as they
// do in SetUpdatedLevelData.
VenueLevelCell::VenueLevelCell(const ChapterLevelListData& level, bool isChest)
    : _venueLevelData(level), _levelAvailability(level.Availability()), _isChest(isChest) {}

void VenueLevelCell::SetContainerReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("VenueLevelSelector's ContainerReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

// Any container is kept, but only a VenueLevelContainer is prepared for reuse.
void VenueLevelCell::SetContainer(const Handle<IUICellContainer>& container) {
    _container = container;
    if (const Handle<VenueLevelContainer> levelContainer = container.As<VenueLevelContainer>()) {
        levelContainer->PrepareForReuse();
    }
}

// Setting the same container again makes it prepare itself. That comes last, so whatever it reads
// from the cell is already new.
void VenueLevelCell::SetUpdatedLevelData(const ChapterLevelListData& level) {
    _venueLevelData = level;
    _levelAvailability = level.Availability();
    SetContainer(_container);
}

// Not a plain getter: it chooses the variant afresh from the level and its record on each call,
// and may store the choice in `_levelVariantType`.
Constants::LevelVariantType VenueLevelCell::GetCurrentLevelVariantType() {
    const Ref<ILevelDefinition> level = _venueLevelData.LevelDefinition();
    const Constants::LevelVariantType variant = LevelVariantChoice::ForCell(level, _venueLevelData.LevelData());
    // Before the level has a record the first variant is only shown, not remembered.
    if (_venueLevelData.LevelData() && level && level->Config() && !level->Config()->Variants().empty()) {
        _levelVariantType = variant;
    }
    return variant;
}

// Goes through GetCurrentLevelVariantType, so it can update the remembered variant as well. Null
// without a level or its config.
Ref<LevelVariant> VenueLevelCell::GetCurrentLevelVariant() {
    const Ref<IChapterStandardLevelDefinition>& level = _venueLevelData.LevelDefinition();
    return level && level->Config() ? level->Config()->GetVariant(GetCurrentLevelVariantType()) : nullptr;
}

// 0 stands for a cell without a level.
int VenueLevelCell::LevelNumber() const {
    const Ref<IChapterStandardLevelDefinition>& level = _venueLevelData.LevelDefinition();
    return level ? level->LevelNumber() : 0;
}

void VenueLevelEndlessCell::SetContainerReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("venueLevelEndless's ContainerReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

// Same steps as in VenueLevelCell, but it is the endless container type that gets prepared.
void VenueLevelEndlessCell::SetContainer(const Handle<IUICellContainer>& container) {
    _container = container;
    if (const Handle<VenueLevelEndlessCellContainer> endless = container.As<VenueLevelEndlessCellContainer>()) {
        endless->PrepareForReuse();
    }
}

} // namespace Quill::FW2
