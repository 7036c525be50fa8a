/*
 * Brings a small sound bank into the sound engine through loader components and takes it out
 * again, checking each stage on the way. A load or unload returns a task that ends in a later
 * frame, so a test can look at the loader, or call it again, while the work still runs. The
 * loader's own flags and the engine's view of the bank are checked separately, because two loaders
 * can hold the same bank. What the loaders announce goes into one log, which shows the order in
 * which loads and unloads ended.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundEngine.h"
#include "FW2/Audio/WwiseAddressableSoundBankLoader.h"
#include "FW2/Audio/WwiseBankLoader.h"
#include "Support/EngineTest.h"
#include "Support/WaveFile.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

/// A loudspeaker that cannot take the clips in while `isBroken` is set.
class BrokenAudioDevice final : public IAudioDevice {
public:
    // The only call here that can fail, and a load that needs it then fails through its task. The
    // other calls do nothing, and Play returns the same id each time.
    void Prepare(const Handle<AudioClip>& /*clip*/) override {
        if (isBroken) {
            throw IOError("The device is gone.");
        }
    }
    PlaybackId Play(const Handle<AudioClip>& /*clip*/, float /*volume*/, bool /*loops*/) override { return 1; }
    void SetVolume(PlaybackId /*playback*/, float /*volume*/) override {}
    void SetPaused(PlaybackId /*playback*/, bool /*isPaused*/) override {}
    void Stop(PlaybackId /*playback*/) override {}

    bool isBroken = true;
};

class BankLoaderTest : public EngineTest {
protected:
    BankLoaderTest() {
        AddFile("sounds/hum.wav", MakeWaveFile(0.1f, 100));
        AddFile("sounds/Hum.json", R"({"$type": "SoundBank", "events": {"Hum": "@sounds/hum.wav"}})");
    }

    /// Loaders named "First" and "Second", with these fields, that note what they announce.
    void Load(const std::string& first, const std::string& second = R"({"bank": "@sounds/Hum"})") {
        // The fields go in as raw JSON. Where a test gives no "mode", it calls LoadAssetAsync
        // itself.
        LoadScene(R"({"/First": {"WwiseBankLoader": )" + first + R"(}, "/Second": {"WwiseBankLoader": )" + second +
                  "}}");
        // The log is subscribed after the scene has loaded. Loads that the scene starts are still
        // noted, because they end in a later frame.
        for (const char* name : {"First", "Second"}) {
            const Handle<WwiseBankLoader> loader = Find<WwiseBankLoader>(name);
            // `name` is captured by value because it changes with each turn of the loop, while the
            // handler lives on after it.
            loader->OnAssetLoadedAsObservable().Subscribe(
                this, [this, name](const auto&, const auto&) { log.push_back(std::string(name) + " loaded"); });
            loader->OnAssetUnloadedAsObservable().Subscribe(
                this, [this, name](const auto&) { log.push_back(std::string(name) + " unloaded"); });
        }
    }

    Handle<WwiseBankLoader> First() const { return Find<WwiseBankLoader>("First"); }
    // Asks the store on each call. Comparing the result with a bank from a callback relies on the
    // store giving the same object every time.
    static Handle<SoundBank> Hum() { return Global<AssetStore>().Load<SoundBank>("sounds/Hum"); }
    static bool HumIsLoaded() { return Global<SoundEngine>().IsBankLoaded(Hum()); }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(BankLoaderTest, ALoadThatRunsDropsTheNextAndOneThatEndedAnnouncesItselfAgain) {
    Load(R"({"bank": "@sounds/Hum"})");
    int callbacks = 0;
    // A wrong bank adds 100 instead of 1, so it cannot pass for a right one: two good callbacks
    // make 2, while one good and one wrong make 101.
    const auto count = [&](const Handle<Object>& bank) { callbacks += bank == Hum() ? 1 : 100; };
    const Task<> first = First()->LoadAssetAsync(count);
    const Task<> second = First()->LoadAssetAsync(count);
    // Completed does not mean loaded here. The second call was dropped, and its callback never
    // runs, which is why the count is 1 once the first load has ended.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(First()->IsAssetLoading());
    Await(first);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(HumIsLoaded());
    // With the bank already in, the call ends before it returns, but it still calls back and
    // announces, hence the second "First loaded".
    EXPECT_TRUE(First()->LoadAssetAsync(count).IsCompleted());
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"First loaded", "First loaded"}));
    EXPECT_TRUE(Infos().back().ends_with("WwiseBankLoader: LoadAssetAsync: Hum")) << Infos().back();
}

TEST_F(BankLoaderTest, UnloadingWhatNeverLoadedAnnouncesItAtOnce) {
    Load(R"({"bank": "@sounds/Hum"})");
    bool calledBack = false;
    EXPECT_TRUE(First()->UnloadAssetAsync([&] { calledBack = true; }).IsCompleted());
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"First unloaded"});
}

TEST_F(BankLoaderTest, AnUnloadDuringALoadWaitsForItSoTheBankIsNotLeftBehind) {
    Load(R"({"bank": "@sounds/Hum"})");
    const Task<> load = First()->LoadAssetAsync();
    const Task<> unload = First()->UnloadAssetAsync();
    // The unload has to wait for the load. If it ended at once, the load would finish after it and
    // leave the bank in the engine.
    EXPECT_FALSE(unload.IsCompleted());
    Await(unload);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(HumIsLoaded());
    EXPECT_FALSE(First()->IsAssetLoaded());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"First loaded", "First unloaded"}));
}

