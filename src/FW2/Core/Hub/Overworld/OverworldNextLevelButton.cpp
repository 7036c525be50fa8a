/*
 * Shows the number of the next level to play and the short name of the chapter unlocked last. On
 * the first frame it finds the scene controller that owns it, waits for that to be initialised if
 * need be, and takes the season from its options or, failing that, from the last visit. Each text
 * update may first swap the second season for the first, then looks up the chapter and its save
 * record and lets the selector choose among the chapter's standard levels. The season is kept in
 * the options held here, so a swap also holds for later updates.
 */
#include "FW2/Core/Hub/Overworld/OverworldNextLevelButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/LevelEvaluators.h"
#include "FW2/Core/Hub/Overworld/OverworldSceneController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

#include <charconv>

namespace Quill::FW2 {

namespace {

constexpr const char* FirstSeasonKey = "s01";
constexpr const char* SecondSeasonKey = "s02";
/// The second season waits until the first has reached beyond this chapter.
constexpr int FirstSeasonChaptersBeforeTheSecond = 4;

/// The number of a chapter key such as "c05"; none for a key of another form.
std::optional<int> ChapterNumberOfKey(const std::string& key) {
    // Reads the digits after the first lower-case "c": "c05" gives 5, and so does "s01c05".
    // Whatever follows the digits is ignored, while "c" alone or "cx" gives none.
    const std::size_t start = key.find('c');
    if (start == std::string::npos) {
        return std::nullopt;
    }
    int number = 0;
    const char* first = key.data() + start + 1;
    const char* last = key.data() + key.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end == first) {
        return std::nullopt;
    }
    return number;
}

/// The chapter the player unlocked last in the season, and its record; either is left empty, with an error logged,
/// where the season's config or record lacks it.
void FindLastUnlockedChapter(const ISeasonDefinition& season, IPlayerSaveData& playerData,
                             Ref<IChapterDefinition>& chapter, Ref<IChapterSaveData>& chapterData) {
    Ref<ISeasonSaveData> seasonData;
    // A player without a record of this season has no last chapter to look up, so both results
    // stay empty and nothing is logged.
    if (!playerData.Progress()->TryGetSeason(season.Key(), seasonData)) {
        return;
    }
    const Ref<SeasonConfig> seasonConfig = season.Config();
    // The chapters are looked up just below, so the config has to be initialised by then.
    if (!seasonConfig->IsInitialized()) {
        seasonConfig->Initialize();
    }
    const std::string chapterKey = seasonData->LastUnlockedChapter();
    // The two lookups are independent: a chapter can be found in the config and still have no save
    // record, in which case the selector gets the chapter with empty data.
    if (!seasonConfig->TryGetChapter(chapterKey, chapter)) {
        Log::Error(chapterKey + "def null");
    }
    if (!seasonData->TryGetChapter(chapterKey, chapterData)) {
        Log::Error(chapterKey + "data null");
    }
}

} // namespace

QUILL_REGISTER(OverworldNextLevelButton, BaseBehaviour);

void OverworldNextLevelButton::Describe(TypeBuilder<OverworldNextLevelButton>& type) {
    type.Field<&OverworldNextLevelButton::_nextLevelText>("nextLevelText")
        .Field<&OverworldNextLevelButton::_latestChapterText>("latestChapterText")
        .Method<&OverworldNextLevelButton::OnInitialized>("OnInitialized")
        .Method<&OverworldNextLevelButton::UpdateNextLevelText>("UpdateNextLevelText");
}

// Created with the button, because the text update uses the selector without a null check.
OverworldNextLevelButton::OverworldNextLevelButton() : _nextLevelEvaluator(New<NextLevelSelector>()) {}

void OverworldNextLevelButton::OnFirstFrame() {
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    if (!controller) {
        return;
    }
    // A controller that is already initialised is read at once; waiting for its event is for one
    // that is not.
    if (controller->IsInitialized()) {
        SetOptions(controller);
        return;
    }
    if (!_onInitialized.IsActive()) {
        _onInitialized =
            controller->OnInitializedAsObservable().Subscribe(this, &OverworldNextLevelButton::OnInitialized);
    }
}

void OverworldNextLevelButton::OnDestroy() {
    _onInitialized.Dispose();
}

void OverworldNextLevelButton::OnInitialized(const Handle<GameSceneController>& gameSceneController) {
    SetOptions(gameSceneController);
}

