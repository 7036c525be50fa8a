// The previous version's whole player file through the stream reader into the legacy records, beside a late-game save
// of this version through the record codec.

#include "Engine/Application.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Stream.h"
#include "FW2/Core/Resolvers/GeneratedSerializationResolver.h"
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
    const Bytes bytes = Files::ReadBytes(Testing::SourcePath("tests/data/legacy/full.dat"));
    const auto serializer = New<LegacyPlayerSaveDataStreamSerializer>();
    for (auto _ : state) {
        MemoryStream stream(bytes);
        benchmark::DoNotOptimize(serializer->Deserialize<Legacy::PlayerSaveData>(stream));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ReadLegacyPlayer)->Unit(benchmark::kMicrosecond);

void LoadLateGameSave(benchmark::State& state) {
    const Application application({.userFolder = "/nowhere"});
    RegisterMessagePackResolvers::Initialize();
    const Bytes bytes = LateGameSave(LateGameSize(), 1'700'000'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MessagePackSerializer::Deserialize<PlayerSaveData>(bytes));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(LoadLateGameSave)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Quill::FW2
