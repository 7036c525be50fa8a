#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIViewport.h"

namespace Quill::Engine {
class Camera;
}

namespace Quill::FW2 {

struct OnScreenResolutionChangedEvent;

/// Keeps the map's scroll window as large as what the map camera sees, in world units, as the screen changes size.
class OverworldViewport final : public UIViewport {
public:
    static void Describe(TypeBuilder<OverworldViewport>& type);

    /// The screen manager's last report when it runs, else the screen's own size.
    Vec2 ScreenSizeInPixels() const;

    void UpdateDimensions();
    void UpdateDimensions(Vec2 screenSize);
    /// Also moves the map to its first end.
    void UpdateScrollable();
    void OnScreenResolutionChanged(const OnScreenResolutionChangedEvent& e);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    Handle<Camera> _camera;
    Subscription _onScreenResolutionChanged;
    bool _hasEverStarted = false;
};

} // namespace Quill::FW2
