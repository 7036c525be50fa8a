#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class UIPointerLongPressHandler;

/// A bar that fills over a set time whenever it is shown, with the seconds still to hold a control that acts only
/// after a long press.
class SaveSessionProgressIndicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SaveSessionProgressIndicator>& type);

    float DisplayProgress() const { return _displayProgress; }
    /// Redraws the fill; 0 and below is the minimum width, 1 and above the full width.
    void SetDisplayProgress(float progress);
    float TargetProgress() const { return _targetProgress; }

    void RestartProgress(float target);
    /// Shows the whole seconds nearest to `seconds`, halves going to the even number.
    void SetTime(float seconds);
    void OnHeld(const Handle<UIPointerLongPressHandler>& handler);

private:
    void OnEnable() override { RestartProgress(100.0f); }
    Routine Fill();

    float _minSize = 0.0f;
    Handle<Transform> _emptyMarker;
    Handle<Transform> _fullMarker;
    Handle<Transform> _fillMarker;
    float _timeToFill = 1.0f;
    Handle<LocalizedText> _progressStringEvent;
    float _displayProgress = 0.0f;
    float _targetProgress = 0.0f;
    RoutineHandle _filling;
};

/// Makes a slot's label shorter while the slot's active banner takes room above it. It looks when it is enabled.
class ActiveSaveSlotTextResizer final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ActiveSaveSlotTextResizer>& type);

private:
    void OnEnable() override;

    Handle<SceneObject> _activeSaveSlotBanner;
    Handle<RectTransform> _textRect;
    float _activeSaveSlotTextHeight = 139.77f;
    float _inactiveSaveSlotTextHeight = 199.1f;
};

} // namespace Quill::FW2
