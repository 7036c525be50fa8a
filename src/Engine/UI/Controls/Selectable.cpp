/*
 * Keeps the pressed state of a control and shows it while the canvas is painted. The pointer
 * handlers record the press and the time of its release, PressDepth turns these into a strength
 * from 0 to 1, and BeginSubtree applies that as tint and scale to the whole subtree. The same
 * state is mirrored in the stand, which is joined to PressHold while the control is enabled.
 */
#include "Engine/UI/Controls/Selectable.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace Quill::Engine {

namespace {

constexpr float ReleaseSeconds = 0.12f;

} // namespace

QUILL_REGISTER(Selectable, CanvasElement);

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field<&Selectable::_interactable>("interactable")
        .Field<&Selectable::_pressedTint>("pressedTint")
        .Field<&Selectable::_disabledTint>("disabledTint")
        .Field<&Selectable::_pressedScale>("pressedScale")
        .Method<&Selectable::SetInteractable>("SetInteractable");
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectOn(GetObject().Get()).isInteractable;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    // Or-ed in, so that another button going down does not end a press that is held.
    _isPressed |= RespondsTo(eventData);
    _stand.isPressed = _isPressed;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Interactability is not asked here, so a control locked during a press is still released.
    if (_isPressed && eventData.button == PointerButton::Left) {
        _isPressed = false;
        _releaseTime = Time::PreciseUnscaled();
        _stand.isPressed = false;
        _stand.releasedAt = *_releaseTime;
    }
}

void Selectable::BeginSubtree(CanvasPaint& paint) {
    // A canvas group does not dim it: views lock themselves that way for a moment after every click.
    if (!_interactable) {
        paint.tint = paint.tint * _disabledTint;
        return;
    }
    const float depth = PressDepth();
    if (depth <= 0.0f) {
        return;
    }
    paint.tint = paint.tint * Lerp(Color::White(), _pressedTint, depth);

    const float scale = std::lerp(1.0f, _pressedScale, depth);
    const Vec3 center = GetTransform()->TransformPoint(Vec3(GetRectTransform()->LocalRect().Center(), 0.0f));
    Matrix shrink(scale);
    // Keeps the centre in place: at scale 0.95 a centre at x = 100 goes to 95, and the shift of 5
    // brings it back.
    shrink[3] = Vec4(center * (1.0f - scale), 1.0f);
    // Multiplied on the right, so the shrink acts first, about the undisplaced centre, and the
    // displacements from above follow.
    paint.displacement *= shrink;
}

void Selectable::OnEnable() {
    _stand = {.object = GetObject().Get()};
    PressHold::JoinControl(_stand);
}

void Selectable::OnDisable() {
    PressHold::LeaveControl(_stand);
    _isPressed = false;
    // Without a release time the depth is 0, so a control enabled again does not resume an old
    // fade.
    _releaseTime.reset();
}

bool Selectable::RespondsTo(const PointerEventData& eventData) const {
    return eventData.button == PointerButton::Left && IsInteractable();
}

float Selectable::PressDepth() const {
    if (_isPressed || !_releaseTime) {
        return _isPressed ? 1.0f : 0.0f;
    }
    // Falls linearly: 0.03 seconds after the release the depth is 0.75, and from 0.12 seconds on
    // it stays 0.
    return std::max(1.0f - static_cast<float>(Time::PreciseUnscaled() - *_releaseTime) / ReleaseSeconds, 0.0f);
}

} // namespace Quill::Engine
