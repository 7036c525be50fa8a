#pragma once

#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"

#include <vector>

namespace Quill::Engine {
class SortingGroup;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Lights up sprites and figures by drawing their sorting groups at a fixed order, out of the groups above them.
class SortingGroupHighlighter final : public TutorialHighlighterBase {
public:
    /// An absolute sorting order, not one added to the group's own.
    static constexpr int TUTORIAL_SORT_OFFSET = 12;

    /// How a group sorted when the component started.
    struct OriginalGroup {
        Handle<SortingGroup> group;
        int sortingOrder = 0;
        bool sortAtRoot = false;
    };

    static void Describe(TypeBuilder<SortingGroupHighlighter>& type);

    void SetHighlight() override;
    void ClearHighlight() override;
    /// A sorting group cannot cut the dimming, so a mask changes nothing.
    void SetAsMask() override {}

private:
    void OnFirstFrame() override;

    std::vector<Handle<SortingGroup>> _groups;
    std::vector<OriginalGroup> _originalGroups;
};

} // namespace Quill::FW2
