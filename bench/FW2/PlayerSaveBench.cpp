// A late-game save through the record codec. Encoding may take 3 times what msgpack-c needs to pack the same tree, and
// ten times the records may cost 12 times as much to load.

#include "Engine/Application.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/LateGameSave.h"

#include <benchmark/benchmark.h>
#include <msgpack.h>

namespace Quill::FW2 {

namespace {

constexpr std::uint32_t WriteSeconds = 1'700'000'000;

/// An application, and the bytes of a save that holds `scale` times the records of a late game.
struct LateGame {
    explicit LateGame(int scale = 1) {
        RegisterMessagePackResolvers::Initialize();
        LateGameSize size;
        size.patrons *= scale;
        size.chapters *= scale;
        size.transactions *= scale;
        bytes = LateGameSave(size, WriteSeconds);
    }

    Application application{{.userFolder = "/nowhere"}};
    Bytes bytes;
};

void Encode(benchmark::State& state) {
    const LateGame game;
    const Ref<PlayerSaveData> save = MessagePackSerializer::Deserialize<PlayerSaveData>(game.bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MessagePackSerializer::Serialize<PlayerSaveData>(save));
    }
    state.counters["bytes"] = static_cast<double>(game.bytes.size());
}
BENCHMARK(Encode)->Unit(benchmark::kMicrosecond);

void PackWithLibrary(benchmark::State& state) {
    const LateGame game;
    msgpack_unpacked tree;
    msgpack_unpacked_init(&tree);
    msgpack_unpack_next(&tree, AsText(game.bytes).data(), game.bytes.size(), nullptr);
    for (auto _ : state) {
        msgpack_sbuffer buffer;
        msgpack_sbuffer_init(&buffer);
        msgpack_packer packer{&buffer, msgpack_sbuffer_write};
        msgpack_pack_object(&packer, tree.data);
        benchmark::DoNotOptimize(buffer.data);
        msgpack_sbuffer_destroy(&buffer);
    }
    msgpack_unpacked_destroy(&tree);
}
BENCHMARK(PackWithLibrary)->Unit(benchmark::kMicrosecond);

void Load(benchmark::State& state) {
    const LateGame game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MessagePackSerializer::Deserialize<PlayerSaveData>(game.bytes));
        state.PauseTiming();
        DeferredDeletion::Collect();
        state.ResumeTiming();
    }
}
BENCHMARK(Load)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Quill::FW2
