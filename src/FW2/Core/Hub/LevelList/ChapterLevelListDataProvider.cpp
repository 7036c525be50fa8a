/*
 * Turns a season key and a chapter key into the list of the chapter's levels, each with its
 * availability and save data. Resolve looks both keys up in the config and the player's save, and
 * CollectLevelListData refreshes the chapter's stars, key and chest values, notifies observers and
 * then classifies the levels. The result is cached in _levelListData, which GetLevelListData and
 * GetNextLevel read. The acquire methods write new chapters and levels into the save, and a fresh
 * collection is needed before the list shows them.
 */
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/BetaContentService.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/SessionProviders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Rules/Progression/LevelLockKeyUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterLevelListDataProvider, GameSkeletonBehaviour<ChapterLevelListDataProvider>);

void ChapterLevelListDataProvider::Describe(TypeBuilder<ChapterLevelListDataProvider>& type) {
    type.Base<GameSkeletonBehaviour<ChapterLevelListDataProvider>>()
        .Field<&ChapterLevelListDataProvider::_isStaticProvider>("isStaticProvider")
        .Field<&ChapterLevelListDataProvider::_gameConfigProvider>("gameConfigProvider")
        .Field<&ChapterLevelListDataProvider::_playerSaveDataProvider>("playerSaveDataProvider")
        .Field<&ChapterLevelListDataProvider::_rewardPopUp>("rewardPopUp")
        .Field<&ChapterLevelListDataProvider::_levelAvailabilityEvaluator>("levelAvailabilityEvaluator")
        .Field<&ChapterLevelListDataProvider::_levelCompletionEvaluator>("levelCompletionEvaluator")
        .Field<&ChapterLevelListDataProvider::_levelLockEvaluator>("levelLockEvaluator")
        .Field<&ChapterLevelListDataProvider::_levelLockChestEvaluator>("levelLockChestEvaluator")
        .Field<&ChapterLevelListDataProvider::_nextLevelSelector>("nextLevelSelector")
        .Field<&ChapterLevelListDataProvider::_seasonKey>("seasonKey")
        .Field<&ChapterLevelListDataProvider::_chapterKey>("chapterKey")
        .Method<&ChapterLevelListDataProvider::UpdateWorkerLoadout>("UpdateWorkerLoadout")
        .Method<&ChapterLevelListDataProvider::PrintLevelListData>("PrintLevelListData")
        .Method<&ChapterLevelListDataProvider::PrintNextLevel>("PrintNextLevel")
        .Method<&ChapterLevelListDataProvider::AcquirePurchasedMana>("AcquirePurchasedMana")
        .Method<&ChapterLevelListDataProvider::AcquirePurchasedAppetizer>("AcquirePurchasedAppetizer")
        .Method<&ChapterLevelListDataProvider::TryAcquireGemData>("TryAcquireGemData")
        .Method<&ChapterLevelListDataProvider::UpdateLevelLockKeyQuantitiy>("UpdateLevelLockKeyQuantitiy");
}

// A static provider reads the two providers assigned to it, and any other takes them from the
// running session. Either value may end up null, which Resolve and TryGetChapter answer with empty
// results.
void ChapterLevelListDataProvider::OnAwake() {
    // Nothing can set the two before the component wakes, so there is nothing to keep.
    if (_isStaticProvider) {
        _gameConfig = _gameConfigProvider ? _gameConfigProvider->GetGameConfig() : nullptr;
        _playerSaveData = _playerSaveDataProvider ? _playerSaveDataProvider->GetPlayerSaveData() : nullptr;
        return;
    }
    _gameConfig = GameSessionUtility::GetGameConfig();
    _playerSaveData = GameSessionUtility::GetPlayerSaveData();
}

void ChapterLevelListDataProvider::OnEnable() {
    SetInitialized();
}

