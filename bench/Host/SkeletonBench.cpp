/*
 * Times two stages of a skeleton figure separately: building it from JSON that is already parsed,
 * and advancing and re-meshing it with two animation tracks set. Each benchmark sets up its own
 * application before its loop, so that setup stays out of the figures.
 */
#include "Engine/Animation/Skeleton/SkeletonReader.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Support/SourceTree.h"

#include <benchmark/benchmark.h>

// What a figure of 15 bones and 17 slots costs before anything is drawn.
namespace Quill::Host {
namespace {

using namespace Engine;

constexpr const char* FoxId = "skeletons/fox.skeleton";

ApplicationOptions FigureBenchOptions() {
    return {.contentFolders = {Testing::SourcePath("tests/data")}, .userFolder = "/tmp"};
}

void LoadAFigure(benchmark::State& state) {
    const Application application(FigureBenchOptions());
    ProvideDrawingPorts();
    // Fetched before the loop, so the timing leaves out reading the file.
    const Json& file = Global<AssetStore>().ReadJson(FoxId);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SkeletonReader::Read(file));
        // Runs inside the timed loop, so each iteration's figure includes this collection as well
        // as the read.
        DeferredDeletion::Collect();
    }
}
BENCHMARK(LoadAFigure)->Unit(benchmark::kMillisecond);

void PoseAFigureOnTwoTracks(benchmark::State& state) {
    Application application(FigureBenchOptions());
    // Has to be added before `Boot`, which is given this name without its extension.
    Global<AssetStore>().AddFile("Empty.json", "{}");
    application.Boot("Empty");
    const Handle<WorldSkeleton> fox = SceneObject::Create("Fox")->AddComponent<WorldSkeleton>();
    fox->SetData(Global<AssetStore>().Load<SkeletonData>(FoxId));
    fox->Tracks()->SetAnimation(0, "walk", true);
    fox->Tracks()->SetAnimation(1, "wave", true);
    for (auto _ : state) {
        // A fixed step of a sixtieth, however long the iteration took, so the sequence of steps
        // doesn't depend on the machine's speed.
        fox->Advance(1.0f / 60.0f);
        fox->RefreshMesh();
    }
}
BENCHMARK(PoseAFigureOnTwoTracks)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quill::Host
