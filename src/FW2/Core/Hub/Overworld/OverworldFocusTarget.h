#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

#include <vector>

namespace Quill::FW2 {

/// Scrolls the map sideways so that a place on it comes into view.
class OverworldFocusTarget : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OverworldFocusTarget>& type);

    /// Keeps the map's height; the sideways offset stays within the map's bounds.
    void FocusTarget(const Handle<Transform>& target);

private:
    Handle<UIScrollable> _content;
};

/// Opens the map on the venue of the chapter that the player visited last.
class OverworldFocusVenue final : public OverworldFocusTarget {
public:
    static void Describe(TypeBuilder<OverworldFocusVenue>& type);

    void FocusVenue();

private:
    void OnFirstFrame() override;
    /// The map's layout settles during the first frame.
    Routine FocusAfterAFrame();

    /// Entry i is the venue of chapter number i + 1.
    std::vector<Handle<Transform>> _chapterVenueTargets;
};

} // namespace Quill::FW2