// Resets only the state, so a list collected earlier is still cached when the component is enabled
// again.
void ChapterLevelListDataProvider::OnDisable() {
    _initializationState = GameSkeletonInitializationState::NotInitialized;
}

// Looks everything up anew on each call, so a changed key takes effect at the next one. The result
// may be partial: a season without a chapter when the chapter key is unknown, or a chapter without
// save data when the player has none for it.
ChapterLevelListDataProvider::Resolved ChapterLevelListDataProvider::Resolve() const {
    Resolved resolved;
    if (!_gameConfig) {
        return resolved;
    }
    if (!_gameConfig->Content()->Seasons()->TryGetSeason(_seasonKey, resolved.season)) {
        return resolved;
    }
    Ref<IChapterDefinition> chapter;
    if (!resolved.season->Config() || !resolved.season->Config()->TryGetChapter(_chapterKey, chapter)) {
        return resolved;
    }
    resolved.chapter = chapter;
    // Filled last, so a caller that finds chapter data here also has the season and the chapter.
    resolved.chapterData = TryGetChapter(_chapterKey);
    return resolved;
}

// Despite the name, the answer is a yes or no and not a number.
bool ChapterLevelListDataProvider::KeysCount(const Ref<ILevelDefinition>& level) const {
    const Resolved resolved = Resolve();
    return LevelLockKeyUtility::KeysCount(resolved.chapter, resolved.chapterData, level);
}

Ref<IChapterDefinition> ChapterLevelListDataProvider::GetChapterDefinition() const {
    return Resolve().chapter;
}

Ref<ISeasonDefinition> ChapterLevelListDataProvider::GetSeasonDefinition() const {
    return Resolve().season;
}

// Looks only within the season of _seasonKey. Null stands alike for no player save, no data for
// the season and no data for the chapter.
Ref<IChapterSaveData> ChapterLevelListDataProvider::TryGetChapter(const std::string& chapterKey) const {
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    if (!_playerSaveData || !_playerSaveData->Progress()->TryGetSeason(_seasonKey, season) ||
        !season->TryGetChapter(chapterKey, chapter)) {
        return nullptr;
    }
    return chapter;
}

// The season must resolve and hold this chapter number, since each step of the chain is used
// without a check.
std::string ChapterLevelListDataProvider::GetChapterKey(int chapterNumber) const {
    return GetSeasonDefinition()->Config()->GetChapter(chapterNumber)->Key();
}

void ChapterLevelListDataProvider::Reload() {
    _levelListData = CollectLevelListData();
}

// Returns a reference to the cache, not a copy, so a later collection replaces the entries under a
// caller that still holds it.
const std::vector<ChapterLevelListData>& ChapterLevelListDataProvider::GetLevelListData(bool reload) {
    if (reload) {
        _levelListData = CollectLevelListData();
    }
    // Never collected differs from empty: a chapter that does not resolve leaves an empty list in
    // the cache, and that is returned without an error.
    if (!_levelListData) {
        throw InvalidOperationError("The level list has not been collected yet.");
    }
    return *_levelListData;
}

// Offers the levels marked Available to the selector, in catalog order, and returns its choice.
// Null means that the chapter does not resolve, that there is no selector, or that the selector
// picked nothing. Without a reload, the list must have been collected before.
Ref<IChapterStandardLevelDefinition> ChapterLevelListDataProvider::GetNextLevel(bool reload) {
    const Resolved resolved = Resolve();
    if (!resolved.season || !resolved.chapter) {
        return nullptr;
    }
    // The selector gets its chapter before it is asked to choose, so it does not judge by one
    // assigned earlier.
    if (_nextLevelSelector) {
        _nextLevelSelector->AssignChapter(resolved.chapter, resolved.chapterData);
    }
    std::vector<Handle<IChapterStandardLevelDefinition>> candidates;
    // Runs even without a selector, so a requested reload still refreshes the cache and notifies
    // observers.
    for (const ChapterLevelListData& entry : GetLevelListData(reload)) {
        if (entry.Availability() == Constants::LevelAvailability::Available) {
            candidates.emplace_back(entry.LevelDefinition());
        }
    }
    if (!_nextLevelSelector) {
        return nullptr;
    }
    const Handle<IChapterStandardLevelDefinition> next = _nextLevelSelector->Select(candidates);
    return next ? Ref<IChapterStandardLevelDefinition>(next) : nullptr;
}

