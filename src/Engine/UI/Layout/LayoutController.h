#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"

#include <vector>

namespace Quill::Engine {

/// Base of the components that size or place rectangles: the layout groups and the fitters.
class LayoutController : public Component {
public:
    static void Describe(TypeBuilder<LayoutController>& type);

    /// Has it applied again before the next drawing.
    void Invalidate() { _isInvalid = true; }

protected:
    virtual void Apply(Axis axis) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// The body of a setter.
    template <class T>
    void Change(T& setting, T value) {
        _isInvalid |= setting != value;
        setting = value;
    }

private:
    friend class LayoutSystem;

    struct SeenRectangle {
        const SceneObject* object = nullptr;
        Vec2 size;

        bool operator==(const SeenRectangle&) const = default;
    };

    /// Visits the parent's, its own and the active children's rectangles. Looking at these every frame is cheaper
    /// than having every object report to its parent when it is switched or resized.
    template <class Visitor>
    void VisitSurroundings(Visitor visit) const;

    bool IsOutOfDate() const;
    void MarkUpToDate();

    std::vector<SeenRectangle> _seen;
    bool _isInvalid = true;
};

} // namespace Quill::Engine
