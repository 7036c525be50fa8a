#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellNode.h"
#include "Trellis/Utilities/SwipeGeometry.h"

#include <cmath>

namespace Quill::Trellis::UICellStacking {

/// The page that a swipe moves to, from the page it started on: +1 for the next page, -1 for the one before, 0 for a
/// swipe across the pages. A swipe with both sides of the axis counts by the left side, or on a vertical strip by the
/// bottom side. Throws `OutOfRangeError` for an unknown direction.
int PageStepForSwipe(UICompositeLayoutDirection direction, SwipeDirection swipe);

/// The pass of a paged layout: pages that left the range are hidden and unfocused (from the end of the shown list
/// back), those in it are shown in order, and the one whose middle is nearest the middle of the view is focused, the
/// earlier of two equally near. `Layout` has `ShowPage`, `HidePage`, `FocusPage` and `UnfocusPage`.
template <class Layout, class Page>
void RefreshShownPages(Layout& layout, UICompositeLayoutDirection direction, const std::vector<Ref<Page>>& pages,
                       std::vector<Ref<Page>>& shownPages, const UIBounds& visible,
                       const std::optional<std::pair<int, int>>& range) {
    // Positions rather than page numbers, which differ where a section made no page.
    for (int index = Count(shownPages) - 1; index >= 0; --index) {
        if (index >= Count(shownPages)) {
            continue;
        }
        const Ref<Page> page = At(shownPages, index);
        const int position = IndexOf(pages, page);
        if (!range || position < range->first || position > range->second) {
            layout.HidePage(page, false);
            layout.UnfocusPage(page);
            Remove(shownPages, page);
        }
    }
    if (!range) {
        return;
    }
    const float lowest = AlongAxis(direction, visible.min);
    const float middle = lowest + (AlongAxis(direction, visible.max) - lowest) * 0.5f;
    Ref<Page> best;
    float bestDistance = 0.0f;
    for (int position = range->first; position <= range->second; ++position) {
        const Ref<Page> page = At(pages, position);
        layout.ShowPage(page, true);
        const float pageLowest = AlongAxis(direction, page->contentBoundsMin);
        const float pageHighest = AlongAxis(direction, page->contentBoundsMax);
        const float distance = std::abs(pageLowest + (pageHighest - pageLowest) * 0.5f - middle);
        if (!best || distance < bestDistance) {
            best = page;
            bestDistance = distance;
        }
    }
    layout.FocusPage(best);
}

} // namespace Quill::Trellis::UICellStacking
