#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Core/Level/Decorations/DecorationIdentifier.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class Image;
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::FW2 {

class DecorationMarker;

/// Names the marker that was pressed.
class DecorationMarkerEvent : public virtual Object {
public:
    explicit DecorationMarkerEvent(Handle<DecorationMarker> marker) : _marker(std::move(marker)) {}

    const Handle<DecorationMarker>& Marker() const { return _marker; }

private:
    Handle<DecorationMarker> _marker;
};

class OnDecorationMarkerSelectedEvent final : public DecorationMarkerEvent {
public:
    using DecorationMarkerEvent::DecorationMarkerEvent;
};

/// The pin over a decoration spot in decoration mode. A locked one, neither owned nor available, shows its lock and
/// tells how to get the decoration; an unowned one shows the experience and fame that building it gives.
class DecorationMarker final : public BaseBehaviour, public virtual IUIResolver {
public:
    enum class Direction { Down = 0, Right = 1, Left = 2, Up = 3 };

    static constexpr float ROTATION_ANGLE = 52.0f;
    static constexpr float NOTIF_POS_X = 135.0f;
    static constexpr float NOTIF_POS_X_DOWN = 110.0f;

    static void Describe(TypeBuilder<DecorationMarker>& type);

    const DecorationIdentifier& Identifier() const { return _identifier; }
    Ref<DecorationConfig> Config() const;
    bool IsAvailable() const { return _identifier.IsAvailable(); }
    bool IsOwned() const { return _identifier.IsOwned(); }
    bool IsLocked() const { return !IsOwned() && !IsAvailable(); }
    Direction GetDirection() const { return _direction; }

    void Reload();
    void SetMarkerLocked();
    void SetMarkerNotifs();
    void SetMarkerTooltip();
    /// Throws `OutOfRangeError` for a direction outside the four.
    void SetDirection(Direction direction);
    void OnDirectionChanged() { SetDirection(_direction); }
    void ResetPositions();

    void OnButtonPressed(const Ref<UIButtonClickEvent>& click);
    void ResolveButtonPress();
    Observable<Handle<DecorationMarker>> OnPressedAsObservable() const { return _onMarkerPressed; }

private:
    void PlaceIcons() const;

    Event<Handle<DecorationMarker>> _onMarkerPressed;
    Event<Handle<DecorationMarker>> _onMarkerLockedPressed;
    DecorationIdentifier _identifier;
    Direction _direction = Direction::Down;
    Handle<Transform> _marker;
    Handle<Transform> _icon;
    Handle<Transform> _xpIcon;
    Handle<Transform> _fameIcon;
    Handle<Transform> _lockIcon;
    Color _lockedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    Handle<LocalizedText> _tooltipText;
    Ref<UIButtonClickEvent> _resolvableEvent;
};

QUILL_ENUM(DecorationMarker::Direction, Down, Right, Left, Up);

} // namespace Quill::FW2
