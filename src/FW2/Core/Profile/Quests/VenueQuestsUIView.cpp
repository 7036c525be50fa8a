/*
 * Runs the quest window: it is made transparent on waking, and the scene's options reach the
 * controller before the quest scroller is activated. The window is also the resolver that the
 * controller uses for its back button. Other clicks are resolved through a routine, either
 * straight from ResolveClicks or by way of _resolvableEvent, which ResolveOfClickEvent fills and
 * ResolveEvent empties.
 */
#include "FW2/Core/Profile/Quests/VenueQuestsUIView.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/Data/Loading/AsyncRuntimeAssetLoadAwaiter.h"
#include "FW2/Core/Profile/Quests/VenueQuestsController.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueQuestsUIView, AdditiveCanvasView);

void VenueQuestsUIView::Describe(TypeBuilder<VenueQuestsUIView>& type) {
    using Self = VenueQuestsUIView;
    type.Field<&Self::_visibilityGroup>("visibilityGroup")
        .Field<&Self::_assetAwaiter>("assetAwaiter")
        .Field<&Self::_totalCompletedProgressBar>("totalCompletedProgressBar")
        .Field<&Self::_venueQuestScroller>("venueQuestScroller")
        .Field<&Self::_venueQuestController>("venueQuestController")
        .Method<&Self::OnGameSceneInitialized>("OnGameSceneInitialized")
        .Method<&Self::InitializeViewComponents>("InitializeViewComponents")
        .Method<&Self::ResolveOfClickEvent>("ResolveOfClickEvent")
        .Method<&Self::ResolveEvent>("ResolveEvent")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void VenueQuestsUIView::OnAwake() {
    AdditiveCanvasView::OnAwake();
    // Content raises it once the window's look is ready.
    if (_visibilityGroup) {
        _visibilityGroup->SetAlpha(0.0f);
    }
    if (_venueQuestController) {
        // The controller passes this view to the click's ResolveFor just before it raises its
        // dismiss event.
        _venueQuestController->SetResolver(Handle<IUIResolver>(this));
    }
}

void VenueQuestsUIView::OnGameSceneInitialized(const Ref<VenueQuestSceneOptions>& options) {
    if (_venueQuestController) {
        _venueQuestController->OnSceneLoadedWithOptions(options);
    }
    // Runs without a controller too, so the scroller is shown in either case.
    InitializeViewComponents();
}

void VenueQuestsUIView::InitializeViewComponents() {
    // Shown only now, so that the list never reads a provider that still names another chapter.
    if (_venueQuestScroller) {
        _venueQuestScroller->SetActive(true);
    }
}

void VenueQuestsUIView::ResolveOfClickEvent(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        _resolvableEvent = click;
    }
    // Called for each click; when this one is null or not resolvable, nothing is held and
    // ResolveEvent returns early.
    ResolveEvent();
}

void VenueQuestsUIView::ResolveEvent() {
    if (!_resolvableEvent) {
        return;
    }
    // The field is emptied before the routine starts, so a second call finds nothing and cannot
    // resolve the same click twice.
    const Ref<UIButtonClickEvent> click = std::exchange(_resolvableEvent, nullptr);
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

void VenueQuestsUIView::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        // The click goes straight to the routine, leaving _resolvableEvent untouched.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

} // namespace Quill::FW2
