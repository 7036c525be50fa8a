#pragma once

#include "Vellum/Core/Touch/ActiveTouches.h"
#include "Vellum/Core/Touch/TouchBase.h"
#include "Vellum/Core/Touch/TouchProcessor.h"

#include <map>
#include <optional>

namespace Quill::Vellum {

/// Carries what the finger lands on until it lifts. In toggle mode one click picks it up and the next one drops it.
///
/// What another processor's touch already holds, such as a tap, is left to it until the finger moves `dragThreshold`
/// pixels away from where it landed: then the drag takes it over. A press that lifts before that stays a tap.
class DragAndDropProcessor final : public RaycastingProcessor {
public:
    class DragAndDropTouch final : public TouchBase, public IHolder, public IDropper {
    public:
        using TouchBase::TouchBase;
    };

    static void Describe(TypeBuilder<DragAndDropProcessor>& type);

    /// Toggle mode needs a mouse: without one this is false, whatever was set.
    bool ToggleTouch() const;
    void SetToggleTouch(bool toggleTouch) { _toggleTouch = toggleTouch; }

    void Dispose() override;

    bool ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchMoved(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchStationary(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchEnded(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchCanceled(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchlessCancel(TouchBehaviour& sender, Handle<ITouchable>& touchable) override;

private:
    using Phase = void (ITouchable::*)();

    bool IsToggleFinger(int fingerId) const { return ToggleTouch() && _toggleTouchId == fingerId; }

    /// Passes a phase on to what the finger drags; false when it drags nothing.
    bool Continue(const Touch& touch, Phase phase, Handle<ITouchable>& touchable);
    /// The same for a phase that ends the drag.
    bool Finish(const Touch& touch, Phase phase, Handle<ITouchable>& touchable);
    void Forget(int fingerId);
    /// Takes over what another touch holds once the finger has moved far enough; true when it did.
    bool TakeOverOnceMoved(const Touch& touch, Handle<ITouchable>& touchable);

    /// A finger on something that another processor's touch holds, with the drag it would begin.
    struct WaitingDrag {
        Handle<ITouchable> touchable;
        Ref<DragAndDropTouch> record;
        Vec2 landedAt;
    };

    void StartEmulatingTouchMoved(const ITouch& touch);
    void StopEmulatingTouchMoved();
    void EmulateTouchMoved();
    bool EmulateTouchEnded(Touch touch, Handle<ITouchable>& touchable);

    bool _toggleTouch = false;
    float _dragThreshold = 10.0f;
    std::map<int, WaitingDrag> _waitingDrags;
    ActiveTouches<DragAndDropTouch> _activeTouches;
    std::optional<int> _toggleTouchId;
    Subscription _onUpdate;
};

} // namespace Quill::Vellum
