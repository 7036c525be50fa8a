// What the look-up of the objects under a pointer costs on a screen of lists: at rest over still canvases, which is
// most frames, after the pointer moved, and after the screen changed.
//
// Budgets: at rest it costs next to nothing (under a tenth of a look-up after a move), and after a move it asks only
// the elements that can take a hit.

#include "Engine/Application.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text/Text.h"

#include <benchmark/benchmark.h>

namespace Quill::Engine {
namespace {

constexpr int Lists = 4;
constexpr int CellsPerList = 30;

/// Four clipped lists of thirty cells on one canvas, each cell with a frame, an icon and two labels, and a second
/// canvas over them: a busy screen of the game.
class Screens {
public:
    Screens() : _application({.userFolder = "/tmp"}) {
        Screen::SetSize(1000, 1000);
        _canvas = MakeCanvas("Screen", 0);
        for (int list = 0; list < Lists; ++list) {
            const Handle<SceneObject> panel = MakeRect("List", _canvas, {list * 250.0f, 0}, {250, 1000});
            panel->AddComponent<Image>();
            panel->AddComponent<RectMask>();
            for (int cell = 0; cell < CellsPerList; ++cell) {
                const Handle<SceneObject> frame = MakeRect("Cell", panel, {0, cell * 60.0f}, {250, 60});
                frame->AddComponent<Image>();
                MakeRect("Icon", frame, {0, 0}, {60, 60})->AddComponent<Image>();
                MakeRect("Name", frame, {60, 30}, {190, 30})->AddComponent<Text>();
                MakeRect("Price", frame, {60, 0}, {190, 30})->AddComponent<Text>();
            }
        }
        const Handle<SceneObject> hud = MakeCanvas("Hud", 1);
        _badge = MakeRect("Badge", hud, {900, 900}, {100, 100});
        _badge->AddComponent<Image>();
        _application.Step(1.0f / 60.0f);
    }

    const Handle<SceneObject>& Badge() const { return _badge; }

private:
    static Handle<SceneObject> MakeCanvas(const std::string& name, int order) {
        const Handle<SceneObject> root = SceneObject::Create(name);
        root->AddComponent<Canvas>()->SetSortingOrder(order);
        root->AddComponent<GraphicRaycaster>();
        return root;
    }

    static Handle<SceneObject> MakeRect(const std::string& name, const Handle<SceneObject>& parent, Vec2 position,
                                        Vec2 size) {
        const Handle<SceneObject> object = SceneObject::Create(name, parent);
        const Handle<RectTransform> rectangle = object->EnsureRectTransform();
        rectangle->SetAnchors({0, 0}, {0, 0});
        rectangle->SetPivot({0, 0});
        rectangle->SetAnchoredPosition(position);
        rectangle->SetSizeDelta(size);
        return object;
    }

    Application _application;
    Handle<SceneObject> _canvas;
    Handle<SceneObject> _badge;
};

void LookUp(benchmark::State& state, Vec2 point, std::vector<RaycastResult>& hits) {
    GraphicRaycaster::RaycastAll(point, hits);
    benchmark::DoNotOptimize(hits.data());
    if (hits.empty()) {
        state.SkipWithError("The pointer hit nothing.");
    }
}

void PointerAtRest(benchmark::State& state) {
    Screens screens;
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        LookUp(state, {300, 310}, hits);
    }
}
BENCHMARK(PointerAtRest);

void PointerMoving(benchmark::State& state) {
    Screens screens;
    std::vector<RaycastResult> hits;
    float x = 300;
    for (auto _ : state) {
        x = x < 400 ? x + 1 : 300;
        LookUp(state, {x, 310}, hits);
    }
}
BENCHMARK(PointerMoving);

/// A badge on the other canvas pulses, so the pointer must be looked up again; the lists are kept.
void SomethingMoving(benchmark::State& state) {
    Screens screens;
    std::vector<RaycastResult> hits;
    float scale = 1;
    for (auto _ : state) {
        scale = scale < 1.5f ? scale + 0.01f : 1;
        screens.Badge()->GetTransform()->SetLocalScale({scale, scale, 1});
        LookUp(state, {300, 310}, hits);
    }
}
BENCHMARK(SomethingMoving);

/// The badge is shown and hidden, so its canvas's list is made again.
void SomethingShownAndHidden(benchmark::State& state) {
    Screens screens;
    std::vector<RaycastResult> hits;
    bool isShown = true;
    for (auto _ : state) {
        isShown = !isShown;
        screens.Badge()->SetActive(isShown);
        LookUp(state, {300, 310}, hits);
    }
}
BENCHMARK(SomethingShownAndHidden);

} // namespace
} // namespace Quill::Engine
