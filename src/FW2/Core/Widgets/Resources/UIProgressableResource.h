#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Base of the widgets that show an amount the player owns and animate changes to it, such as a coin counter. The
/// fly-to animations tell it, through the three hooks, about the icons that fly into it.
class UIProgressableResource : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UIProgressableResource>& type);

    /// Activates the widget first, so that the handlers of its show event run on an active object.
    void Show();
    /// Leaves the hiding to what content binds; nothing is deactivated here.
    void Hide();

    /// A flight has started, and lasts that many seconds.
    virtual void OnStartAnimateValue(float /*duration*/) {}
    /// The first flying icon has arrived.
    virtual void OnFirstResourceReachAnimateValue(const Handle<SceneObject>& /*icon*/) {}
    /// What the coming flight will add.
    virtual void PrepareTargetAddValue(int /*valueToAdd*/) {}

private:
    Event<> _onShow;
    Event<> _onHide;
};

} // namespace Quill::FW2