// Writes the star total and the completion ratio into the chapter's save data. Without save data
// it changes nothing, _chapterMaxStars included.
void ChapterLevelListDataProvider::CalculateStarProgressInChapter(const Ref<IChapterDefinition>& chapter,
                                                                  const Ref<IChapterSaveData>& chapterData) {
    if (!chapterData) {
        return;
    }
    const Ref<ChapterLevelCatalog> levels = chapter && chapter->Config() ? chapter->Config()->Levels() : nullptr;
    // Each catalog entry counts for three stars, so 10 levels give 30, and a total of 12 stars
    // then makes a progress of 0.4.
    _chapterMaxStars = 3 * static_cast<int>(levels ? levels->Levels().size() : 0);
    if (chapterData->Levels().IsPresent()) {
        // The total is renewed before it is read for the ratio below.
        chapterData->Tracking()->UpdateTotalStars(chapterData);
    } else {
        chapterData->SetTotalStars(0);
    }
    // A chapter without levels has no stars to earn; its progress stays at nothing rather than dividing by 0.
    const float progress = _chapterMaxStars > 0
                               ? static_cast<float>(chapterData->TotalStars()) / static_cast<float>(_chapterMaxStars)
                               : 0.0f;
    chapterData->SetCompletionProgress(progress);
}

// Refreshes the chapter's values and then builds the list. A season or chapter that does not
// resolve gives an empty list, with no value changed and no observer told.
std::vector<ChapterLevelListData> ChapterLevelListDataProvider::CollectLevelListData() {
    const Resolved resolved = Resolve();
    if (!resolved.season || !resolved.chapter) {
        return {};
    }
    _chapterNumber = resolved.chapterData ? resolved.chapterData->ChapterNumber() : 0;
    CalculateStarProgressInChapter(resolved.chapter, resolved.chapterData);
    // Comes after the star calculation, so observers read the new progress. The caller stores the
    // list only after this method returns, so an observer that asks for it without a reload still
    // gets the previous one.
    EmitChapterProgress();
    _chestRewardKeyQuantity = TryAcquireChapterKeyQuantity(resolved.chapterData);
    UpdateLockedChestIndex(resolved.chapter, resolved.chapterData);
    UpdateChestRewardKeyPrice(resolved.chapter, resolved.chapterData);
    // Comes after the key quantity, chest index and key price, so loadout observers find those
    // already updated.
    EmitWorkerLoadout();
    return CollectLevelListData(resolved.chapter, resolved.chapterData);
}