TEST_F(BankLoaderTest, AnUnloadEndsInALaterFrameAndASecondOneMeanwhileIsDropped) {
    Load(R"({"bank": "@sounds/Hum"})");
    Await(First()->LoadAssetAsync());
    const Task<> unload = First()->UnloadAssetAsync();
    EXPECT_TRUE(First()->IsAssetUnloading());
    EXPECT_TRUE(First()->UnloadAssetAsync().IsCompleted());
    // The bank stays in the engine until the unload ends, even though the loader already reports
    // that it is unloading.
    EXPECT_TRUE(HumIsLoaded());
    Await(unload);
    EXPECT_FALSE(First()->IsAssetUnloading());
    EXPECT_FALSE(HumIsLoaded());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"First loaded", "First unloaded"}));
}

TEST_F(BankLoaderTest, TwoLoadersOfOneBankKeepItUntilBothHaveGone) {
    Load(R"({"mode": "Created", "bank": "@sounds/Hum"})", R"({"mode": "Started", "bank": "@sounds/Hum"})");
    EXPECT_TRUE(StepUntil([&] { return Find<WwiseBankLoader>("Second")->IsAssetLoaded(); }));
    EXPECT_TRUE(First()->IsAssetLoaded());
    Destroy(Find<SceneObject>("First"));
    // Gives the unload that the destruction starts time to finish. Otherwise the bank could still
    // be there merely because that unload had not ended.
    Step(3);
    EXPECT_TRUE(HumIsLoaded());
    Destroy(Find<SceneObject>("Second"));
    EXPECT_TRUE(StepUntil([] { return !HumIsLoaded(); }));
}

TEST_F(BankLoaderTest, InEnabledModeItFollowsBeingEnabled) {
    Load(R"({"mode": "Enabled", "bank": "@sounds/Hum"})");
    EXPECT_TRUE(StepUntil(HumIsLoaded));
    First()->SetEnabled(false);
    EXPECT_TRUE(StepUntil([] { return !HumIsLoaded(); }));
    First()->SetEnabled(true);
    EXPECT_TRUE(StepUntil(HumIsLoaded));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"First loaded", "First unloaded", "First loaded"}));
}

TEST_F(BankLoaderTest, WithoutABankItSaysSoAndStaysUnloaded) {
    Load(R"({"mode": "Created"})");
    EXPECT_TRUE(TookError("WwiseBankLoader: Unexpected error encountered while loading bank on SceneObject First. "
                          "Bank reference is null or invalid."));
    Step();
    // A missing bank must not leave the loader marked as loading, since a loader in that state
    // drops the next load.
    EXPECT_FALSE(First()->IsAssetLoading());
    EXPECT_FALSE(First()->IsAssetLoaded());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(BankLoaderTest, AFailedLoadDoesNotBlockTheNext) {
    const Ref<BrokenAudioDevice> device = New<BrokenAudioDevice>();
    // The device has to be in place before the load, which hands it the clips.
    ProvidePort<IAudioDevice>(device);
    Load(R"({"bank": "@sounds/Hum"})");
    const Task<> failed = First()->LoadAssetAsync();
    EXPECT_TRUE(StepUntil([&] { return failed.IsCompleted(); }));
    // The task keeps the exception and throws it only when the result is asked for, so stepping
    // the frames above does not throw.
    EXPECT_THROW(failed.Result(), IOError);
    EXPECT_FALSE(First()->IsAssetLoading());
    EXPECT_FALSE(Global<SoundEngine>().IsBankLoading(Hum()));
    device->isBroken = false;
    Await(First()->LoadAssetAsync());
    EXPECT_TRUE(HumIsLoaded());
    // One unload is enough after one failed and one good load, so the failed load left no claim on
    // the bank behind.
    Await(First()->UnloadAssetAsync());
    EXPECT_FALSE(HumIsLoaded());
}

TEST_F(BankLoaderTest, TheAddressableLoaderCountsTheBankOnlyOnceTheEngineHasIt) {
    LoadScene(R"({"/Loader": {"WwiseAddressableSoundBankLoader": {"mode": "Manual", "assetToLoad": "@sounds/Hum"}}})");
    const Handle<WwiseAddressableSoundBankLoader> loader = Find<WwiseAddressableSoundBankLoader>("Loader");
    const Task<> load = loader->LoadAssetAsync();
    EXPECT_TRUE(loader->IsAssetLoading());
    // Between the call and the end of the task the loader counts as loading but not as loaded.
    // Code that needs the sounds must wait for the task.
    EXPECT_FALSE(loader->IsAssetLoaded());
    Await(load);
    EXPECT_TRUE(loader->IsAssetLoaded());
    EXPECT_TRUE(HumIsLoaded());
    Await(loader->UnloadAssetAsync());
    EXPECT_FALSE(loader->IsAssetLoaded());
    EXPECT_FALSE(HumIsLoaded());
}

} // namespace

} // namespace Quill::Testing
