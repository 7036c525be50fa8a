#include "Engine/UI/Pointer/GraphicRaycaster.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>
#include <span>

namespace Quill::Engine {

namespace {

/// The hits on one step of the drawing order, back to front.
struct CanvasHits {
    const Canvas* canvas = nullptr;
    Handle<Camera> camera;
    Vec2 screenPoint;
    std::vector<RaycastResult> results;

    bool IsInView() const {
        if (!camera) {
            return canvas->IsOverlay();
        }
        const std::vector<Handle<Camera>> cameras = Camera::InDrawingOrder();
        return std::ranges::find(cameras, camera) != cameras.end() && camera->PixelRect().Contains(screenPoint);
    }

    void Collect(const SceneObject& object) {
        bool isHit = false;
        for (const Ref<Component>& component : object.Components()) {
            const auto* element = dynamic_cast<const CanvasElement*>(component.Get());
            if (!element || !element->IsEnabled()) {
                continue;
            }
            if (!element->AdmitsPointer(screenPoint, camera)) {
                return;
            }
            isHit = isHit || element->CatchesPointer(screenPoint, camera);
        }
        if (isHit) {
            Add(object);
        }
        for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
            if (Canvas::IsDrawnWithParent(*child)) {
                Collect(*child);
            }
        }
    }

    void Add(const SceneObject& object) {
        const Handle<GraphicRaycaster> raycaster = object.GetComponentInParent<GraphicRaycaster>();
        if (raycaster && raycaster->IsEnabled() && CanvasGroup::EffectOn(&object).blocksRaycasts) {
            results.push_back({object.GetObject(), raycaster, screenPoint});
        }
    }
};

/// The steps of the last search, kept with their room for the next.
struct RaycastScratch {
    std::vector<CanvasHits> steps;
};

void SortBackToFront(std::span<CanvasHits> hits) {
    DrawOrder order;
    std::vector<Handle<Drawable>> sequence;
    std::vector<Handle<Camera>> passes = Camera::InDrawingOrder();
    passes.emplace_back();
    for (const Handle<Camera>& camera : passes) {
        const std::vector<Handle<Drawable>> pass = order.For(camera.Get());
        sequence.insert(sequence.end(), pass.begin(), pass.end());
    }
    std::ranges::stable_sort(hits, {}, [&sequence](const CanvasHits& step) {
        return std::find(sequence.begin(), sequence.end(), step.canvas) - sequence.begin();
    });
}

} // namespace

QUILL_REGISTER(GraphicRaycaster, Component);

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

void GraphicRaycaster::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    std::vector<CanvasHits>& scratch = Global<RaycastScratch>().steps;
    size_t used = 0;
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        if (used == scratch.size()) {
            scratch.emplace_back();
        }
        CanvasHits& step = scratch[used];
        step.canvas = canvas;
        step.camera = canvas->EventCamera();
        step.screenPoint = screenPoint;
        step.results.clear();
        if (canvas->DrawsItself() && step.IsInView()) {
            step.Collect(*canvas->GetObject());
        }
        if (!step.results.empty()) {
            ++used;
        }
    }
    const std::span<CanvasHits> steps(scratch.data(), used);
    if (steps.size() > 1) {
        SortBackToFront(steps);
    }

    results.clear();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        results.insert(results.end(), step->results.rbegin(), step->results.rend());
    }
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    std::vector<RaycastResult> results = RaycastAll(screenPoint);
    std::erase_if(results, [this](const RaycastResult& result) { return result.raycaster != this; });
    return results;
}

Handle<Camera> GraphicRaycaster::EventCamera() const {
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

} // namespace Quill::Engine
