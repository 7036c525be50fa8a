// A purchase for real money from the tap to the goods granted and saved, with the local store answering at once,
// against one plain save of the same slot. The purchase saves twice, its entry before the store is asked and its
// claim after, and the store writes its own records, so it cannot cost less than twice the plain save.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalStoreBilling.h"
#include "Platform/StandIns.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Quill::FW2 {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

/// The game's services on the sample content, in a throwaway user folder, with a market's controller and distributor.
class Game {
public:
    Game() : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _userFolder.Path()}) {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        const Handle<GameSceneController> boot =
            Global<SceneManager>().FindObject("Controller")->RequireComponent<GameSceneController>();
        StepUntil([&] { return boot->IsInitialized() && PurchasingService::Instance()->IsStoreInitialized(); });
        const Handle<SceneObject> market = SceneObject::Create("Market");
        controller = market->AddComponent<StoreListingPurchaseController>();
        const auto distributor = market->AddComponent<StoreListingPurchaseDistributor>();
        _subscriptions += controller->OnStoreListingPurchasedAsObservable().Subscribe(
            distributor, [distributor](const Ref<IOnStoreListingPurchasedEventData>& e) {
                distributor->OnStoreListingPurchased(e);
            });
        StoreListingUtility::TryGetStoreListing("resources/gems/gem.pouch", pouch);
    }

    /// Gives up after a while of real time: the saves are written on the worker thread, which a loaded machine may
    /// hold up for many frames.
    void StepUntil(const Function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            _application.Step(FrameSeconds);
        }
        if (!condition()) {
            throw std::runtime_error("The game did not get where it was going.");
        }
    }

    /// The slot's save file as it lies on disk, compressed and encrypted.
    std::size_t SaveBytes() const {
        std::size_t bytes = 0;
        for (const std::string& path : Files::List(_userFolder.Path() + "/Data")) {
            bytes += path.ends_with(".dat") ? Files::ReadBytes(path).size() : 0;
        }
        return bytes;
    }

    static Platform::LocalStoreBilling& Store() {
        return *FindPort<IStoreBilling>().Cast<Platform::LocalStoreBilling>();
    }

    /// One pouch, from the purchase until the store has finished its payment.
    void Buy() {
        const int finished = Store().FinishCount();
        controller->PurchaseStoreListingProductAsync(pouch);
        StepUntil([&] { return Store().FinishCount() > finished; });
    }

private:
    // The folder goes last, and the application before what it holds.
    Testing::TemporaryFolder _userFolder{"fizzwick-purchase-bench"};
    Application _application;

public:
    Handle<StoreListingPurchaseController> controller;
    Ref<IStoreListingDefinition> pouch;

private:
    Subscriptions _subscriptions;
};

void PlainSave(benchmark::State& state) {
    Game game;
    const Ref<PlayerDataController> playerData = PlayerDataController::GetInstance();
    for (auto _ : state) {
        const Task<bool> save = playerData->SaveToDiskAsync();
        game.StepUntil([&] { return save.IsCompleted(); });
    }
    state.counters["saveBytes"] = static_cast<double>(game.SaveBytes());
}
BENCHMARK(PlainSave)->Unit(benchmark::kMillisecond);

/// The plain save once the ledger holds a thousand claimed purchases, which it keeps for good: what of a purchase's
/// cost after a thousand others is the save's own growth.
void PlainSaveAfterAThousand(benchmark::State& state) {
    Game game;
    for (int purchase = 0; purchase < 1000; ++purchase) {
        game.Buy();
    }
    const Ref<PlayerDataController> playerData = PlayerDataController::GetInstance();
    for (auto _ : state) {
        const Task<bool> save = playerData->SaveToDiskAsync();
        game.StepUntil([&] { return save.IsCompleted(); });
    }
    state.counters["saveBytes"] = static_cast<double>(game.SaveBytes());
}
BENCHMARK(PlainSaveAfterAThousand)->Unit(benchmark::kMillisecond);

void Purchase(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.Buy();
    }
    state.counters["saveBytes"] = static_cast<double>(game.SaveBytes());
}
BENCHMARK(Purchase)->Unit(benchmark::kMillisecond);

/// The same once the player has bought a thousand times and the game has started again, whose hub asks the store
/// for pending payments as it lands; it must cost no more than the first purchases.
void PurchaseAfterAThousand(benchmark::State& state) {
    Game game;
    for (int purchase = 0; purchase < 1000; ++purchase) {
        game.Buy();
    }
    const Task<> landing = game.controller->ProcessPendingTransactionsIfAnyAsync();
    game.StepUntil([&] { return landing.IsCompleted(); });
    for (auto _ : state) {
        game.Buy();
    }
    state.counters["saveBytes"] = static_cast<double>(game.SaveBytes());
}
BENCHMARK(PurchaseAfterAThousand)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Quill::FW2
