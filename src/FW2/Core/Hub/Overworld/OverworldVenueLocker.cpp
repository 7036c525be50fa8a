/*
 * Works out a venue's state by walking the season and chapter catalogs beside the player's
 * records, then raises the event that fits. The walk gathers what it finds in one VenueWalk, which
 * CheckLockState reads in a fixed order: sealed, locked, then open or just opened. A venue just
 * opened first writes its keys to the save data, as its two flags allow, then waits, and raises
 * its event if it is still alive. The tooltip is updated before the sealed and locked events, so
 * listeners find its text ready.
 */
#include "FW2/Core/Hub/Overworld/OverworldVenueLocker.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Pointer/PressedByKey.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/ChapterCompletionText.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/ProgressGroup.h"

namespace Quill::FW2 {

namespace {

/// A venue just reached waits this long before it celebrates, so that the map has settled.
constexpr int JustUnlockedDelayMilliseconds = 1100;

// The default values describe a locked venue, which is what CheckLockState works with when no walk
// took place. The "last" fields belong to the furthest season and chapter with a record, which
// need not be this venue's.
struct VenueWalk {
    bool sealed = false;
    bool unlocked = false;
    Ref<ISeasonSaveData> lastSeasonRecord;
    std::string lastSeasonKey;
    std::string lastChapterKey;
};

/// Without the game's services the venue is shown locked.
bool TryGetSession(Ref<IGameConfig>& gameConfig, Ref<IPlayerSaveData>& playerData) {
    try {
        return GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    } catch (const InvalidOperationError&) {
        // Just this one exception type counts as having no session; others pass on to the caller.
        return false;
    }
}

void WalkChapters(const SeasonDefinition& season, ISeasonSaveData& seasonRecord, bool isVenueSeason,
                  const std::string& chapterKey, VenueWalk& walk) {
    for (const Ref<ChapterDefinition>& chapter : season.Config()->Chapters()->Chapters()) {
        const bool isVenueChapter = isVenueSeason && chapter->Key() == chapterKey;
        // Tested before the record is looked up, so the venue's chapter can be sealed whether or
        // not the player has reached it.
        if (isVenueChapter && OverworldVenueLocker::IsSealed(*chapter->Config())) {
            walk.sealed = true;
        }
        Ref<IChapterSaveData> chapterRecord;
        if (!seasonRecord.TryGetChapter(chapter->Key(), chapterRecord)) {
            continue;
        }
        // Overwritten at each chapter with a record, so the last in catalog order stays. With
        // chapters A, B and C and records for A and B, it ends as B: a venue for A is unlocked,
        // and only one for B can be just unlocked.
        walk.lastChapterKey = chapter->Key();
        if (isVenueChapter) {
            walk.unlocked = true;
        }
    }
}

/// Ends on the last season the player has reached, in catalog order, and on the last chapter of any reached season
/// that has a record.
VenueWalk WalkSeasons(IGameConfig& gameConfig, IPlayerSaveData& playerData, const std::string& seasonKey,
                      const std::string& chapterKey) {
    VenueWalk walk;
    for (const Ref<SeasonDefinition>& season : gameConfig.Content()->Seasons()->Seasons()) {
        const bool isVenueSeason = season->Key() == seasonKey;
        // The season's own seal is read before its record, so a season the player has not reached
        // can still show as sealed.
        if (isVenueSeason && OverworldVenueLocker::IsSealed(*season->Config())) {
            walk.sealed = true;
        }
        Ref<ISeasonSaveData> seasonRecord;
        // Chapters of a season without a record are not walked. A venue there stays locked, and a
        // seal on its chapter alone is not noticed.
        if (!playerData.Progress()->TryGetSeason(season->Key(), seasonRecord)) {
            continue;
        }
        walk.lastSeasonRecord = seasonRecord;
        walk.lastSeasonKey = season->Key();
        WalkChapters(*season, *seasonRecord, isVenueSeason, chapterKey, walk);
    }
    return walk;
}

/// The venue's chapter is the furthest the player has reached, and its season does not know it yet.
bool IsJustUnlocked(const VenueWalk& walk, const std::string& seasonKey, const std::string& chapterKey) {
    // The last condition turns false once CelebrateJustUnlocked has stored the chapter, so the
    // next check raises the plain unlocked event. With `_setsLastUnlockedChapter` off this class
    // does not store it, and the venue goes on counting as just unlocked until the record changes
    // elsewhere.
    return walk.lastSeasonRecord && walk.lastSeasonKey == seasonKey && walk.lastChapterKey == chapterKey &&
           walk.lastSeasonRecord->LastUnlockedChapter() != chapterKey;
}

} // namespace

QUILL_REGISTER(OverworldVenueLocker, BaseBehaviour);

void OverworldVenueLocker::Describe(TypeBuilder<OverworldVenueLocker>& type) {
    type.Field<&OverworldVenueLocker::_ignoreLocking>("ignoreLocking")
        .Field<&OverworldVenueLocker::_setsLastUnlockedChapter>("setsLastUnlockedChapter")
        .Field<&OverworldVenueLocker::_setsLastUnlockedSeason>("setsLastUnlockedSeason")
        .Field<&OverworldVenueLocker::_season>("season")
        .Field<&OverworldVenueLocker::_chapter>("chapter")
        .Field<&OverworldVenueLocker::_onUnlocked>("onUnlocked")
        .Field<&OverworldVenueLocker::_onJustUnlocked>("onJustUnlocked")
        .Field<&OverworldVenueLocker::_onLocked>("onLocked")
        .Field<&OverworldVenueLocker::_onSealed>("onSealed")
        .Field<&OverworldVenueLocker::_tooltipText>("tooltipText")
        .Field<&OverworldVenueLocker::_tempText>("tempText")
        .Field<&OverworldVenueLocker::_progressBar>("progressBar")
        .Field<&OverworldVenueLocker::_comingSoonString>("comingSoonString")
        .Method<&OverworldVenueLocker::CheckLockState>("CheckLockState")
        .Method<&OverworldVenueLocker::InvokeOnUnlocked>("InvokeOnUnlocked")
        .Method<&OverworldVenueLocker::UpdateTooltipText>("UpdateTooltipText")
        .Method<&OverworldVenueLocker::SetSealedTooltipText>("SetSealedTooltipText");
}

bool OverworldVenueLocker::IsSealed(const IHasAvailabilityRequirements& dataToCheck) {
    // The namespace must be spelled out: a plain IsSealed would find this member function and hide
    // the free one.
    return FW2::IsSealed(dataToCheck.AvailabilityRequirements());
}

Task<> OverworldVenueLocker::CheckLockState() {
    const Ref<ISeasonConfig> venueSeason = _season.Config();
    const Ref<IChapterConfig> venueChapter = _chapter.Config();
    // A venue with no season or chapter config raises no event and leaves its tooltip and bar as
    // they are.
    if (!venueSeason || !venueChapter) {
        co_return;
    }
    const std::string seasonKey = venueSeason->Key();
    const std::string chapterKey = venueChapter->Key();
    VenueWalk walk;
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (TryGetSession(gameConfig, playerData)) {
        walk = WalkSeasons(*gameConfig, *playerData, seasonKey, chapterKey);
    }
    // The seal comes first: it wins over a chapter record and over `_ignoreLocking`, and returns
    // before the completion bar is touched.
    if (walk.sealed) {
        SetSealedTooltipText();
        _onSealed.Raise();
        co_return;
    }
    ShowCompletion(playerData);
    // With locking ignored, a venue that is not sealed gets its bar refreshed and raises no event,
    // so its look is left to content.
    if (_ignoreLocking) {
        co_return;
    }
    if (!walk.unlocked) {
        UpdateTooltipText();
        _onLocked.Raise();
        co_return;
    }
    // Done for both kinds of open venue, before the celebration's wait, so that the key works
    // during it.
    TakeBackKeyIfLastVisited();
    if (IsJustUnlocked(walk, seasonKey, chapterKey)) {
        co_await CelebrateJustUnlocked(walk.lastSeasonRecord, playerData, seasonKey, chapterKey);
    } else {
        _onUnlocked.Raise();
    }
}

// The arguments are taken by value, so the coroutine holds its own references and strings across
// the delay.
Task<> OverworldVenueLocker::CelebrateJustUnlocked(Ref<ISeasonSaveData> seasonRecord, Ref<IPlayerSaveData> playerData,
                                                   std::string seasonKey, std::string chapterKey) {
    // Stored before the delay. A second check during the wait then finds the chapter known and
    // raises the plain unlocked event instead of celebrating twice.
    if (_setsLastUnlockedChapter) {
        seasonRecord->SetLastUnlockedChapter(chapterKey);
    }
    if (_setsLastUnlockedSeason) {
        playerData->Progress()->SetLastUnlockedSeason(seasonKey);
    }
    co_await Delay(JustUnlockedDelayMilliseconds);
    // The map may have been left while the venue waited.
    if (!IsAlive()) {
        co_return;
    }
    _onJustUnlocked.Raise();
}

void OverworldVenueLocker::ShowCompletion(const Ref<IPlayerSaveData>& playerData) const {
    if (!_progressBar) {
        return;
    }
    // Hidden first, so that the return below leaves no bar for a chapter without a record.
    _progressBar->GetObject()->SetActive(false);
    Ref<ISeasonSaveData> seasonRecord;
    Ref<IChapterSaveData> chapterRecord;
    if (!playerData || !playerData->Progress()->TryGetSeason(_season.ConfigKey(), seasonRecord) ||
        !seasonRecord->TryGetChapter(_chapter.ConfigKey(), chapterRecord)) {
        return;
    }
    _progressBar->GetObject()->SetActive(true);
    const float progress = chapterRecord->CompletionProgress();
    _progressBar->SetProgress(progress, ChapterCompletionText(progress));
}

void OverworldVenueLocker::TakeBackKeyIfLastVisited() const {
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // Both definitions must be found before their keys are compared. Season and chapter must both
    // match, so another chapter of the same season does not take the key.
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedChapterDefinition(chapter) || season->Key() != _season.ConfigKey() ||
        chapter->Key() != _chapter.ConfigKey()) {
        return;
    }
    // Reuses the component if an earlier check added it, so repeated checks do not stack up
    // several on one object.
    GetObject()->GetOrAddComponent<PressedByKey>()->SetKeys({Key::Back});
}