std::vector<ChapterLevelListData>
ChapterLevelListDataProvider::CollectLevelListData(const Ref<IChapterDefinition>& chapter,
                                                   const Ref<IChapterSaveData>& chapterData) {
    std::vector<ChapterLevelListData> entries;
    if (!chapter || !chapter->Config() || !chapter->Config()->Levels()) {
        return entries;
    }
    // The evaluators hold the chapter as state, so they need it before the first Evaluate call
    // below. Any of them may be unassigned.
    for (const Ref<LevelEvaluator> evaluator : std::initializer_list<Ref<LevelEvaluator>>{
             _levelAvailabilityEvaluator, _levelCompletionEvaluator, _levelLockEvaluator}) {
        if (evaluator) {
            evaluator->AssignChapter(chapter, chapterData);
        }
    }
    const std::vector<Ref<LevelDefinition>>& levels = chapter->Config()->Levels()->Levels();
    if (_levelAvailabilityEvaluator) {
        // Asks for no stars once each level of the chapter has a save entry, and for one star
        // until then. With 10 levels, 9 entries give 1 and 10 entries give 0; without save data
        // the answer is 1, unless the chapter has no levels.
        bool everyLevelReached = true;
        for (const Ref<LevelDefinition>& level : levels) {
            everyLevelReached = everyLevelReached && chapterData && chapterData->HasLevel(level->Key());
        }
        _levelAvailabilityEvaluator->SetStarsForAvailability(everyLevelReached ? 0 : 1);
    }
    for (const Ref<LevelDefinition>& level : levels) {
        const Ref<IChapterStandardLevelDefinition> standard = level.As<IChapterStandardLevelDefinition>();
        if (!standard) {
            // A level of another kind still takes a place, so entry positions match catalog
            // positions. Its definition is null, which readers of the list have to expect.
            entries.emplace_back(Constants::LevelAvailability::Invalid, nullptr, nullptr);
            continue;
        }
        // The first test that holds decides: a locked level is Hidden even if it is completed, and
        // a completed one is never listed as Available. A missing evaluator counts as a no, so
        // without all three the level stays Unavailable.
        Constants::LevelAvailability availability = Constants::LevelAvailability::Unavailable;
        if (_levelLockEvaluator && _levelLockEvaluator->Evaluate(standard)) {
            availability = Constants::LevelAvailability::Hidden;
        } else if (_levelCompletionEvaluator && _levelCompletionEvaluator->Evaluate(standard)) {
            availability = Constants::LevelAvailability::Completed;
        } else if (_levelAvailabilityEvaluator && _levelAvailabilityEvaluator->Evaluate(standard)) {
            availability = Constants::LevelAvailability::Available;
        }
        // Found by level number, whereas the save checks elsewhere go by key. It is null when the
        // chapter has no save data.
        const Ref<IChapterStandardLevelData> levelData =
            chapterData ? chapterData->GetLevel(standard->LevelNumber()) : nullptr;
        entries.emplace_back(availability, standard, levelData);
    }
    return entries;
}

// Makes sure that the save holds the chapter and its first level. Calling it again for a chapter
// already acquired returns true and changes nothing. The save must already hold the season, which
// is not created here.
bool ChapterLevelListDataProvider::TryAcquireChapter(const std::string& chapterKey) {
    const Ref<ISeasonDefinition> season = GetSeasonDefinition();
    Ref<IChapterDefinition> chapter;
    Ref<ISeasonSaveData> seasonData;
    if (!season || !season->Config()->TryGetChapter(chapterKey, chapter) || !_playerSaveData ||
        !_playerSaveData->Progress()->TryGetSeason(_seasonKey, seasonData)) {
        return false;
    }
    Ref<IChapterSaveData> chapterData;
    if (!seasonData->TryGetChapter(chapter->Key(), chapterData)) {
        // Runs only for a chapter the save lacks, so existing progress is not initialised a second
        // time.
        seasonData->InitializeChapter(chapter, chapterData);
        if (!chapterData) {
            return false;
        }
    }
    // Level numbers start at 1. A false result from here on does not take back chapter data
    // created above.
    const Ref<LevelDefinition> firstLevel = chapter->Config()->GetLevel(1);
    if (!firstLevel) {
        return false;
    }
    if (chapterData->HasLevel(firstLevel->Key())) {
        return true;
    }
    Ref<IChapterStandardLevelData> levelData;
    return chapterData->InitializeLevel(firstLevel, levelData);
}

// Adds a level to the save unless it is there already, so earlier results are kept. Entries marked
// Invalid have no definition and are skipped. The cached list is left as it was.
void ChapterLevelListDataProvider::TryAcquireLevel(const ChapterLevelListData& levelData) {
    const Ref<IChapterSaveData> chapterData = TryGetChapter(_chapterKey);
    if (!chapterData || !levelData.LevelDefinition() || chapterData->HasLevel(levelData.LevelDefinition()->Key())) {
        return;
    }
    Ref<IChapterStandardLevelData> level;
    chapterData->InitializeLevel(levelData.LevelDefinition(), level);
}

