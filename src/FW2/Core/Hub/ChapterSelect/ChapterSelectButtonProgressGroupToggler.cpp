/*
 * Picks the look of a chapter's button from its key, star and quest counts and fills the progress
 * texts. `Initialize` first raises the event that hides the progress groups, then tests the cases
 * in order: locked, keys missing, stars or quests missing, complete. Each case ends in
 * `ShowChapter`, which shows or hides the three texts and raises one event for the look. The
 * registered methods without arguments go the same way with fixed flags or counts.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectButtonProgressGroupToggler.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectButtonProgressGroupToggler, BaseBehaviour);

namespace {

// Writes, for example, "3/5"; a text that is not set is skipped.
void SetFraction(const Handle<Text>& text, int current, int maximum) {
    if (text) {
        text->SetText(Format("{0}/{1}", current, maximum));
    }
}

} // namespace

void ChapterSelectButtonProgressGroupToggler::Describe(TypeBuilder<ChapterSelectButtonProgressGroupToggler>& type) {
    type.Field<&ChapterSelectButtonProgressGroupToggler::_keyText>("keyText")
        .Field<&ChapterSelectButtonProgressGroupToggler::_starText>("starText")
        .Field<&ChapterSelectButtonProgressGroupToggler::_questText>("questText")
        .Field<&ChapterSelectButtonProgressGroupToggler::_hideProgressGroups>("hideProgressGroups")
        .Field<&ChapterSelectButtonProgressGroupToggler::_chapterShownAsLocked>("chapterShownAsLocked")
        .Field<&ChapterSelectButtonProgressGroupToggler::_chapterShownAsInProgress>("chapterShownAsInProgress")
        .Field<&ChapterSelectButtonProgressGroupToggler::_chapterShownAsComplete>("chapterShownAsComplete")
        .Field<&ChapterSelectButtonProgressGroupToggler::_chapterShownAsFinished>("chapterShownAsFinished")
        .Method<&ChapterSelectButtonProgressGroupToggler::InitializeLocked>("InitializeLocked")
        .Method<&ChapterSelectButtonProgressGroupToggler::ShowChapterAsLocked>("ShowChapterAsLocked")
        .Method<&ChapterSelectButtonProgressGroupToggler::ShowChapterAsInProgress>("ShowChapterAsInProgress")
        .Method<&ChapterSelectButtonProgressGroupToggler::ShowChapterAsFinished>("ShowChapterAsFinished")
        .Method<&ChapterSelectButtonProgressGroupToggler::ShowChapterAsCompleted>("ShowChapterAsCompleted");
}

void ChapterSelectButtonProgressGroupToggler::Initialize(bool unlocked, std::tuple<int, int> keys,
                                                         std::tuple<int, int, int> stars, std::tuple<int, int> quests) {
    _hideProgressGroups.Raise();
    if (!unlocked) {
        ShowChapter(false, false, false);
        return;
    }
    const auto [currentKeys, maximumKeys] = keys;
    const auto [currentStars, finishStars, maximumStars] = stars;
    const auto [currentQuests, maximumQuests] = quests;
    // Missing keys come before everything else: with 2 of 5 keys the chapter reads as in progress,
    // however many stars are won. With a maximum of 0 there is nothing to collect, and the stars
    // and quests decide.
    if (currentKeys < maximumKeys && maximumKeys != 0) {
        SetFraction(_keyText, currentKeys, maximumKeys);
        // The stars won against every star of the chapter, as the map and the level list count them: against the
        // one star a level needs, two stars won on one level read as half the chapter done.
        SetFraction(_starText, currentStars, maximumStars);
        ShowChapter(true, true, false);
        return;
    }
    // Open quests hold back completion only if the chapter has quests and asks for stars. With 12
    // stars where 10 finish it, and 3 of 5 quests, it still reads as finished; with 5 of 5 it is
    // complete, even if the texts would count 12 stars of 30.
    const bool questsOpen = maximumQuests != 0 && currentQuests < maximumQuests && finishStars != 0;
    if (currentStars < finishStars || questsOpen) {
        SetFraction(_starText, currentStars, maximumStars);
        SetFraction(_questText, currentQuests, maximumQuests);
        ShowChapter(false, true, false);
        return;
    }
    ShowChapter(false, false, true);
}

void ChapterSelectButtonProgressGroupToggler::InitializeLocked() {
    // The zero counts are not read, since a locked chapter returns before they are unpacked.
    Initialize(false, {0, 0}, {0, 0, 0}, {0, 0});
}

void ChapterSelectButtonProgressGroupToggler::ShowChapter(bool showKeys, bool showStars, bool showAsComplete) {
    SetShown(_keyText, showKeys);
    SetShown(_starText, showStars);
    // The quest text has no flag of its own and follows the stars.
    SetShown(_questText, showStars);
    // The order matters: the in-progress look sets both `showKeys` and `showStars`, so the keys
    // must be tested first.
    if (showKeys) {
        _chapterShownAsInProgress.Raise();
    } else if (showStars) {
        _chapterShownAsFinished.Raise();
    } else if (showAsComplete) {
        _chapterShownAsComplete.Raise();
    } else {
        _chapterShownAsLocked.Raise();
    }
}

} // namespace Quill::FW2
