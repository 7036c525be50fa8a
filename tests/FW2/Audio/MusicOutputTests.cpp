#include "Engine/Audio/SoundEngine.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/AudioService.h"
#include "FW2/Support/GameTest.h"
#include "Host/Audio/SdlAudioDevice.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace Quill::Testing {

namespace {

/// Boots the game with SDL writing its mix to a file, and reads how loud the mix is now.
class MusicOutputTest : public GameTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", OutputPath().c_str(), 1);
        Host::SdlAudioDevice::ProvideIfAvailable();
        ASSERT_TRUE(FindPort<IAudioDevice>()) << "SDL has no disk audio.";
        BootGame();
    }

    /// Waits until the root mean square of the newest samples is within 4% of `expected`.
    testing::AssertionResult OutputLevelReaches(double expected) {
        double level = -1;
        double loudest = 0;
        for (int attempt = 0; attempt < 300; ++attempt) {
            level = NewestLevel();
            loudest = std::max(loudest, level);
            if (std::abs(level - expected) <= expected * 0.04 + 20) {
                return testing::AssertionSuccess();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return testing::AssertionFailure()
               << "the output stays at " << level << ", not " << expected << " (loudest " << loudest << ")";
    }

    /// Game time drives fades, so they are stepped through.
    void Settle() { StepSeconds(0.6f); }

private:
    double NewestLevel() const {
        constexpr std::size_t Samples = 2048;
        const Bytes output = Files::ReadBytes(OutputPath());
        if (output.size() < Samples * sizeof(std::int16_t)) {
            return 0;
        }
        double sum = 0;
        for (std::size_t index = 0; index < Samples; ++index) {
            std::int16_t sample = 0;
            std::memcpy(&sample, output.data() + output.size() - (index + 1) * sizeof(sample), sizeof(sample));
            sum += static_cast<double>(sample) * sample;
        }
        return std::sqrt(sum / Samples);
    }

    std::string OutputPath() const { return UserFolder() + "/output.raw"; }
};

// The sample tune and stinger are square waves, of 6000 and 9000 at full volume, so their level is their height.
TEST_F(MusicOutputTest, TheShopTuneAndTheStingerReachTheMixAtTheirVolumes) {
    const Ref<AudioController> audio = AudioController::GetInstance();
    SoundEngine& sound = Global<SoundEngine>();
    audio->PlayBackgroundMusic("shop");
    Settle();
    EXPECT_TRUE(OutputLevelReaches(6000 * 0.8));
    sound.SetParameter({"MusicVolume"}, 50);
    EXPECT_TRUE(OutputLevelReaches(6000 * 0.4));
    audio->PauseBackgroundMusic();
    EXPECT_TRUE(OutputLevelReaches(0));

    audio->PlayStinger("level_won");
    EXPECT_TRUE(OutputLevelReaches(9000));
    // The device plays on by itself to the clip's end, and in real time.
    EXPECT_TRUE(OutputLevelReaches(0));
    sound.SetParameter({"SfxVolume"}, 50);
    audio->PlayStinger("level_won");
    EXPECT_TRUE(OutputLevelReaches(4500));
    EXPECT_TRUE(OutputLevelReaches(0));

    audio->ResumeBackgroundMusic();
    EXPECT_TRUE(OutputLevelReaches(6000 * 0.4));
    audio->StopBackgroundMusic();
    Settle();
    EXPECT_TRUE(OutputLevelReaches(0));
}

} // namespace

} // namespace Quill::Testing
