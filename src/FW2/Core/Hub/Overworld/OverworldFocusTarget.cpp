/*
 * Moves a scrollable map sideways to a given transform and, on opening, to the venue of the
 * chapter visited last. The venue behaviour waits a frame, turns the chapter number into an index
 * into its targets, and hands the entry to the base class to scroll.
 */
#include "FW2/Core/Hub/Overworld/OverworldFocusTarget.h"

#include "Engine/Core/Math.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(OverworldFocusTarget, BaseBehaviour);
QUILL_REGISTER(OverworldFocusVenue, OverworldFocusTarget);

void OverworldFocusTarget::Describe(TypeBuilder<OverworldFocusTarget>& type) {
    type.Field<&OverworldFocusTarget::_content>("content").Method<&OverworldFocusTarget::FocusTarget>("FocusTarget");
}

void OverworldFocusTarget::FocusTarget(const Handle<Transform>& target) {
    if (!_content || !target) {
        return;
    }
    _content->OnControlGrabbedBy(this);
    const Vec2 minimum = _content->ContentOffsetMin();
    const Vec2 maximum = _content->ContentOffsetMax();
    // With bounds 0 to 30, a target at 35 scrolls to 30 and one at 12 to 12. The minimum must not
    // exceed the maximum, as std::clamp requires.
    const float x = std::clamp(target->Position().x, minimum.x, maximum.x);
    _content->SetContentOffset({x, _content->ContentOffset().y});
    _content->OnControlReleasedBy(this);
}

void OverworldFocusVenue::Describe(TypeBuilder<OverworldFocusVenue>& type) {
    type.Field<&OverworldFocusVenue::_chapterVenueTargets>("chapterVenueTargets")
        .Method<&OverworldFocusVenue::FocusVenue>("FocusVenue");
}

void OverworldFocusVenue::OnFirstFrame() {
    StartRoutine(FocusAfterAFrame());
}

Routine OverworldFocusVenue::FocusAfterAFrame() {
    co_await NextFrame();
    FocusVenue();
}

void OverworldFocusVenue::FocusVenue() {
    Ref<IChapterDefinition> chapter;
    if (!GameSessionUtility::GetLastVisitedChapterDefinition(chapter)) {
        return;
    }
    // Chapter 1 takes entry 0. With six targets, chapter 7 gives index 6 and is left alone, as is
    // chapter 0 with index -1.
    const int index = chapter->ChapterNumber() - 1;
    if (index < 0 || index >= static_cast<int>(_chapterVenueTargets.size())) {
        return;
    }
    FocusTarget(_chapterVenueTargets[static_cast<std::size_t>(index)]);
}

} // namespace Quill::FW2
