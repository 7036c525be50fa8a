// Scrolls the sample grid of the content a little each frame, and draws it without a window. A list of 10,000 tiles
// may cost at most twice a list of 100 per frame, and keeps only the containers in view and those waiting in the pool.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Widgets/Cells/SampleCells.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

#include <benchmark/benchmark.h>

namespace Quill::FW2 {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
/// About an eighth of a row a frame, so that a row of tiles comes and goes every eight frames.
constexpr float StepPerFrame = 37.0f;
/// The same stretch of the list for every length, so that each frame shows and hides as much.
constexpr float ScrolledRange = 3000.0f;

std::string GridScene(int tiles) {
    std::string data;
    for (int index = 0; index < tiles; ++index) {
        data += (index ? ", " : "") + std::to_string(index);
    }
    return R"({"/Canvas": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 1920]},
        "/List": {"template": "@templates/widgets/cells/SampleGrid",
                  "/Tiles": {"SampleEnumerableCellDataSource": {"data": [)" +
           data + "]}}}}}";
}

/// Each frame scrolls on, and with `draw` is drawn too.
void Scroll(benchmark::State& state, bool draw) {
    const int tiles = static_cast<int>(state.range(0));
    Application application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = "/tmp"});
    Host::ProvideDrawingPorts();
    Screen::SetSize(360, 640);
    Global<AssetStore>().AddFile("scenes/CellListBench.json", GridScene(tiles));
    application.Boot("scenes/CellListBench");
    application.Step(FrameSeconds);
    const SceneManager& scenes = Global<SceneManager>();
    const Handle<UIScrollable> content = scenes.FindComponent<UIScrollable>();
    float offset = 0.0f;
    for (auto _ : state) {
        offset += StepPerFrame;
        if (offset > ScrolledRange) {
            offset = 0.0f;
        }
        content->SetContentOffset({0.0f, offset});
        application.Step(FrameSeconds);
        if (draw) {
            benchmark::DoNotOptimize(Rendering::CaptureFrame());
        }
    }
    const Handle<UIGridSectionLayoutController> grid = scenes.FindComponent<UIGridSectionLayoutController>();
    state.counters["cells"] = static_cast<double>(grid->Cells().size());
    state.counters["shown"] = static_cast<double>(grid->VisibleCells().size());
    state.counters["containers"] =
        static_cast<double>(scenes.FindComponents<SampleCellContainer>(Inactive::Include).size());
}

void ScrollAGrid(benchmark::State& state) {
    Scroll(state, false);
}
BENCHMARK(ScrollAGrid)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void ScrollAndDrawAGrid(benchmark::State& state) {
    Scroll(state, true);
}
BENCHMARK(ScrollAndDrawAGrid)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Quill::FW2