// Raises the event without looking at the save, for content that shows the venue open by its own
// choice.
void OverworldVenueLocker::InvokeOnUnlocked() {
    _onUnlocked.Raise();
}

// Fills the locked tooltip with the name and level count of the chapter before this one.
void OverworldVenueLocker::UpdateTooltipText() {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<SeasonCatalog> seasons = gameConfig->Content()->Seasons();
    // The catalog is initialized before the lookups by key below.
    if (!seasons->IsInitialized()) {
        seasons->Initialize();
    }
    Ref<SeasonDefinition> season;
    Ref<ChapterDefinition> chapter;
    if (!seasons->TryGetSeason(_season.ConfigKey(), season) ||
        !season->Config()->TryGetChapter(_chapter.ConfigKey(), chapter)) {
        return;
    }
    Ref<ChapterDefinition> previous;
    // Chapter 3 looks up chapter 2. Chapter 1 has none before it, so its tooltip keeps the text it
    // had.
    if (chapter->ChapterNumber() <= 1 || !season->Config()->TryGetChapter(chapter->ChapterNumber() - 1, previous)) {
        return;
    }
    const Handle<LocalizedText> tooltip = TooltipString();
    if (!tooltip) {
        return;
    }
    const Ref<ChapterLevelCatalog> levels = previous->Config()->Levels();
    // A chapter without a level catalog counts as 0 levels.
    const int levelCount = levels ? static_cast<int>(levels->Definitions().size()) : 0;
    LocalizedString& text = tooltip->StringReference();
    // The names must match the placeholders in the localized text.
    text.SetVariable("SHOP_NAME", TextArgument(previous->Config()->ShortName()));
    text.SetVariable("LEVEL_NUMBER", TextArgument(levelCount));
}

void OverworldVenueLocker::SetSealedTooltipText() {
    const Handle<LocalizedText> tooltip = TooltipString();
    if (!tooltip) {
        return;
    }
    // The reference is swapped before the refresh, so that the text is rebuilt from the new
    // string.
    tooltip->SetStringReference(_comingSoonString);
    tooltip->RefreshString();
}

// The localized component is looked for on the text's own object. Callers must test for an empty
// handle.
Handle<LocalizedText> OverworldVenueLocker::TooltipString() const {
    if (!_tooltipText) {
        return nullptr;
    }
    return _tooltipText->GetObject()->GetComponent<LocalizedText>();
}

void OverworldVenueLocker::OnDestroy() {
    _onTooltipTextChanged.Dispose();
}

} // namespace Quill::FW2
