#pragma once

#include "Vellum/Core/Touch/TouchRule.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::Vellum {

/// Gives the touches of one kind a meaning on a touchable. It hears the later phases only of a touch that it took.
class TouchableResponder : public TouchRule {
public:
    /// Says whether it takes the touch.
    virtual bool OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) = 0;
    virtual void OnTouchMoved(const Handle<ITouchable>& /*touchable*/) {}
    virtual void OnTouchStationary(const Handle<ITouchable>& /*touchable*/) {}
    virtual void OnTouchEnded(const Handle<ITouchable>& /*touchable*/) {}
    virtual void OnTouchCanceled(const Handle<ITouchable>& /*touchable*/) {}
};

} // namespace Quill::Vellum
