#pragma once

#include "Engine/Input/Touch.h"
#include "Vellum/Core/Touch/HitTesting/ITypedRaycaster.h"
#include "Vellum/Core/Touch/TouchRule.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::Vellum {

class TouchBehaviour;

/// One way of working the shop floor, such as tapping or dragging.
///
/// Each operation says whether it handled the phase. The caller passes an empty `touchable`, and gets the one
/// concerned.
class TouchProcessor : public TouchRule {
public:
    static void Describe(TypeBuilder<TouchProcessor>& type);

    /// Whether a phase that it handles is kept from the processors after it.
    bool WantsExclusiveControl() const { return _wantsExclusiveControl; }

    virtual bool ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable);
    virtual bool ProcessTouchMoved(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable);
    virtual bool ProcessTouchStationary(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable);
    virtual bool ProcessTouchEnded(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable);
    virtual bool ProcessTouchCanceled(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable);

    /// Lets go of what it holds without a finger on it. It is called on a disabled processor too.
    virtual bool ProcessTouchlessCancel(TouchBehaviour& sender, Handle<ITouchable>& touchable);

private:
    bool _wantsExclusiveControl = false;
};

/// A processor that finds what lies under the finger with a hit tester of its own.
class RaycastingProcessor : public TouchProcessor {
public:
    static void Describe(TypeBuilder<RaycastingProcessor>& type);

    void Initialize() override;

protected:
    bool TryHit(const Touch& touch, Handle<ITouchable>& touchable) const;
    bool IsUnderFinger(const Handle<ITouchable>& touchable, const Touch& touch) const;

    template <class Record>
    Ref<Record> MakeRecord(TouchBehaviour& sender, const Touch& touch) const {
        return New<Record>(sender, touch, _raycaster->Camera());
    }

private:
    Ref<ITouchableRaycaster> _raycaster;
};

} // namespace Quill::Vellum
