#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class CanvasGroup;
} // namespace Quill::Engine

namespace Quill::FW2 {

class AsyncRuntimeAssetLoadAwaiter;
class ProgressGroup;
class VenueQuestsController;

/// The venue quest screen's window. It starts unseen, answers the controller's clicks, and shows the quest list only
/// once the controller points at the screen's chapter.
class VenueQuestsUIView final : public AdditiveCanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<VenueQuestsUIView>& type);

    void OnGameSceneInitialized(const Ref<VenueQuestSceneOptions>& options);
    void InitializeViewComponents();
    void ResolveOfClickEvent(const Ref<UIButtonClickEvent>& click);
    void ResolveEvent();
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

private:
    void OnAwake() override;

    Handle<CanvasGroup> _visibilityGroup;
    Handle<AsyncRuntimeAssetLoadAwaiter> _assetAwaiter;
    Handle<ProgressGroup> _totalCompletedProgressBar;
    Handle<SceneObject> _venueQuestScroller;
    Handle<VenueQuestsController> _venueQuestController;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Ref<VenueQuestSceneOptions> _options;
};

} // namespace Quill::FW2
