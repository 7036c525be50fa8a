/*
 * Times the engine's basic operations with Google Benchmark: raising an event, building an object
 * tree from JSON text, copying a loaded one, and creating, destroying and stepping many objects.
 * The benchmarks come in pairs or with several sizes, because their budgets are ratios and not
 * absolute times. ShelfText feeds both template benchmarks, so they work on the same tree, and
 * Discard takes the removal of that tree out of their times. The scene benchmarks each make an
 * Application of their own before the timed loop.
 */
#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace Quill::Engine {
namespace {

constexpr int ListenerCount = 8;
// Counts the root as well: the loop in ShelfText starts at 1, so 50 gives one shelf with 49
// bottles.
constexpr int TemplateSize = 50;
constexpr float FrameSeconds = 1.0f / 60.0f;

const ApplicationOptions WithoutContent = {.userFolder = "/tmp"};

/// A component of ordinary size, without an update hook.
class Bottle final : public Component {
public:
    static void Describe(TypeBuilder<Bottle>& type) {
        // These names are the keys that ShelfText writes under "Bottle", so a renamed field has to
        // change in both places.
        type.Field<&Bottle::_label>("label")
            .Field<&Bottle::_tint>("tint")
            .Field<&Bottle::_volume>("volume")
            .Field<&Bottle::_neighbour>("neighbour")
            .Field<&Bottle::_onPoured>("onPoured");
    }

private:
    std::string _label;
    Color _tint;
    float _volume = 0.0f;
    Handle<Bottle> _neighbour;
    Event<> _onPoured;
};

QUILL_REGISTER(Bottle, Component);

std::string ShelfText() {
    std::string text = R"({"position": [0, 1])";
    for (int index = 1; index < TemplateSize; ++index) {
        // The delimiter "json" is needed because the text holds )" after SetActive(false, which
        // would end a plain raw string. Doubled braces come out of Format as single ones, and {0}
        // is the index: 7 gives "/Bottle7" at position [7, 0].
        text += Format(R"json(, "/Bottle{0}": {{"position": [{0}, 0], "Bottle": {{"label": "Tonic", "tint": "#ffcc00",
            "volume": 0.5, "neighbour": "../Bottle1", "onPoured": ":SetActive(false)"}}}})json",
                       index);
    }
    return text + "}";
}

void CallStdFunctions(benchmark::State& state) {
    int sum = 0;
    const std::vector<std::function<void(int)>> listeners(ListenerCount, [&sum](int value) { sum += value; });
    for (auto _ : state) {
        for (const std::function<void(int)>& listener : listeners) {
            listener(1);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(CallStdFunctions);

/// Budget: three times `CallStdFunctions`, and no allocation.
void RaiseEvent(benchmark::State& state) {
    int sum = 0;
    Object owner;
    Event<int> event;
    for (int listener = 0; listener < ListenerCount; ++listener) {
        event.Subscribe(&owner, [&sum](int value) { sum += value; });
    }
    // Read after the subscriptions, so that only what the raising allocates is counted. The
    // counter is the total over the whole loop, not a figure per pass.
    const size_t allocationsBefore = Testing::AllocationCount();
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    const size_t allocations = Testing::AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(RaiseEvent);

// Removes the object with the clock stopped. Arguments are evaluated before the body runs, so an
// Instantiate call written as the argument is still timed.
void Discard(benchmark::State& state, const Handle<SceneObject>& object) {
    state.PauseTiming();
    DestroyImmediately(object);
    DeferredDeletion::Collect();
    state.ResumeTiming();
}

void LoadTemplateFromText(benchmark::State& state) {
    const Application application(WithoutContent);
    const std::string text = ShelfText();
    for (auto _ : state) {
        Handle<SceneObject> shelf;
        // Parsing stands inside the loop on purpose: its cost is part of what InstantiateTemplate
        // is compared with.
        SceneBuilder::BuildTemplate("Shelf", Json::Parse(text), [&shelf](SceneObject& root) { shelf = &root; });
        Discard(state, shelf);
    }
}
BENCHMARK(LoadTemplateFromText)->Unit(benchmark::kMicrosecond);

/// Budget: a fifth of `LoadTemplateFromText`.
void InstantiateTemplate(benchmark::State& state) {
    Application application(WithoutContent);
    Global<AssetStore>().AddFile("Shelf.json", ShelfText());
    // The text is loaded once, before the loop, so the passes time the copying alone.
    const Handle<SceneObject> shelf = Global<AssetStore>().Load<SceneObject>("Shelf");
    for (auto _ : state) {
        Discard(state, Instantiate(shelf));
    }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

std::vector<Handle<SceneObject>> CreateBottles(int64_t count) {
    std::vector<Handle<SceneObject>> bottles;
    // The list is the benchmark's, not the engine's: growing it would weigh on the larger counts alone.
    bottles.reserve(count);
    for (int64_t index = 0; index < count; ++index) {
        bottles.push_back(SceneObject::Create("Bottle"));
        bottles.back()->AddComponent<Bottle>();
    }
    return bottles;
}

/// Budget: ten times the objects in at most twelve times the time.
void CreateAndDestroy(benchmark::State& state) {
    Application application(WithoutContent);
    for (auto _ : state) {
        for (const Handle<SceneObject>& bottle : CreateBottles(state.range())) {
            Destroy(bottle);
        }
        // The step is timed together with the creation and the destruction. By the budget, if 200
        // objects take 100 microseconds, 2,000 may take 1,200.
        application.Step(FrameSeconds);
    }
}
BENCHMARK(CreateAndDestroy)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMicrosecond);

/// Budget: the same with and without the objects.
void FrameWithIdleObjects(benchmark::State& state) {
    Application application(WithoutContent);
    CreateBottles(state.range());
    // Whatever the first frame after the creation costs stays out of the timed loop. The run with
    // 0 objects is the baseline for the one with 10,000.
    application.Step(FrameSeconds);
    for (auto _ : state) {
        application.Step(FrameSeconds);
    }
}
BENCHMARK(FrameWithIdleObjects)->Arg(0)->Arg(10'000);

} // namespace
} // namespace Quill::Engine
