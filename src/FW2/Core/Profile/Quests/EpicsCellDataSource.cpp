/*
 * Turns a list asset of epics into cells and draws each cell in a reusable row. InitializeCells
 * makes one cell per entry; when a cell is given its row, it writes title, description and maximum
 * into it and asks it to prepare itself. The row then picks a look from the cell's state and shows
 * or hides its parts to match. The state lives in the cell and not in the row, so it outlasts the
 * reuse of the row, and each look writes its own state back there.
 */
#include "FW2/Core/Profile/Quests/EpicsCellDataSource.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(EpicsRewardType, Object);
QUILL_REGISTER(EpicsInfoData, Object);
QUILL_REGISTER(EpicsListData, Asset);
// The instantiated template is registered in its own right because EpicsCellDataSource names it as
// its base on the next line.
QUILL_REGISTER(CellListDataSourceOf<EpicsCell>, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(EpicsCellDataSource, CellListDataSourceOf<EpicsCell>);
QUILL_REGISTER(EpicsCellContainer, FixedReuseCellContainer);

/// Which parts of an entry's row a look shows.
struct EpicsCellContainer::Look {
    // The looks below are brace lists read by position, so a flag added or moved here must be
    // matched in all three of them; swapped booleans would still compile.
    EpicsState state;
    const char* logLine;
    bool progressBar;
    bool claimButton;
    bool trophies;
    bool claimedPanel;
    bool bestScore;
};

void EpicsRewardType::Describe(TypeBuilder<EpicsRewardType>& type) {
    type.Field<&EpicsRewardType::_rewardIcon>("rewardIcon")
        .Field<&EpicsRewardType::_rewardTypeText>("rewardTypeText")
        .Field<&EpicsRewardType::_rewardAmount>("rewardAmount");
}

void EpicsInfoData::Describe(TypeBuilder<EpicsInfoData>& type) {
    using Self = EpicsInfoData;
    type.Field<&Self::_epicTitle>("epicTitle")
        .Field<&Self::_epicDescription>("epicDescription")
        .Field<&Self::_rewardType1>("rewardType1")
        .Field<&Self::_rewardType2>("rewardType2")
        .Field<&Self::_maxProgresValue>("maxProgresValue")
        .Field<&Self::_state>("state");
}

void EpicsListData::Describe(TypeBuilder<EpicsListData>& type) {
    type.Field<&EpicsListData::_epicsInfoDataList>("epicsInfoDataList");
}

EpicsCell::EpicsCell() : FixedReuseCell(ReuseIdentifier, "EpicsCell's ContainerReuseIdentifier can't be set to ") {}

void EpicsCell::SetContainer(const Handle<IUICellContainer>& container) {
    FixedReuseCell::SetContainer(container);
    const Handle<EpicsCellContainer> row = container.As<EpicsCellContainer>();
    // A container of another kind, or a cell without data, gets no further than the base class's
    // handling.
    if (!row || !_data) {
        return;
    }
    row->SetEpicTitle(_data->EpicTitle());
    row->SetEpicDescription(_data->EpicDescription());
    row->SetEpicMaxProgress(_data->MaxProgressValue());
    row->SetDataSource(_dataSource);
    // Comes last, after the texts and the data source are in place, since it settles which of the
    // row's parts are seen. It does nothing while the row has no cell.
    row->PrepareForReuse();
}

void EpicsCellDataSource::Describe(TypeBuilder<EpicsCellDataSource>& type) {
    type.Field<&EpicsCellDataSource::_data>("data");
}

void EpicsCellDataSource::InitializeCells() {
    // The old cells go first, even when there is no data to replace them with.
    DisposeCells();
    if (!_data) {
        return;
    }
    int index = 0;
    for (const Ref<EpicsInfoData>& entry : _data->EpicsInfoDataList()) {
        const Ref<EpicsCell> cell = New<EpicsCell>();
        cell->Initialize();
        cell->SetData(entry);
        cell->SetDataSource(this);
        cell->SetIsEpic(_isEpic);
        cell->SetIndex(index++);
        // An empty entry still gets a cell and an index, so cell positions match the asset's list.
        // It is marked LOCKED, and SetContainer later stops at its missing data.
        cell->SetState(entry ? entry->State() : EpicsState::LOCKED);
        _cells.push_back(cell);
    }
}

void EpicsCellContainer::Describe(TypeBuilder<EpicsCellContainer>& type) {
    using Self = EpicsCellContainer;
    type.Field<&Self::_epicTitle>("epicTitle")
        .Field<&Self::_epicDescription>("epicDescription")
        .Field<&Self::_starProgress>("starProgress")
        .Field<&Self::_epicProgressBar>("epicProgressBar")
        .Field<&Self::_epicProgressText>("epicProgressText")
        .Field<&Self::_claimButton>("claimButton")
        .Field<&Self::_rewardXPAmount>("rewardXPAmount")
        .Field<&Self::_rewardFameObject>("rewardFameObject")
        .Field<&Self::_rewardFameAmount>("rewardFameAmount")
        .Field<&Self::_rewardUniqueParent>("rewardUniqueParent")
        .Field<&Self::_bronzeTrophy>("bronzeTrophy")
        .Field<&Self::_silverTrophy>("silverTrophy")
        .Field<&Self::_goldTrophy>("goldTrophy")
        .Field<&Self::_claimedPanel>("claimedPanel")
        .Field<&Self::_completedBestScore>("completedBestScore")
        .Method<&Self::OnClick>("OnClick");
}

Handle<IUICell> EpicsCellContainer::Cell() const {
    return _cell;
}

void EpicsCellContainer::SetCell(const Handle<IUICell>& cell) {
    // A cell of another type becomes empty in the cast, and SetEpicsCell ignores an empty cell, so
    // the row keeps the one it had.
    SetEpicsCell(cell.As<EpicsCell>());
}

void EpicsCellContainer::SetEpicsCell(const Handle<EpicsCell>& cell) {
    if (cell) {
        _cell = cell;
    }
}

std::string EpicsCellContainer::ContainerReuseIdentifier() const {
    return EpicsCell::ReuseIdentifier;
}

std::string EpicsCellContainer::ReuseRefusal() const {
    return "EpicsContainer's ReuseIdentifier can't be set to ";
}

void EpicsCellContainer::SetEpicTitle(const std::string& text) {
    if (_epicTitle) {
        _epicTitle->SetText(text);
    }
}

void EpicsCellContainer::SetEpicDescription(const std::string& text) {
    if (_epicDescription) {
        _epicDescription->SetText(text);
    }
}

void EpicsCellContainer::SetEpicMaxProgress(int max) {
    if (_epicProgressText) {
        // Only the maximum is passed in, so the count reads zero: a maximum of 25 gives "0/25".
        _epicProgressText->SetText("0/" + std::to_string(max));
    }
}

void EpicsCellContainer::PrepareForReuse() {
    if (!_cell) {
        return;
    }
    switch (_cell->State()) {
    case EpicsState::UNCLAIMED:
        CompleteEpicProgress();
        break;
    case EpicsState::CLAIMED:
        ClaimEpic();
        break;
    // Locked and unlocked epics share one look. UnlockEpic also stores UNLOCKED in the cell, so a
    // cell that began as LOCKED no longer is after its first showing.
    case EpicsState::LOCKED:
    case EpicsState::UNLOCKED:
        UnlockEpic();
        break;
    }
}

// Sets each part on every call, the hidden ones included, because a reused row still carries the
// look of the cell it showed before.
void EpicsCellContainer::ShowLook(const Look& look) {
    _locked = false;
    SetShown(_starProgress, true);
    SetShown(_epicTitle, true);
    SetShown(_epicDescription, true);
    // Fame is shown only for a cell that is not an epic; a row without a cell hides it as well.
    SetShown(_rewardFameObject, _cell && !_cell->IsEpic());
    SetShown(_epicProgressBar, look.progressBar);
    SetShown(_claimButton, look.claimButton);
    SetShown(_bronzeTrophy, look.trophies);
    SetShown(_silverTrophy, look.trophies);
    SetShown(_goldTrophy, look.trophies);
    SetShown(_claimedPanel, look.claimedPanel);
    SetShown(_completedBestScore, look.bestScore);
    if (_cell) {
        // Writing the state back makes a later PrepareForReuse choose this same look again,
        // whichever of the three methods was called directly.
        _cell->SetState(look.state);
    }
    Log::Info(look.logLine);
}

void EpicsCellContainer::UnlockEpic() {
    // Of the optional parts, only the progress bar is shown.
    ShowLook({EpicsState::UNLOCKED, "Unlock", true, false, false, false, false});
}

void EpicsCellContainer::ClaimEpic() {
    // Trophies, claimed panel and best score are shown; the bar and the claim button give way to
    // them.
    ShowLook({EpicsState::CLAIMED, "Claim", false, false, true, true, true});
}

void EpicsCellContainer::CompleteEpicProgress() {
    // The claim button takes the place of the progress bar and the trophies appear, while the
    // claimed panel and best score wait for ClaimEpic.
    ShowLook({EpicsState::UNCLAIMED, "Complete", false, true, true, false, false});
}

} // namespace Quill::FW2
