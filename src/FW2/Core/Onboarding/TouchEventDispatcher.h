#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Core/Touch/TouchBehaviour.h"

#include <vector>

namespace Quill::Engine {
class EventSystem;
class GraphicRaycaster;
} // namespace Quill::Engine

namespace Quill::Vellum {
class TouchableBehaviour;
} // namespace Quill::Vellum

namespace Quill::FW2 {

/// Tells of every new touch on the screen, unless it lands on one of the ignored interface objects. The first touch of
/// a frame that lands on one ends that frame's telling, so the touches after it go untold too.
class TouchEventDispatcher final : public TouchBehaviour {
public:
    static void Describe(TypeBuilder<TouchEventDispatcher>& type);

    TouchEventDispatcher();
    ~TouchEventDispatcher() override;

    const Event<Handle<TouchEventDispatcher>>& OnTouchDownEvent() const { return _onTouchDown; }
    Observable<Handle<TouchEventDispatcher>> OnPointerDownAsObservable() const { return _onTouchDown; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void TouchesBegan(const std::vector<Touch>& touches) override;
    /// Whether a raycaster finds an ignored object under the point.
    bool IsIgnoredAt(Vec2 screenPosition) const;

    Event<Handle<TouchEventDispatcher>> _onTouchDown;
    std::vector<Handle<GraphicRaycaster>> _graphicRaycasters;
    Handle<EventSystem> _eventSystem;
    std::vector<Handle<SceneObject>> _ignoredObjects;
};

/// Lets content switch an object's touch handling on and off.
class TouchableToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TouchableToggle>& type);

    void Enable(const Handle<TouchableBehaviour>& touchable);
    void Disable(const Handle<TouchableBehaviour>& touchable);
    /// The same for the touchable on the component's object; nothing without one.
    void Enable(const Handle<Component>& component);
    void Disable(const Handle<Component>& component);
};

} // namespace Quill::FW2
