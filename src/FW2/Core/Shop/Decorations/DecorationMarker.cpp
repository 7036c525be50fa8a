/*
 * Draws a decoration spot's pin from the state of its identifier and passes presses on to
 * listeners. Reload works out the lock, reward icons and tooltip afresh from ownership and
 * availability, while SetDirection and ResetPositions place the parts from one layout table. A
 * press is stored and then raised as an event, and the stored click is finished only when
 * ResolveButtonPress is called. Transforms that are not set are skipped, so a marker may lack some
 * of its parts.
 */
#include "FW2/Core/Shop/Decorations/DecorationMarker.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

#include <array>

namespace Quill::FW2 {

QUILL_REGISTER(DecorationMarker, BaseBehaviour);

namespace {

/// How a marker is turned for each side of its spot that it points from.
struct DirectionLayout {
    float notifX;
    float markerRotation;
    float iconRotation;
};

// Indexed by the value of Direction, so the rows must stay in the order Down, Right, Left, Up.
// Each icon angle is the negative of the pin angle: Right, value 1, puts the reward icons at x =
// -135, turns the pin to 52 and its icon to -52.
constexpr std::array<DirectionLayout, 4> DirectionLayouts = {{
    {DecorationMarker::NOTIF_POS_X_DOWN, 0.0f, 0.0f},
    {-DecorationMarker::NOTIF_POS_X, DecorationMarker::ROTATION_ANGLE, -DecorationMarker::ROTATION_ANGLE},
    {DecorationMarker::NOTIF_POS_X, -DecorationMarker::ROTATION_ANGLE, DecorationMarker::ROTATION_ANGLE},
    {DecorationMarker::NOTIF_POS_X_DOWN, 180.0f, -180.0f},
}};

const DirectionLayout& LayoutOf(DecorationMarker::Direction direction) {
    const int index = static_cast<int>(direction);
    if (index < 0 || index >= static_cast<int>(DirectionLayouts.size())) {
        throw OutOfRangeError("direction: " + std::to_string(index));
    }
    return DirectionLayouts[static_cast<size_t>(index)];
}

void SetLocalX(const Handle<Transform>& transform, float x) {
    if (transform) {
        transform->SetLocalPosition(Vec3(x, transform->LocalPosition().y, 0.0f));
    }
}

void SetLocalRotationZ(const Handle<Transform>& transform, float z) {
    if (transform) {
        const Vec3 rotation = transform->LocalRotation();
        transform->SetLocalRotation(Vec3(rotation.x, rotation.y, z));
    }
}

void SetActive(const Handle<Transform>& transform, bool active) {
    if (transform) {
        transform->GetObject()->SetActive(active);
    }
}

} // namespace

void DecorationMarker::Describe(TypeBuilder<DecorationMarker>& type) {
    type.Field<&DecorationMarker::_onMarkerPressed>("onMarkerPressed")
        .Field<&DecorationMarker::_onMarkerLockedPressed>("onMarkerLockedPressed")
        .Field<&DecorationMarker::_identifier>("identifier")
        .Field<&DecorationMarker::_direction>("direction")
        .Field<&DecorationMarker::_marker>("marker")
        .Field<&DecorationMarker::_icon>("icon")
        .Field<&DecorationMarker::_xpIcon>("xpIcon")
        .Field<&DecorationMarker::_fameIcon>("fameIcon")
        .Field<&DecorationMarker::_lockIcon>("lockIcon")
        .Field<&DecorationMarker::_lockedColor>("lockedColor")
        .Field<&DecorationMarker::_tooltipText>("tooltipText")
        .Method<&DecorationMarker::Reload>("Reload")
        .Method<&DecorationMarker::OnDirectionChanged>("OnDirectionChanged")
        .Method<&DecorationMarker::ResetPositions>("ResetPositions")
        .Method<&DecorationMarker::OnButtonPressed>("OnButtonPressed");
}

Ref<DecorationConfig> DecorationMarker::Config() const {
    return _identifier.Config();
}

void DecorationMarker::Reload() {
    SetMarkerLocked();
    SetMarkerNotifs();
    SetMarkerTooltip();
}

void DecorationMarker::SetMarkerLocked() {
    const bool locked = IsLocked();
    SetActive(_lockIcon, locked);
    SetActive(_icon, !locked);
    if (_marker) {
        if (const Handle<Image> pin = _marker->GetObject()->GetComponent<Image>()) {
            // White is set again when the marker is not locked, so a reload after an unlock
            // removes the locked colour.
            pin->SetColor(locked ? _lockedColor : Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
}

void DecorationMarker::SetMarkerNotifs() {
    // The two icons advertise what a first build gives.
    const bool shown = !IsLocked() && !IsOwned();
    // Since locked means neither owned nor available, this comes down to available and not yet
    // owned.
    SetActive(_xpIcon, shown);
    SetActive(_fameIcon, shown);
}

void DecorationMarker::SetMarkerTooltip() {
    // The hint matters only while locked; on an unlocked marker the text is left as it was.
    if (!IsLocked() || !_tooltipText) {
        return;
    }
    const Ref<DecorationConfig> config = Config();
    if (!config) {
        return;
    }
    if (const Ref<DecorationConfig::SkinConfig> skin = config->GetDefaultSkin()) {
        _tooltipText->SetStringReference(skin->AcquisitionHint());
    }
    _tooltipText->RefreshString();
}

void DecorationMarker::SetDirection(Direction direction) {
    // The lookup comes first because it can throw; a bad direction then leaves _direction and the
    // transforms untouched.
    const DirectionLayout& layout = LayoutOf(direction);
    _direction = direction;
    PlaceIcons();
    if (_marker) {
        const Vec3 rotation = _marker->Rotation();
        _marker->SetRotation(Vec3(rotation.x, rotation.y, layout.markerRotation));
    }
    SetLocalRotationZ(_icon, layout.iconRotation);
    SetLocalRotationZ(_lockIcon, layout.iconRotation);
}

void DecorationMarker::ResetPositions() {
    PlaceIcons();
}

void DecorationMarker::PlaceIcons() const {
    const DirectionLayout& layout = LayoutOf(_direction);
    SetLocalX(_xpIcon, layout.notifX);
    SetLocalX(_fameIcon, layout.notifX);
}

void DecorationMarker::OnButtonPressed(const Ref<UIButtonClickEvent>& click) {
    // The click is stored before any event is raised, because a listener may call
    // ResolveButtonPress from within the event.
    if (click && click->IsResolvable()) {
        _resolvableEvent = click;
    }
    if (IsLocked()) {
        // A locked press raises both events, this one and the general one below, so a listener of
        // the general one has to check IsLocked itself.
        _onMarkerLockedPressed.Raise(this);
    }
    _onMarkerPressed.Raise(this);
}

void DecorationMarker::ResolveButtonPress() {
    if (_resolvableEvent) {
        // The exchange empties the stored click as it hands it over, so a second call without a
        // new press does nothing.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, std::exchange(_resolvableEvent, nullptr)));
    }
}

} // namespace Quill::FW2
