/*
 * Sizes the map's viewport from the orthographic camera and the screen's shape, and scrolls the
 * map to its minimum offset. Both happen on the first frame and at each enabling after it. A
 * resolution change reported while enabled renews the size alone and leaves the scroll offset to
 * the base class.
 */
#include "FW2/Core/Hub/Overworld/OverworldViewport.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "FW2/Core/AppServices/ScreenManager.h"
#include "FW2/Core/Events/Channels.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::FW2 {

QUILL_REGISTER(OverworldViewport, UIViewport);

void OverworldViewport::Describe(TypeBuilder<OverworldViewport>& type) {
    type.Field<&OverworldViewport::_camera>("camera")
        .Method<static_cast<void (OverworldViewport::*)()>(&OverworldViewport::UpdateDimensions)>("UpdateDimensions")
        .Method<&OverworldViewport::UpdateScrollable>("UpdateScrollable");
}

Vec2 OverworldViewport::ScreenSizeInPixels() const {
    Handle<ScreenManager> screenManager;
    if (ScreenManager::TryGetRegisteredInstance(screenManager)) {
        return screenManager->GetScreenResolution();
    }
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void OverworldViewport::OnEnable() {
    UIViewport::OnEnable();
    // Keeps an enabling from subscribing twice. OnDisable disposes the subscription, so the next
    // enabling makes a new one.
    if (!_onScreenResolutionChanged.IsActive()) {
        _onScreenResolutionChanged = ScreenEventBroadcaster::Subscribe<OnScreenResolutionChangedEvent>(
            this, &OverworldViewport::OnScreenResolutionChanged);
    }
    // The first enabling comes before OnFirstFrame, which does this work itself.
    if (_hasEverStarted) {
        UpdateScrollable();
    }
}

void OverworldViewport::OnDisable() {
    _onScreenResolutionChanged.Dispose();
    UIViewport::OnDisable();
}

void OverworldViewport::OnFirstFrame() {
    UIViewport::OnFirstFrame();
    UpdateScrollable();
    _hasEverStarted = true;
}

void OverworldViewport::UpdateDimensions(Vec2 screenSize) {
    // A screen of no height, as before the first report, would make the width infinite.
    if (!_camera || screenSize.y <= 0.0f) {
        return;
    }
    // The orthographic size is half the visible height. A size of 5 on a 1920 by 1080 screen gives
    // a height of 10 and a width of 10 / 1080 * 1920, about 17.8.
    const float height = 2.0f * _camera->OrthographicSize();
    SetViewportSize({height / screenSize.y * screenSize.x, height});
}

void OverworldViewport::UpdateDimensions() {
    UpdateDimensions(ScreenSizeInPixels());
}

void OverworldViewport::UpdateScrollable() {
    // The size is set first, so the minimum offset below is read with the new viewport in place.
    UpdateDimensions();
    // The map's content is the scrollable, on the viewport's own object or below it.
    const Handle<UIScrollable> scrollable = GetComponentInChildren<UIScrollable>();
    if (scrollable) {
        scrollable->SetContentOffset(scrollable->ContentOffsetMin(), true);
    }
}

void OverworldViewport::OnScreenResolutionChanged(const OnScreenResolutionChangedEvent& e) {
    UpdateDimensions(e.currentResolution);
}

} // namespace Quill::FW2
