/*
 * Keeps the last reported orientation and resolution and raises an event when a new reading
 * differs. Readings come from a timer when polling, or else from resizes of an overlay canvas on
 * this object, which are checked once they have settled. Both routes meet in
 * `CheckAndUpdateScreen`, and simulated values pass through the same comparison.
 */
#include "FW2/Core/AppServices/ScreenManager.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Streams.h"
#include "Engine/UI/Canvas/Canvas.h"

namespace Quill::FW2 {

namespace {

// Compared with a squared length, which spares the root: it stands for a distance of about
// 0.00001, so a change of one whole pixel, squared 1, is far above it.
constexpr float SameResolutionSquaredDistance = 9.9999994e-11f;

} // namespace

QUILL_REGISTER(ScreenManager, GameSubsystem<ScreenManager>);

void ScreenManager::Describe(TypeBuilder<ScreenManager>& type) {
    type.Field<&ScreenManager::_orientationMonitoringMode>("orientationMonitoringMode")
        .Field<&ScreenManager::_pollInterval>("pollInterval")
        .Field<&ScreenManager::_updateDelay>("updateDelay")
        .Field<&ScreenManager::_onScreenOrientationChanged>("onScreenOrientationChanged")
        .Field<&ScreenManager::_onScreenResolutionChanged>("onScreenResolutionChanged")
        .Method<&ScreenManager::SimulateOrientation>("SimulateOrientation")
        .Method<&ScreenManager::SimulateResolution>("SimulateResolution")
        .Tagged<&ScreenManager::InitializeScreenManager>("InitializeScreenManager", InitializeMethodAttribute);
}

void ScreenManager::CheckAndUpdateScreen() {
    UpdateOrientation(GetRawScreenOrientation(), false);
    UpdateScreenResolution(IsPolling() ? Screen::Size() : GetRectTransform()->Size(), false);
}

void ScreenManager::InitializeScreenManager() {
    Screen::SetTargetFrameRate(TargetFrameRate);
    if (IsPolling()) {
        Interval(_pollInterval).Subscribe(this, &ScreenManager::CheckAndUpdateScreen);
        // Forced, so that polling starts with a report of both values whatever the fields hold.
        UpdateOrientation(GetRawScreenOrientation(), true);
        UpdateScreenResolution(Screen::Size(), true);
    } else {
        GetObject()->EnsureRectTransform();
        GetObject()->GetOrAddComponent<Canvas>()->SetMode(CanvasMode::Overlay);
    }
    SetInitialized();
}

void ScreenManager::OnRectResized() {
    if (IsPolling()) {
        return;
    }
    // Each resize moves the deadline while a single routine waits. With a delay of 0.25, resizes
    // at 0, 0.1 and 0.2 seconds lead to one check, at about 0.45.
    _lastResizeTime = Time::PreciseUnscaled();
    if (!_checkAndUpdateRoutine.IsRunning()) {
        _checkAndUpdateRoutine = StartRoutine(CheckOnceSettled());
    }
}

Routine ScreenManager::CheckOnceSettled() {
    co_await WaitUntil([this] { return Time::PreciseUnscaled() - _lastResizeTime >= _updateDelay; });
    CheckAndUpdateScreen();
}

void ScreenManager::UpdateOrientation(ScreenOrientation orientation, bool force) {
    if (!force && orientation == _currentOrientation) {
        return;
    }
    // Stored before the event is raised, so a listener that asks for the current orientation gets
    // the new one.
    const ScreenOrientation previous = std::exchange(_currentOrientation, orientation);
    _onScreenOrientationChanged.Raise({.previousOrientation = previous, .currentOrientation = orientation});
}

void ScreenManager::UpdateScreenResolution(Vec2 resolution, bool force) {
    const Vec2 change = resolution - _currentResolution;
    if (!force && glm::dot(change, change) < SameResolutionSquaredDistance) {
        return;
    }
    const Vec2 previous = std::exchange(_currentResolution, resolution);
    _onScreenResolutionChanged.Raise({.previousResolution = previous, .currentResolution = resolution});
}

} // namespace Quill::FW2
