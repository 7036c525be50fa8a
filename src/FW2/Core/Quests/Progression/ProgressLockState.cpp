/*
 * Checks whether a season's chapter is open to the player and reports it through events.
 * ProgressLockState settles on a season and chapter, hands them to its evaluator and tests one
 * requirement, while ProgressSealState merely searches a chapter's requirements for a seal. Both
 * turn the definitions in their fields into keys and look these up in the game's content, so the
 * content's own entries are judged. Nothing here watches for changes: later progress shows only
 * after another check.
 */
#include "FW2/Core/Quests/Progression/ProgressLockState.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProgressLockState, BaseBehaviour);
QUILL_REGISTER(ProgressSealState, BaseBehaviour);

namespace {

// An unset definition gives an empty key, so callers can pass their fields on without a null
// check.
std::string KeyOf(const Ref<IRuntimeDefinition>& definition) {
    return definition ? definition->Key() : std::string();
}

} // namespace

void ProgressLockState::Describe(TypeBuilder<ProgressLockState>& type) {
    type.Field<&ProgressLockState::_requirement>("requirement")
        .Field<&ProgressLockState::_autoStart>("autoStart")
        .Field<&ProgressLockState::_season>("season")
        .Field<&ProgressLockState::_chapter>("chapter")
        .Field<&ProgressLockState::_onUnlockedEvent>("onUnlockedEvent")
        .Field<&ProgressLockState::_onLockedEvent>("onLockedEvent")
        .Method<&ProgressLockState::CheckLockState>("CheckLockState");
}

void ProgressLockState::OnFirstFrame() {
    if (_autoStart) {
        Initialize(KeyOf(_season), KeyOf(_chapter));
        CheckLockState();
    }
}

void ProgressLockState::Initialize(const std::string& seasonKey, const std::string& chapterKey) {
    const Ref<ISeasonCatalog> seasons = GameSessionUtility::GetGameConfig()->Content()->Seasons();
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    seasons->TryGetSeason(seasonKey, season);
    // Set even when the lookup failed, so that null clears the season of an earlier call. Chapters
    // are found through their season, so without a season the chapter becomes null too.
    _availabilityEvaluator.SetSeason(season ? season->Config() : nullptr);
    if (season) {
        season->Config()->TryGetChapter(chapterKey, chapter);
    }
    _availabilityEvaluator.SetChapter(chapter ? chapter->Config() : nullptr);
}

void ProgressLockState::CheckLockState() {
    // Starting from the component's own fields drops any fallback chosen by the last check, so
    // each check follows where the player was last at that moment.
    Initialize(KeyOf(_season), KeyOf(_chapter));
    const Ref<ISeasonCatalog> seasons = GameSessionUtility::GetGameConfig()->Content()->Seasons();
    if (!_availabilityEvaluator.Season()) {
        Ref<ISeasonSaveData> lastVisited;
        Ref<ISeasonDefinition> season;
        // The second lookup runs only if there is a last visited season, so lastVisited is filled
        // when its key is read. If either step fails, the first season serves, or null when the
        // catalog is empty.
        if (!GameSessionUtility::GetLastVisitedSeasonData(lastVisited) ||
            !seasons->TryGetSeason(lastVisited->Key(), season)) {
            season = seasons->Seasons().empty() ? nullptr : seasons->Seasons().front();
        }
        _availabilityEvaluator.SetSeason(season ? season->Config() : nullptr);
    }
    const Ref<ISeasonConfig> season = _availabilityEvaluator.Season();
    if (!_availabilityEvaluator.Chapter() && season) {
        Ref<IChapterSaveData> lastVisited;
        Ref<IChapterDefinition> chapter;
        // The last visited chapter counts only if this season has it. If the field names season 2
        // and the player was last in a chapter whose key season 2 lacks, the first chapter of
        // season 2 is taken.
        if (!GameSessionUtility::GetLastVisitedChapterData(lastVisited) ||
            !season->TryGetChapter(lastVisited->Key(), chapter)) {
            chapter = season->Chapters()->Chapters().empty() ? nullptr : season->Chapters()->Chapters().front();
        }
        _availabilityEvaluator.SetChapter(chapter ? chapter->Config() : nullptr);
    }
    // The evaluator takes a list, so the single requirement is wrapped in one. Each check raises
    // one of the two events, even when the outcome is the same as before.
    const bool unlocked = _availabilityEvaluator.Evaluate(RequirementList{_requirement});
    (unlocked ? _onUnlockedEvent : _onLockedEvent).Raise();
}

void ProgressSealState::Describe(TypeBuilder<ProgressSealState>& type) {
    type.Field<&ProgressSealState::_season>("season")
        .Field<&ProgressSealState::_chapter>("chapter")
        .Field<&ProgressSealState::_onPassEvent>("onPassEvent")
        .Method<&ProgressSealState::CheckSealState>("CheckSealState");
}

void ProgressSealState::CheckSealState() {
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // There is no fallback here: a season or chapter that the content does not have ends the check
    // without an event.
    if (!GameSessionUtility::GetGameConfig()->Content()->Seasons()->TryGetSeason(KeyOf(_season), season) ||
        !season->Config()->TryGetChapter(KeyOf(_chapter), chapter)) {
        return;
    }
    for (const Ref<IRequirementDefinition>& requirement : chapter->Config()->AvailabilityRequirements()) {
        // One seal is enough to withhold the event. Whether the player meets the other
        // requirements plays no part, and a chapter without requirements passes.
        if (requirement && requirement->Config().Is<SealedRequirementConfig>()) {
            return;
        }
    }
    _onPassEvent.Raise();
}

} // namespace Quill::FW2
