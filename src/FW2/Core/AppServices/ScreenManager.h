#pragma once

#include "Engine/Graphics/Screen.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"

namespace Quill::FW2 {

/// Tells the game when the screen has turned or changed size.
class ScreenManager final : public GameSubsystem<ScreenManager> {
public:
    enum class OrientationMonitoringMode {
        /// Follows a canvas of its own, and reports that canvas's size once it has stopped changing.
        RectSize,
        /// Looks at the screen every so often, and reports its size in pixels.
        PollInterval,
    };

    static constexpr int TargetFrameRate = 60;
    // The only two orientations that it tells apart.
    static constexpr ScreenOrientation DefaultPortraitOrientation = ScreenOrientation::Portrait;
    static constexpr ScreenOrientation DefaultLandscapeOrientation = ScreenOrientation::LandscapeLeft;

    static void Describe(TypeBuilder<ScreenManager>& type);
    /// A square screen is portrait.
    static ScreenOrientation GetRawScreenOrientation() {
        return Screen::Width() > Screen::Height() ? DefaultLandscapeOrientation : DefaultPortraitOrientation;
    }

    // As last reported; unknown and zero before that.
    ScreenOrientation GetScreenOrientation() const { return _currentOrientation; }
    Vec2 GetScreenResolution() const { return _currentResolution; }

    void CheckAndUpdateScreen();
    // These report a value as if it had been measured.
    void SimulateOrientation(ScreenOrientation orientation) { UpdateOrientation(orientation, false); }
    void SimulateResolution(Vec2 resolution) { UpdateScreenResolution(resolution, false); }

    Observable<OnScreenOrientationChangedEvent> OnScreenOrientationChangedAsObservable() const {
        return _onScreenOrientationChanged;
    }
    Observable<OnScreenResolutionChangedEvent> OnScreenResolutionChangedAsObservable() const {
        return _onScreenResolutionChanged;
    }

private:
    void InitializeScreenManager();
    void OnRectResized() override;
    Routine CheckOnceSettled();
    void UpdateOrientation(ScreenOrientation orientation, bool force);
    void UpdateScreenResolution(Vec2 resolution, bool force);
    bool IsPolling() const { return _orientationMonitoringMode == OrientationMonitoringMode::PollInterval; }

    OrientationMonitoringMode _orientationMonitoringMode = OrientationMonitoringMode::RectSize;
    float _pollInterval = 2.0f;
    float _updateDelay = 0.25f;
    Event<OnScreenOrientationChangedEvent> _onScreenOrientationChanged;
    Event<OnScreenResolutionChangedEvent> _onScreenResolutionChanged;

    ScreenOrientation _currentOrientation = ScreenOrientation::Unknown;
    Vec2 _currentResolution = {};
    double _lastResizeTime = 0.0;
    RoutineHandle _checkAndUpdateRoutine;
};

QUILL_ENUM(ScreenManager::OrientationMonitoringMode, RectSize, PollInterval);

} // namespace Quill::FW2
