/*
 * Measures progress by recounting what the save holds instead of adding up events. On start,
 * CatchUp compares the present count with the total in the task's own record and commits the
 * difference. Later events only prompt a new count: SetCurrent stores it, the report sends its
 * distance from the last counted value, and Update then takes it as the new baseline. The handlers
 * thus rely on the save being changed before the event arrives.
 */
#include "FW2/Core/Quests/Tasks/Modules/SnapshotTaskModules.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationUnlockedTaskModule, TaskModule);
QUILL_REGISTER(StarsCompletedTaskModule, LevelTaskModule);
QUILL_REGISTER(ToolUpgradedTaskModule, TaskModule);

template <class TModule>
Ref<IChapterSaveData> SnapshotTaskModule<TModule>::VenueChapter() const {
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    // Only the last visited season is searched, so the result can change, or become null, when the
    // player moves to another season.
    if (GameSessionUtility::GetLastVisitedSeasonData(season) && season->TryGetChapter(ChapterKey(), chapter)) {
        return chapter;
    }
    return nullptr;
}

template <class TModule>
std::int64_t SnapshotTaskModule<TModule>::CountAll() const {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    std::int64_t count = 0;
    if (!save) {
        return count;
    }
    for (const Ref<ISeasonSaveData>& season : save->Progress()->Seasons()) {
        for (const Ref<IChapterSaveData>& chapter : season->Chapters()) {
            count += CountIn(chapter);
        }
    }
    return count;
}

template <class TModule>
void SnapshotTaskModule<TModule>::CatchUp() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (_specifyVenue) {
        const Ref<IChapterSaveData> chapter = VenueChapter();
        // Without a chapter both counts are 0 and nothing is reported.
        _current = chapter ? CountIn(chapter) : 0;
        _initial = _current;
        Ref<IChapterQuestData> quest;
        // With a blank key there is no earlier total to compare with, so what is owned now becomes
        // the baseline and only later gains count. With a key but no record yet, the baseline is 0
        // and everything owned counts.
        if (chapter && !IsBlank(QuestKey())) {
            _initial = chapter->TryGetQuest(QuestKey(), quest) ? quest->TotalProgress() : 0;
        }
    } else {
        _current = CountAll();
        Ref<IEpicSaveData> epic;
        _initial = save && save->Progress()->TryGetEpic(QuestKey(), epic) ? epic->TotalProgress() : 0;
    }
    // With 12 decorations owned and a recorded total of 5, this commits 7. A record equal to or
    // ahead of the count reports nothing.
    if (_initial < _current) {
        ReportAndCommit();
    }
}

// The member templates above are defined in this source file, so a module built on another base
// needs its own instantiation here.
template class SnapshotTaskModule<TaskModule>;
template class SnapshotTaskModule<LevelTaskModule>;

void DecorationUnlockedTaskModule::Describe(TypeBuilder<DecorationUnlockedTaskModule>& type) {
    type.Base<SnapshotTaskModule<TaskModule>>().Field<&DecorationUnlockedTaskModule::_decorQuestkey>("decorQuestkey");
}

Subscription DecorationUnlockedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &DecorationUnlockedTaskModule::OnDecorationUnlocked);
}

std::int64_t DecorationUnlockedTaskModule::CountIn(const Ref<IChapterSaveData>& chapter) const {
    return static_cast<std::int64_t>(chapter->Decorations().size());
}

void DecorationUnlockedTaskModule::OnDecorationUnlocked(const IOnDecorationUnlocked& e) {
    if (SpecifiesVenue()) {
        const Ref<IChapterSaveData> chapter = VenueChapter();
        Ref<IDecorationSaveData> decoration;
        // The decoration must be in the chapter's record already, or the recount would miss it.
        if (!e.chapterConfig || e.chapterConfig->Key() != ChapterKey() || !chapter || !e.definition ||
            !chapter->TryGetDecoration(e.definition->Key(), decoration)) {
            return;
        }
        SetCurrent(CountIn(chapter));
    } else {
        SetCurrent(CountAll());
    }
    // A repeated event finds the same count, so it reports 0 and leaves the total unchanged.
    ReportAndCommit();
}

void StarsCompletedTaskModule::Describe(TypeBuilder<StarsCompletedTaskModule>& type) {
    type.Base<SnapshotTaskModule<LevelTaskModule>>().Field<&StarsCompletedTaskModule::_starQuestKey>("starQuestKey");
}

std::int64_t StarsCompletedTaskModule::CountIn(const Ref<IChapterSaveData>& chapter) const {
    return chapter->TotalStars();
}

void StarsCompletedTaskModule::OnLevelCompleted(const IOnLevelCompletedEventData& e) {
    // A win counts only if this module also heard the level start.
    if (!Started()) {
        return;
    }
    if (SpecifiesVenue()) {
        const Ref<IChapterSaveData> chapter = VenueChapter();
        if (e.chapterDefinition && e.ChapterConfig() && e.ChapterConfig()->Key() == ChapterKey() && chapter) {
            SetCurrent(CountIn(chapter));
            // Only reports; the base call at the end commits. A win in another chapter skips the
            // report but still reaches that call, which clears the started state.
            Report();
        }
    } else {
        const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
        Ref<IEpicSaveData> epic;
        // Without its epic's record the task cannot tell what it counted, and takes each win as a star.
        SetCurrent(save && save->Progress()->TryGetEpic(_starQuestKey, epic) ? CountAll() : Current() + 1);
        Report();
    }
    LevelTaskModule::OnLevelCompleted(e);
}

void ToolUpgradedTaskModule::Describe(TypeBuilder<ToolUpgradedTaskModule>& type) {
    type.Base<SnapshotTaskModule<TaskModule>>()
        .Field<&ToolUpgradedTaskModule::_specifyLevel>("specifyLevel")
        .Field<&ToolUpgradedTaskModule::_level>("level")
        .Field<&ToolUpgradedTaskModule::_toolQuestKey>("toolQuestKey");
}

Subscription ToolUpgradedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &ToolUpgradedTaskModule::OnToolUpgraded);
}

// Tools at levels 1, 2 and 3 give 0 + 1 + 2 = 3 upgrades; with "specifyLevel" and a level of 3
// they give 1.
std::int64_t ToolUpgradedTaskModule::CountIn(const Ref<IChapterSaveData>& chapter) const {
    std::int64_t count = 0;
    for (const Ref<IToolSaveData>& tool : chapter->Tools()) {
        if (_specifyLevel) {
            count += tool->Level() >= _level ? 1 : 0;
        } else {
            // A tool starts at level 1.
            count += tool->Level() - 1;
        }
    }
    return count;
}

void ToolUpgradedTaskModule::OnToolUpgraded(const IOnToolUpgraded& e) {
    if (SpecifiesVenue()) {
        const Ref<IChapterSaveData> chapter = VenueChapter();
        if (!e.chapterDefinition || !e.ChapterConfig() || e.ChapterConfig()->Key() != ChapterKey() || !chapter) {
            return;
        }
        SetCurrent(CountIn(chapter));
    } else {
        SetCurrent(CountAll());
    }
    // With "specifyLevel", an upgrade that stops short of the level leaves the count unchanged and
    // so reports 0.
    ReportAndCommit();
}

} // namespace Quill::FW2
