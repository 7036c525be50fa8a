/*
 * Detects when a layout has to run again by comparing a stored list of rectangles with the present
 * ones. Enabled controllers are registered with the global LayoutSystem, which asks IsOutOfDate
 * each frame and, once it has applied them, calls MarkUpToDate to take the next list.
 */
#include "Engine/UI/Layout/LayoutController.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Layout/LayoutSystem.h"

namespace Quill::Engine {

QUILL_REGISTER(LayoutController, Component);

void LayoutController::Describe(TypeBuilder<LayoutController>& type) {
    type.Attribute(NeedsRectTransform{});
}

void LayoutController::OnEnable() {
    Global<LayoutSystem>().Add(*this);
    Layout::Invalidate(*this);
}

void LayoutController::OnDisable() {
    Global<LayoutSystem>().Remove(*this);
    Layout::Invalidate(*this);
}

template <class Visitor>
void LayoutController::VisitSurroundings(Visitor visit) const {
    const auto look = [&visit](const SceneObject* object) {
        if (const Handle<RectTransform> rectangle = object ? object->GetRectTransform() : nullptr) {
            visit(SeenRectangle{object, rectangle->Size()});
        }
    };
    look(GetObject()->ParentNode());
    look(GetObject().Get());
    for (const SceneObject* child = GetObject()->FirstChild(); child; child = child->NextSibling()) {
        if (child->IsActiveSelf()) {
            look(child);
        }
    }
}

bool LayoutController::IsOutOfDate() const {
    bool differs = _isInvalid;
    size_t count = 0;
    VisitSurroundings([&](const SeenRectangle& rectangle) {
        // The bound is tested before the index, so a child that was added counts as a difference
        // instead of reading past the end. One removed from the tail shows only in the final
        // count.
        differs = differs || count >= _seen.size() || _seen[count] != rectangle;
        ++count;
    });
    return differs || count != _seen.size();
}

void LayoutController::MarkUpToDate() {
    _isInvalid = false;
    _seen.clear();
    VisitSurroundings([this](const SeenRectangle& rectangle) { _seen.push_back(rectangle); });
}

} // namespace Quill::Engine
