/*
 * Moves the listed sorting groups to one fixed order at the root while highlighted, and puts them
 * back afterwards. The way back rests on OnFirstFrame, which has to record each group's order and
 * root flag before the first highlight changes them.
 */
#include "FW2/Core/Onboarding/Highlighters/SortingGroupHighlighter.h"

#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(SortingGroupHighlighter, TutorialHighlighterBase);

void SortingGroupHighlighter::Describe(TypeBuilder<SortingGroupHighlighter>& type) {
    type.Field<&SortingGroupHighlighter::_groups>("groups");
}

void SortingGroupHighlighter::OnFirstFrame() {
    for (const Handle<SortingGroup>& group : _groups) {
        if (group) {
            _originalGroups.push_back({group, group->SortingOrder(), group->SortsAtRoot()});
        }
    }
}

void SortingGroupHighlighter::SetHighlight() {
    for (const Handle<SortingGroup>& group : _groups) {
        // A group at order 3 goes to 12, not 15, and clearing returns it to 3. Highlighting twice
        // does no harm to that, as the record is not taken again.
        group->SetSortingOrder(TUTORIAL_SORT_OFFSET);
        group->SetSortAtRoot(true);
    }
}

void SortingGroupHighlighter::ClearHighlight() {
    for (const Handle<SortingGroup>& group : _groups) {
        const auto original = std::ranges::find(_originalGroups, group, &OriginalGroup::group);
        // One highlighted before the component started has nothing to go back to.
        if (original != _originalGroups.end()) {
            group->SetSortingOrder(original->sortingOrder);
            group->SetSortAtRoot(original->sortAtRoot);
        }
    }
}

} // namespace Quill::FW2