// Opens the next chapter once the tracked count of partially completed levels equals the number of
// levels in the save, then collects the list again whether or not anything opened. Collecting also
// sets _chapterNumber, so the current chapter has to be collected before this is called.
void ChapterLevelListDataProvider::EvaluateChapterUnlockProgress() {
    const Resolved resolved = Resolve();
    // Chapter data is present only when the season and chapter resolved too, so this one check
    // covers the season used below.
    if (!resolved.chapterData) {
        return;
    }
    const Ref<IChapterTrackingData> tracking = resolved.chapterData->Tracking();
    // Compares with the levels held in the save, not with the catalog: 10 saved and 10 partially
    // completed passes, 9 of 10 does not.
    if (tracking->LevelsPartiallyCompleted() == static_cast<int>(resolved.chapterData->Levels().size())) {
        Ref<BetaContentController> beta;
        if (BetaContentController::TryGetInstance(beta)) {
            beta->SetHasFinishedChapter1(true);
        }
        Ref<IChapterDefinition> nextChapter;
        // From chapter 3 this looks for number 4. After the season's last chapter nothing is found
        // and nothing is acquired.
        if (resolved.season->Config()->TryGetChapter(_chapterNumber + 1, nextChapter)) {
            TryAcquireChapter(nextChapter->Key());
        }
    }
    _levelListData = CollectLevelListData();
}

// The first request switches the notifications on. Changes before that are not raised at all, so a
// new observer should read the current values itself.
Observable<Handle<ChapterLevelListDataProvider>> ChapterLevelListDataProvider::OnChapterProgressChangedAsObservable() {
    _chapterProgressObserved = true;
    return _onChapterProgressChanged;
}

Observable<Handle<ChapterLevelListDataProvider>> ChapterLevelListDataProvider::OnWorkerLoadoutChangedAsObservable() {
    _workerLoadoutObserved = true;
    return _onWorkerLoadoutChanged;
}

void ChapterLevelListDataProvider::EmitChapterProgress() {
    if (_chapterProgressObserved) {
        _onChapterProgressChanged.Raise(Handle<ChapterLevelListDataProvider>(this));
    }
}

// Passes the provider rather than a value, so observers read what they need from it.
void ChapterLevelListDataProvider::EmitWorkerLoadout() {
    if (_workerLoadoutObserved) {
        _onWorkerLoadoutChanged.Raise(Handle<ChapterLevelListDataProvider>(this));
    }
}

// Only notifies: nothing is stored and the level list is not collected again.
void ChapterLevelListDataProvider::UpdateWorkerLoadout() {
    EmitWorkerLoadout();
}

void ChapterLevelListDataProvider::UpdateEquippedWorkers() {
    EmitWorkerLoadout();
}

// Not a mere printout: it collects the list again, which replaces the cache and notifies
// observers. Invalid entries appear with an empty key.
void ChapterLevelListDataProvider::PrintLevelListData() {
    _levelListData = CollectLevelListData();
    for (const ChapterLevelListData& entry : *_levelListData) {
        const std::string key = entry.LevelDefinition() ? entry.LevelDefinition()->Key() : "";
        Log::Info("Level: " + key + ", Availability: " + std::string(EnumName(entry.Availability())));
    }
}

// Asks for a reload, so it has the same side effects as a collection whenever the season and
// chapter resolve.
void ChapterLevelListDataProvider::PrintNextLevel() {
    const Ref<IChapterStandardLevelDefinition> next = GetNextLevel(true);
    Log::Info(next ? "Next level: " + next->Key() : std::string("No next level"));
}

} // namespace Quill::FW2
