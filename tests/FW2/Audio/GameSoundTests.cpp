/*
 * Boots the whole game and checks that its own content makes sounds: each listed event must start
 * a clip, and a button must post its event at the right moment.
 */
#include "Engine/Audio/SoundEngine.h"
#include "Engine/Graphics/Screen.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game's own bank, as the boot scene loads it, heard through the content that posts its sounds.
class GameSoundTest : public GameTest {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        BootGame();
        // Subscribed after the boot, so `posted` holds nothing that the boot itself played.
        Global<SoundEngine>().Posted().Subscribe(
            this, [this](const std::string& name, const Handle<SceneObject>&) { posted.push_back(name); });
    }

    std::vector<std::string> posted;
};

TEST_F(GameSoundTest, EverySoundOfTheShopStartsAClipOfTheGamesBank) {
    SoundEngine& sound = Global<SoundEngine>();
    const Handle<SceneObject> emitter = SceneObject::Create("Emitter");
    for (const char* event :
         {"Play_Tap", "Play_Brew", "Play_Serve", "Play_Coin", "Play_Level_Won", "Play_Level_Lost", "Play_Shop_Tune"}) {
        sound.Post({event}, emitter);
        // An event that the bank lacks would start no voice, and one that was already sounding
        // would give more than one.
        EXPECT_EQ(sound.VoicesOf({event}).size(), 1u) << event;
    }
}

TEST_F(GameSoundTest, AScreenButtonKnocksWhenClickedAndNotWhenOnlyPressed) {
    LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}},
      "/Camera": {"position": [0, 0, -10], "Camera": {"main": true}},
      "/Canvas": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {},
                  "/Go": {"template": "@templates/screens/Button", "anchor": "center"}}})");
    Hand hand(*this);
    hand.Press("Go");
    // Checked between press and release, because a sound on the press would give the same final
    // list.
    EXPECT_TRUE(posted.empty());
    hand.Release();
    EXPECT_THAT(posted, testing::ElementsAre("Play_Tap"));
}

} // namespace

} // namespace Quill::Testing
