#include "Engine/Audio/SoundEngine.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/AudioService.h"
#include "FW2/Support/GameTest.h"
#include "Host/Audio/SdlAudioDevice.h"
#include "Support/WaveFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace Quill::Testing {

namespace {

/// Boots the game with SDL writing its mix to a file, and reads how loud the mix is now. The game's tune and stinger
/// are replaced by clips of one level each, 6000 and 9000, so that the mix's level is their volume.
class MusicOutputTest : public GameTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", OutputPath().c_str(), 1);
        Host::SdlAudioDevice::ProvideIfAvailable();
        ASSERT_TRUE(FindPort<IAudioDevice>()) << "SDL has no disk audio.";
        Global<AssetStore>().AddFile("sounds/shop_tune.wav", MakeWaveFile(2, 6000));
        Global<AssetStore>().AddFile("sounds/level_won_stinger.wav", MakeWaveFile(0.6f, 9000));
        BootGame();
    }

    /// Waits until a stretch of the mix written since the last match, or `Mark`, has a root mean square within 4% of
    /// `expected`. Reading what was written, rather than what is being written, makes it immune to a slow machine.
    testing::AssertionResult OutputLevelReaches(double expected) {
        double loudest = 0;
        for (int attempt = 0; attempt < 300; ++attempt) {
            const Bytes output = Files::ReadBytes(OutputPath());
            for (; _mark + WindowBytes <= output.size(); _mark += WindowBytes / 2) {
                const double level = LevelAt(output, _mark);
                loudest = std::max(loudest, level);
                if (std::abs(level - expected) <= expected * 0.04 + 20) {
                    return testing::AssertionSuccess();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return testing::AssertionFailure() << "the output never reached " << expected << " (loudest " << loudest << ")";
    }

    /// What comes after this is what the next wait reads.
    void Mark() { _mark = Files::ReadBytes(OutputPath()).size() / FrameBytes * FrameBytes; }

    /// Game time drives fades, so they are stepped through.
    void Settle() { StepSeconds(0.6f); }

private:
    static constexpr std::size_t FrameBytes = 2 * sizeof(std::int16_t);
    static constexpr std::size_t WindowBytes = 1024 * FrameBytes;

    static double LevelAt(const Bytes& output, std::size_t offset) {
        double sum = 0;
        constexpr std::size_t Samples = WindowBytes / sizeof(std::int16_t);
        for (std::size_t index = 0; index < Samples; ++index) {
            std::int16_t sample = 0;
            std::memcpy(&sample, output.data() + offset + index * sizeof(sample), sizeof(sample));
            sum += static_cast<double>(sample) * sample;
        }
        return std::sqrt(sum / Samples);
    }

    std::size_t _mark = 0;

    std::string OutputPath() const { return UserFolder() + "/output.raw"; }
};

TEST_F(MusicOutputTest, TheShopTuneAndTheStingerReachTheMixAtTheirVolumes) {
    const Ref<AudioController> audio = AudioController::GetInstance();
    SoundEngine& sound = Global<SoundEngine>();
    Mark();
    audio->PlayBackgroundMusic("shop");
    Settle();
    EXPECT_TRUE(OutputLevelReaches(6000 * 0.8));
    Mark();
    sound.SetParameter({"MusicVolume"}, 50);
    EXPECT_TRUE(OutputLevelReaches(6000 * 0.4));
    Mark();
    audio->PauseBackgroundMusic();
    EXPECT_TRUE(OutputLevelReaches(0));

    Mark();
    audio->PlayStinger("level_won");
    EXPECT_TRUE(OutputLevelReaches(9000));
    // The device plays on by itself to the clip's end, and in real time.
    EXPECT_TRUE(OutputLevelReaches(0));
    sound.SetParameter({"SfxVolume"}, 50);
    Mark();
    audio->PlayStinger("level_won");
    EXPECT_TRUE(OutputLevelReaches(4500));
    EXPECT_TRUE(OutputLevelReaches(0));

    Mark();
    audio->ResumeBackgroundMusic();
    EXPECT_TRUE(OutputLevelReaches(6000 * 0.4));
    Mark();
    audio->StopBackgroundMusic();
    Settle();
    EXPECT_TRUE(OutputLevelReaches(0));
}

} // namespace

} // namespace Quill::Testing
