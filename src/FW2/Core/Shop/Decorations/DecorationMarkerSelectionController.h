#pragma once

#include "FW2/Core/Shop/Decorations/DecorationMarker.h"
#include "FW2/Core/Shop/VenueHubEvents.h"

#include <vector>

namespace Quill::FW2 {

/// Decoration mode: the venue's markers, of which a press on one that is not locked starts build mode. Showing the
/// markers marks the chapter's decorations as seen, which is saved when the player leaves the mode.
class DecorationMarkerSelectionController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<DecorationMarkerSelectionController>& type);

    std::vector<Handle<DecorationMarker>> Markers() const { return _markers; }
    Event<Ref<OnDecorationMarkerSelectedEvent>>& OnMarkerSelectedEvent() { return _onDecorationMarkerSelected; }
    bool ViewedNewDecorations() const { return _viewedNewDecorations; }

    /// Bound to entering decoration mode.
    void Reload();
    void OnMarkerSelected(const Handle<DecorationMarker>& marker);
    virtual void OnBackButtonPressed(const Ref<UIButtonClickEvent>& click);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Handle<DecorationMarker>> _markers;
    Event<Ref<OnExitDecorationModeEvent>> _onExitDecorationMode;
    Event<Ref<OnDecorationMarkerSelectedEvent>> _onDecorationMarkerSelected;
    bool _viewedNewDecorations = false;
    Subscriptions _markerEvents;
};

} // namespace Quill::FW2