void OverworldNextLevelButton::SetOptions(const Handle<GameSceneController>& gameSceneController) {
    // A controller of another type leaves the options as they are, and the fallback below then
    // supplies the season.
    if (const Handle<OverworldSceneController> overworld = gameSceneController.As<OverworldSceneController>()) {
        _options = overworld->GetOptions();
    }
    // A map restored at start-up is opened without options: it shows the season visited last.
    Ref<ISeasonDefinition> lastVisited;
    if ((!_options || !_options->Season()) && GameSessionUtility::GetLastVisitedSeasonDefinition(lastVisited)) {
        _options = New<OverworldSceneOptions>(lastVisited);
    }
    UpdateNextLevelText();
}

void OverworldNextLevelButton::UpdateNextLevelText() {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    if (!_options || !_options->Season() || !playerData) {
        return;
    }
    // Has to run before the lookup below, since it may replace the season that the lookup reads.
    if (_options->Season()->Key() == SecondSeasonKey) {
        CheckFirstSeason();
    }
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    FindLastUnlockedChapter(*_options->Season(), *playerData, chapter, chapterData);
    _nextLevelEvaluator->AssignChapter(chapter, chapterData);
    const Handle<IChapterStandardLevelDefinition> next = _nextLevelEvaluator->Select(ListLevels(chapter, chapterData));
    // No chapter, or one without levels: the texts stay as they were.
    if (!next) {
        return;
    }
    if (_nextLevelText) {
        _nextLevelText->SetText(FormatNumber(static_cast<std::int64_t>(next->LevelNumber()), {}));
    }
    if (_latestChapterText) {
        // The chapter is set whenever a level was chosen: without a chapter the candidate list is
        // empty and the selector has nothing to choose from.
        _latestChapterText->SetText(chapter->Config()->ShortName().GetLocalizedString());
    }
}

std::vector<Handle<IChapterStandardLevelDefinition>>
OverworldNextLevelButton::ListLevels(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData) {
    // Starts afresh on each call, so the list data describes one chapter at a time.
    _levelListData.clear();
    std::vector<Handle<IChapterStandardLevelDefinition>> candidates;
    const Ref<ChapterLevelCatalog> levels = chapter ? chapter->Config()->Levels() : nullptr;
    if (!levels) {
        return candidates;
    }
    for (const Ref<LevelDefinition>& level : levels->Levels()) {
        NextLevelData entry;
        if (const Ref<IChapterStandardLevelDefinition> standard = level.As<IChapterStandardLevelDefinition>()) {
            entry.LevelDefinition = standard;
            if (chapterData) {
                chapterData->TryGetLevel(standard->LevelNumber(), entry.LevelData);
            }
            candidates.push_back(standard);
        }
        // Every level gets an entry, an empty one if it is not a standard level. Of ten levels
        // with two of another kind there are ten entries but eight candidates, so an index into
        // one list does not fit the other.
        _levelListData.push_back(entry);
    }
    return candidates;
}

void OverworldNextLevelButton::CheckFirstSeason() {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    Ref<ISeasonSaveData> firstSeason;
    if (!playerData || !playerData->Progress()->TryGetSeason(FirstSeasonKey, firstSeason)) {
        return;
    }
    const std::optional<int> reached = ChapterNumberOfKey(firstSeason->LastUnlockedChapter());
    // With the first season at "c04", 4 is not above 4 and the first season is shown. At "c05" the
    // second stays if its own last chapter is, say, "c01", but gives way while that is blank or
    // "c00". An unreadable key counts as not far enough.
    if (reached && *reached > FirstSeasonChaptersBeforeTheSecond) {
        Ref<ISeasonSaveData> secondSeason;
        // Without a record of the second season there is no progress to compare, and the options
        // stay unchanged.
        if (!playerData->Progress()->TryGetSeason(SecondSeasonKey, secondSeason)) {
            return;
        }
        const std::string secondReached = Trim(secondSeason->LastUnlockedChapter());
        if (!secondReached.empty() && secondReached != "c00") {
            return;
        }
    }
    Ref<SeasonDefinition> first;
    if (gameConfig->Content()->Seasons()->TryGetSeason(1, first)) {
        _options->SetSeason(first);
    }
}

} // namespace Quill::FW2
