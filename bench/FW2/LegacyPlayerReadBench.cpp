// The previous version's whole player file through the stream reader into the legacy records, blocking and on the
// worker thread, beside a late-game save of this version through the record codec; and the same records written back.

#include "Engine/Application.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Stream.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataStreamSerializer.h"
#include "FW2/Support/LateGameSave.h"
#include "Support/SourceTree.h"

#include <benchmark/benchmark.h>

namespace Quill::FW2 {

namespace {

void ReadLegacyPlayer(benchmark::State& state) {
    const Application application({.userFolder = "/nowhere"});
    // The file is read once, before the loop, so the disk has no part in the time.
    const Bytes bytes = Files::ReadBytes(Testing::SourcePath("tests/data/legacy/full.dat"));
    const auto serializer = New<LegacyPlayerSaveDataStreamSerializer>();
    for (auto _ : state) {
        // A new stream for each pass starts at the beginning of the bytes; one shared stream would
        // be left at its end by the first read.
        MemoryStream stream(bytes);
        benchmark::DoNotOptimize(serializer->Deserialize<Legacy::PlayerSaveData>(stream));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ReadLegacyPlayer)->Unit(benchmark::kMicrosecond);

/// From the call to the frame that hands the records back, which is all the main thread waits.
void ReadLegacyPlayerOnWorkerThread(benchmark::State& state) {
    Application application({.userFolder = "/nowhere"});
    const Bytes bytes = Files::ReadBytes(Testing::SourcePath("tests/data/legacy/full.dat"));
    const auto serializer = New<LegacyPlayerSaveDataStreamSerializer>();
    for (auto _ : state) {
        const Task<Ref<Legacy::PlayerSaveData>> reading =
            serializer->DeserializeAsync<Legacy::PlayerSaveData>(New<MemoryStream>(bytes));
        // Blocks until the worker thread is done, so that a single step is enough to complete the
        // task. Without it the frame could come before the records are ready, and the check below
        // would end the run.
        WaitForWorkerThread();
        application.Step(1.0f / 60);
        if (!reading.IsSucceeded()) {
            state.SkipWithError("the read did not end in the next frame");
            // SkipWithError only marks the run as failed and does not leave the loop.
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ReadLegacyPlayerOnWorkerThread)->Unit(benchmark::kMicrosecond);

void WriteLegacyPlayer(benchmark::State& state) {
    const Application application({.userFolder = "/nowhere"});
    const auto serializer = New<LegacyPlayerSaveDataStreamSerializer>();
    MemoryStream file(Files::ReadBytes(Testing::SourcePath("tests/data/legacy/full.dat")));
    // The records come from the same file as in the reading benchmarks and are read before the
    // loop, so only the writing is timed.
    const Ref<Legacy::PlayerSaveData> player = serializer->Deserialize<Legacy::PlayerSaveData>(file);
    std::size_t written = 0;
    for (auto _ : state) {
        MemoryStream stream;
        serializer->Serialize<Legacy::PlayerSaveData>(stream, player);
        // Each pass writes to an empty stream, so this is the length of one written file and not a
        // running sum. The counter thus gives the bytes put out, where the reading benchmarks give
        // the bytes taken in.
        written = stream.Contents().size();
    }
    state.counters["bytes"] = static_cast<double>(written);
}
BENCHMARK(WriteLegacyPlayer)->Unit(benchmark::kMicrosecond);

void LoadLateGameSave(benchmark::State& state) {
    const Application application({.userFolder = "/nowhere"});
    // Comes before both the making of the save and the timed loop, so its cost is not in the
    // figures. The benchmarks of the legacy records go through their own serializer and do without
    // this call.
    RegisterMessagePackResolvers::Initialize();
    const Bytes bytes = LateGameSave(LateGameSize(), 1'700'000'000);
    for (auto _ : state) {
        // The result is a temporary, so letting go of the loaded save is timed along with reading
        // it.
        benchmark::DoNotOptimize(MessagePackSerializer::Deserialize<PlayerSaveData>(bytes));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(LoadLateGameSave)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Quill::FW2
