/*
 * Implements the earlier chapter cell, its button and its data source. The button's four state
 * operations each pass a complete Look to Show, which sets the visible parts, the icon's grey
 * value and the locked flag in one go. OnClick later reads that flag to choose between clearing
 * the new indicator and showing the unlock bubble. The progress, name and sprite setters are
 * independent of the state and can be called in any order with it.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectOldCells.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Visibility.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectCellOld, UICellBase);
QUILL_REGISTER(ChapterSelectCellContainerOld, VenueLevelContainerBase);
QUILL_REGISTER(ChapterSelectCellDataSource, UIEnumerableCellDataSourceBase);

namespace {

/// The venue icon's shader value that greys it out: 1 grey, 0 in colour.
constexpr char GrayPhase[] = "_GrayPhase";

// Skips a text that is not set. The number is written as given, without clamping, so 12 reads
// "12/99".
void SetProgressText(const Handle<Text>& text, int progress) {
    if (text) {
        text->SetText(Format("{0}/99", progress));
    }
}

} // namespace

// False means that the cell has no preference, as in the three methods below. The output is still
// written, so a caller that ignores the result reads zeros and not a leftover value.
bool ChapterSelectCellOld::TryGetPreferredSize(Vec2& size) const {
    size = Vec2(0.0f);
    return false;
}

bool ChapterSelectCellOld::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Vec2(0.0f);
    return false;
}

bool ChapterSelectCellOld::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = UIEdgeSize();
    return false;
}

bool ChapterSelectCellOld::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    styleIdentifier.clear();
    return false;
}

// The cell keeps its identifier; the call has no effect besides the log entry.
void ChapterSelectCellOld::SetContainerReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("ChapterSelectCell's ContainerReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

// Removes the first match only, so a child added twice stays listed once. An unknown cell is
// ignored, and the child's own parent link is not touched.
void ChapterSelectCellOld::RemoveChild(const Handle<IUICell>& cell) {
    const auto found = std::find(_childCells.begin(), _childCells.end(), cell);
    if (found != _childCells.end()) {
        _childCells.erase(found);
    }
}

// The strings are the names under which fields and operations are registered. They are separate
// from the C++ names, so renaming a member does not change them, while changing a string changes
// the registered name.
void ChapterSelectCellContainerOld::Describe(TypeBuilder<ChapterSelectCellContainerOld>& type) {
    type.Field<&ChapterSelectCellContainerOld::_venueName>("venueName")
        .Field<&ChapterSelectCellContainerOld::_venueIcon>("venueIcon")
        .Field<&ChapterSelectCellContainerOld::_venueRank>("venueRank")
        .Field<&ChapterSelectCellContainerOld::_questProgress>("questProgress")
        .Field<&ChapterSelectCellContainerOld::_questProgressText>("questProgressText")
        .Field<&ChapterSelectCellContainerOld::_starProgress>("starProgress")
        .Field<&ChapterSelectCellContainerOld::_starProgressText>("starProgressText")
        .Field<&ChapterSelectCellContainerOld::_keyProgress>("keyProgress")
        .Field<&ChapterSelectCellContainerOld::_keyProgressText>("keyProgressText")
        .Field<&ChapterSelectCellContainerOld::_lockIcon>("lockIcon")
        .Field<&ChapterSelectCellContainerOld::_unlockBubble>("unlockBubble")
        .Field<&ChapterSelectCellContainerOld::_newIndicator>("newIndicator")
        .Field<&ChapterSelectCellContainerOld::_completedText>("completedText")
        .Method<&ChapterSelectCellContainerOld::UnlockChapter>("UnlockChapter")
        .Method<&ChapterSelectCellContainerOld::LockChapter>("LockChapter")
        .Method<&ChapterSelectCellContainerOld::SetAsCurrentChapter>("SetAsCurrentChapter")
        .Method<&ChapterSelectCellContainerOld::CompleteChapter>("CompleteChapter")
        .Method<&ChapterSelectCellContainerOld::SetStarProgress>("SetStarProgress")
        .Method<&ChapterSelectCellContainerOld::SetQuestProgress>("SetQuestProgress")
        .Method<&ChapterSelectCellContainerOld::SetKeyProgress>("SetKeyProgress")
        .Method<&ChapterSelectCellContainerOld::SetVenueName>("SetVenueName")
        .Method<&ChapterSelectCellContainerOld::SetVenueIconSprite>("SetVenueIconSprite")
        .Method<&ChapterSelectCellContainerOld::SetChapterSelectCell>("SetChapterSelectCell")
        .Method<&ChapterSelectCellContainerOld::OnClick>("OnClick");
}

// Show writes the grey value into the icon's material, so the copy must be in place before the
// first state operation. Otherwise that value would land in the shared material.
void ChapterSelectCellContainerOld::OnAwake() {
    VenueLevelContainerBase::OnAwake();
    // The icon greys out on its own, not every image that shares its material.
    if (_venueIcon) {
        _venueIcon->SetMaterial(_venueIcon->Material()->Copy());
    }
}

void ChapterSelectCellContainerOld::SetReuseIdentifier(const std::string& reuseIdentifier) {
    RefuseReuseIdentifier("ChapterSelectCellContainer's ReuseIdentifier can't be set to ", reuseIdentifier);
}

// A failed cast leaves the present cell in place, so passing null does not clear it.
void ChapterSelectCellContainerOld::SetCell(const Handle<IUICell>& cell) {
    if (const Handle<ChapterSelectCell> chapterCell = cell.As<ChapterSelectCell>()) {
        _cell = chapterCell;
    }
}

// Every part is set on every call, so nothing of the previous state lingers and the operations can
// follow one another in any order. The unlock bubble is not among the parts: one that is open
// during a change stays until its routine hides it.
void ChapterSelectCellContainerOld::Show(const Look& look) {
    _locked = look.locked;
    SetShown(_lockIcon, look.lockIcon);
    SetShown(_starProgress, look.stars);
    SetShown(_questProgress, look.quests);
    SetShown(_keyProgress, look.keys);
    SetShown(_completedText, look.completed);
    SetShown(_newIndicator, look.newIndicator);
    if (_venueIcon) {
        _venueIcon->Material()->SetFloat(GrayPhase, look.grayPhase);
    }
    Log::Info(look.word);
}

// Open and not yet entered: stars, quests and the new indicator show, and the icon is in colour.
void ChapterSelectCellContainerOld::UnlockChapter() {
    Show({false, false, true, true, false, false, true, 0.0f, "Unlock"});
}

// The lock icon is the only part shown, the icon is grey, and taps lead to the unlock bubble.
void ChapterSelectCellContainerOld::LockChapter() {
    Show({true, true, false, false, false, false, false, 1.0f, "Lock"});
}

// Keys are the only progress shown for the current chapter; stars and quests are hidden.
void ChapterSelectCellContainerOld::SetAsCurrentChapter() {
    Show({false, false, false, false, true, false, false, 0.0f, "Current"});
}

// The completed text replaces all three progress displays.
void ChapterSelectCellContainerOld::CompleteChapter() {
    Show({false, false, false, false, false, true, false, 0.0f, "Complete"});
}

void ChapterSelectCellContainerOld::SetStarProgress(int progress) {
    SetProgressText(_starProgressText, progress);
}

void ChapterSelectCellContainerOld::SetQuestProgress(int progress) {
    SetProgressText(_questProgressText, progress);
}

void ChapterSelectCellContainerOld::SetKeyProgress(int progress) {
    SetProgressText(_keyProgressText, progress);
}

void ChapterSelectCellContainerOld::SetVenueName(const std::string& name) {
    if (_venueName) {
        _venueName->SetText(name);
    }
}

void ChapterSelectCellContainerOld::SetVenueIconSprite(const Ref<Engine::Sprite>& sprite) {
    if (_venueIcon) {
        _venueIcon->SetSprite(sprite);
    }
}

// Null is ignored here as in SetCell, so a cell once set can be replaced but not removed.
void ChapterSelectCellContainerOld::SetChapterSelectCell(const Handle<ChapterSelectCell>& cell) {
    if (cell) {
        _cell = cell;
    }
}

// On an open chapter a tap just hides the new indicator, which UnlockChapter shows again. On a
// locked one it shows the bubble and leaves the hiding to a routine, so the call returns at once.
void ChapterSelectCellContainerOld::OnClick() {
    if (!_locked) {
        SetShown(_newIndicator, false);
        return;
    }
    SetShown(_unlockBubble, true);
    StartRoutine(HideUnlockBubble());
}

// Suspends for _unlockBubbleSeconds, 2.5 by default, and then hides the bubble whatever state the
// button is in by then.
Routine ChapterSelectCellContainerOld::HideUnlockBubble() {
    co_await WaitSeconds(_unlockBubbleSeconds);
    SetShown(_unlockBubble, false);
}

void ChapterSelectCellDataSource::Describe(TypeBuilder<ChapterSelectCellDataSource>& type) {
    type.Method<&ChapterSelectCellDataSource::Initialize>("Initialize");
}

// The first call drops any cells set before it, so SetCells has to come afterwards. Later calls
// return early and leave the cells alone.
void ChapterSelectCellDataSource::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _cells.clear();
}

void ChapterSelectCellDataSource::SetCells(const UICellList& cells) {
    _cells.clear();
    for (const Handle<IUICell>& cell : cells) {
        _cells.push_back(Ref<IUICell>(cell));
    }
}

// Releases the cells but leaves the initialised flag set, so a later Initialize would do nothing.
void ChapterSelectCellDataSource::OnDestroy() {
    _cells.clear();
}

} // namespace Quill::FW2
