/*
 * Plays sounds through SDL's disk driver, which writes the mixed output to a file, and waits for
 * expected sample values to appear in it. The clips hold a constant level, so volumes and sums can
 * be read directly from single samples. Other tests start with a driver that cannot open and check
 * that the game goes on silently with one kind of warning.
 */
#include "Host/Audio/SdlAudioDevice.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundEngine.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/WaveFile.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace Quill::Testing {

namespace {

class SdlAudioDeviceTest : public EngineTest {
protected:
    void Start(const char* driver) {
        // SDL reads both variables when its audio starts, so they must be set before the device is
        // provided.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", OutputPath().c_str(), 1);
        Host::SdlAudioDevice::ProvideIfAvailable();
        AddFile("hum.wav", MakeWaveFile(0.1f, 8000));
        // The bank ties the bus's volume to a parameter and loops the clip, so the level holds
        // until a test changes it.
        AddFile("Bank.json", R"({
            "$type": "SoundBank",
            "buses": {"Music": {"parameter": "Volume"}},
            "events": {"Play": {"play": "@hum.wav", "bus": "Music", "loop": true}, "Stop": {"stop": "Music"}}
        })");
        Await(Global<SoundEngine>().LoadBankAsync(Global<AssetStore>().Load<SoundBank>("Bank")));
    }

    /// Where a sample that the output is waited for may stand: last, as what plays now, or anywhere in what has been
    /// written, as what played for a moment that a busy machine may have let pass unseen.
    enum class Where { Last, Anywhere };

    /// Waits until the newest sample that SDL has written to its file has that value, or any sample so far.
    testing::AssertionResult OutputReaches(std::int16_t expected, Where where = Where::Last) {
        std::int16_t sample = -1;
        for (int attempt = 0; attempt < 2000; ++attempt) {
            const Bytes output = Files::ReadBytes(OutputPath());
            // The division drops a sample of which only one byte has been written so far.
            const size_t count = output.size() / sizeof(sample);
            // An empty file gives a count of 0, so the loop is skipped and the next try reads the
            // file anew.
            for (size_t index = where == Where::Last && count > 0 ? count - 1 : 0; index < count; ++index) {
                std::memcpy(&sample, output.data() + index * sizeof(sample), sizeof(sample));
                if (sample == expected) {
                    return testing::AssertionSuccess();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return testing::AssertionFailure() << "the output stays at " << sample;
    }

    std::string OutputPath() const { return UserFolder() + "/output.raw"; }
};

TEST_F(SdlAudioDeviceTest, PostedEventsReachTheOutput) {
    Start("disk");
    SoundEngine& sound = Global<SoundEngine>();
    sound.Post({"Play"}, nullptr);
    EXPECT_TRUE(OutputReaches(8000));
    // A volume of 50 halves the clip's level: 8000 becomes 4000.
    sound.SetParameter({"Volume"}, 50);
    EXPECT_TRUE(OutputReaches(4000));
    sound.Suspend();
    EXPECT_TRUE(OutputReaches(0));
    sound.WakeUp();
    EXPECT_TRUE(OutputReaches(4000));
    sound.Post({"Stop"}, nullptr);
    EXPECT_TRUE(OutputReaches(0));
}

TEST_F(SdlAudioDeviceTest, PlayingsAtOnceAddUpAndAClipThatDoesNotLoopEnds) {
    Start("disk");
    AddFile("short.wav", MakeWaveFile(0.2f, 2000));
    const Handle<AudioClip> hum = Global<AssetStore>().Load<AudioClip>("hum.wav");
    const Handle<AudioClip> blip = Global<AssetStore>().Load<AudioClip>("short.wav");
    IAudioDevice& device = GetPort<IAudioDevice>();
    device.Play(hum, 0.5f, true);
    device.Play(blip, 1.0f, false);
    // Half of 8000 plus the whole 2000 makes 6000. The short clip may be over before the file is
    // read, so the whole output is searched.
    EXPECT_TRUE(OutputReaches(6000, Where::Anywhere)) << "half the looping hum and the whole short clip";
    // Here the last sample counts, which shows that the sum has ended and that the looping clip
    // still plays.
    EXPECT_TRUE(OutputReaches(4000)) << "the hum goes on alone once the short clip has ended";
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnceAsAWarning) {
    Start("no-such-driver");
    EXPECT_FALSE(FindPort<IAudioDevice>());
    EXPECT_EQ(std::ranges::count_if(Warnings(),
                                    [](const std::string& line) { return line.starts_with("Playing without sound."); }),
              1)
        << "the log shows warnings without --verbose";
    Global<SoundEngine>().Post({"Play"}, nullptr);
    // The sound engine keeps its voice for the event even though there is no device to play it.
    EXPECT_EQ(Global<SoundEngine>().VoicesOf({"Play"}).size(), 1u);
}

TEST_F(SdlAudioDeviceTest, WithoutASoundCardOnlyTheGameSaysSo) {
    // The capture has to begin before the start, as the driver's library would print its own
    // messages while the device is being opened.
    testing::internal::CaptureStderr();
    Start("alsa");
    const std::string console = testing::internal::GetCapturedStderr();
    // The result depends on the machine: where the driver finds a card there is nothing to check,
    // and the test is skipped.
    if (FindPort<IAudioDevice>()) {
        GTEST_SKIP() << "This machine has a sound card.";
    }
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(Warnings(), testing::Contains(testing::StartsWith("Playing without sound.")));
}

} // namespace

} // namespace Quill::Testing
