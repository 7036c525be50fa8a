#pragma once

#include "Vellum/Core/Touch/TouchBase.h"
#include "Vellum/Core/Touch/TouchProcessor.h"

namespace Quill::Vellum {

/// One touch selects an item, which stays selected after the finger lifts. The next places it, or puts it back.
class SelectAndPlaceProcessor final : public RaycastingProcessor {
public:
    class SelectTouch final : public TouchBase, public IPicker {
    public:
        using TouchBase::TouchBase;
    };

    class PlaceTouch final : public TouchBase, public IPlacer {
    public:
        using TouchBase::TouchBase;
    };

    static void Describe(TypeBuilder<SelectAndPlaceProcessor>& type);

    void Dispose() override;

    bool ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchlessCancel(TouchBehaviour& sender, Handle<ITouchable>& touchable) override;

private:
    /// Empty once the selecting touch has ended, been cancelled or been replaced.
    Handle<ITouchable> Selection() const;
    void ClearSelection();

    bool TrySelect(TouchBehaviour& sender, const Touch& touch, const Handle<ITouchable>& touchable);
    bool ProcessSecondTouch(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable);

    /// Whether a second touch that places nothing ends the selection.
    bool _cancelOnInvalidPlace = false;
    Ref<SelectTouch> _activeTouch;
    Handle<ITouchable> _activeTouchable;
};

} // namespace Quill::Vellum
