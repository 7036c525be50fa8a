/*
 * Drives one chapter tab of the level list, which looks locked, unlocked or active. SetTabData
 * must come first, as it sets the chapter key by which the tab recognises its chapter in later
 * events. SetObservables then brings two streams: one refreshes the completion text, the other
 * decides the look and whether the tab's grid is shown. The three look methods go through SetLook,
 * which keeps the flags and the widgets in agreement.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsChapterTabs.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Hub/ChapterCompletionText.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsChapterTabs, VenueLevelsPanel);

void VenueLevelsChapterTabs::Describe(TypeBuilder<VenueLevelsChapterTabs>& type) {
    type.Field<&VenueLevelsChapterTabs::_progressText>("progressText")
        .Field<&VenueLevelsChapterTabs::_chapterVenueName>("chapterVenueName")
        .Field<&VenueLevelsChapterTabs::_inactiveButton>("inactiveButton")
        .Field<&VenueLevelsChapterTabs::_activeButton>("activeButton")
        .Field<&VenueLevelsChapterTabs::_unlockedIcon>("unlockedIcon")
        .Field<&VenueLevelsChapterTabs::_lockedIcon>("lockedIcon")
        .Field<&VenueLevelsChapterTabs::_unlockedColor>("unlockedColor")
        .Field<&VenueLevelsChapterTabs::_lockedColor>("lockedColor")
        .Field<&VenueLevelsChapterTabs::_chapterGrid>("chapterGrid")
        .Field<&VenueLevelsChapterTabs::_chapterDataSource>("chapterDataSource")
        .Method<&VenueLevelsChapterTabs::InitializeChapter>("InitializeChapter");
}

void VenueLevelsChapterTabs::SetTabData(const Ref<IPlayerSaveData>& playerSave, const Ref<IGameConfig>& gameConfig,
                                        const Handle<ChapterLevelListDataProvider>& chapterLevelProvider,
                                        int chapterNumber, const Ref<LevelListSceneOptions>& options) {
    _playerSave = playerSave;
    _gameConfig = gameConfig;
    _chapterLevelProvider = chapterLevelProvider;
    // The number passed in counts from 0 and the stored one from 1, so 0 becomes chapter 1. The
    // key is looked up with the raised number, so this line must come before the next.
    _chapterNumber = chapterNumber + 1;
    // The provider is used here without a test and must not be null, although other methods allow
    // for its absence.
    _chapterKey = _chapterLevelProvider->GetChapterKey(_chapterNumber);
    _options = options;
}

void VenueLevelsChapterTabs::SetObservables(const ChapterLevelListStream& chapterProgressChanged,
                                            const ChapterLevelListStream& chapterChanged) {
    // Drops the former subscriptions, so that a tab set up again reacts once to each change.
    DisposeListeners();
    _venueChapterProgressChanged =
        chapterProgressChanged.Subscribe(this, &VenueLevelsChapterTabs::OnChapterProgressChanged);
    _venueChapterChanged = chapterChanged.Subscribe(this, &VenueLevelsChapterTabs::OnChapterChanged);
}

void VenueLevelsChapterTabs::DisposeListeners() {
    _venueChapterProgressChanged.Dispose();
    _venueChapterChanged.Dispose();
}

// More than a query: when the chapter is not found, the tab is put into its locked look before
// false is returned.
bool VenueLevelsChapterTabs::TryGetChapter() {
    if (_chapterLevelProvider && _chapterLevelProvider->TryGetChapter(_chapterKey)) {
        return true;
    }
    // A chapter the provider does not give still counts when the scene options name it as their
    // chapter.
    if (_options && _options->Chapter() && _options->Chapter()->Key() == _chapterKey) {
        return true;
    }
    SetAsLockedTab();
    return false;
}

// Sets each widget on every call, so the result does not depend on the look the tab had before.
void VenueLevelsChapterTabs::SetLook(bool locked, bool selected) {
    _locked = locked;
    _selected = selected;
    SetShown(_lockedIcon, locked);
    SetShown(_progressText, !locked);
    SetShown(_unlockedIcon, !locked);
    if (_unlockedIcon) {
        // Only the selected tab wears the bright colour.
        _unlockedIcon->SetColor(selected ? _unlockedColor : _lockedColor);
    }
    SetShown(_activeButton, selected);
    SetShown(_inactiveButton, !selected);
}

void VenueLevelsChapterTabs::SetAsLockedTab() {
    SetLook(true, false);
}

void VenueLevelsChapterTabs::SetAsUnlockedTab() {
    SetLook(false, false);
}

void VenueLevelsChapterTabs::SetAsActiveTab() {
    SetLook(false, true);
}

void VenueLevelsChapterTabs::InitializeChapter() {
    // On success the tab becomes unlocked but not selected; otherwise its look stays as it was.
    if (_chapterLevelProvider && _chapterLevelProvider->TryAcquireChapter(_chapterKey)) {
        SetAsUnlockedTab();
    }
}

void VenueLevelsChapterTabs::SetChapterProgress(float progress) {
    if (_progressText) {
        _progressText->SetText(ChapterCompletionText(progress));
    }
}

void VenueLevelsChapterTabs::OnChapterProgressChanged(const Handle<ChapterLevelListDataProvider>& provider) {
    // The tab asks for its own chapter by key, whichever chapter the provider is currently on.
    // Without save data, or without a provider, the progress shown is 0.
    const Ref<IChapterSaveData> chapterData = provider ? provider->TryGetChapter(_chapterKey) : nullptr;
    SetChapterProgress(chapterData ? chapterData->CompletionProgress() : 0.0f);
}

void VenueLevelsChapterTabs::OnChapterChanged(const Handle<ChapterLevelListDataProvider>& provider) {
    // The grid is hidden first and shown again only on a match, so a tab that loses the selection
    // also gives up its grid.
    SetShown(_chapterGrid, false);
    if (provider && provider->ChapterKey() == _chapterKey) {
        SetAsActiveTab();
        const Ref<IChapterDefinition> chapter = provider->GetChapterDefinition();
        // Without a definition or its config the former venue name stays, but the tab still
        // becomes active and shows its grid.
        if (_chapterVenueName && chapter && chapter->Config()) {
            _chapterVenueName->SetStringReference(chapter->Config()->FullName());
        }
        SetShown(_chapterGrid, true);
        return;
    }
    // Only success needs handling here, because TryGetChapter has already locked the tab on
    // failure. It asks the stored provider, so a null provider in the event still leads to a
    // result.
    if (TryGetChapter()) {
        SetAsUnlockedTab();
    }
}

} // namespace Quill::FW2
