#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Support/GameTest.h"
#include "Support/EngineTest.h"
#include "Trellis/Graphics/OrthographicAspectFitter.h"

namespace Quill::Testing {

namespace {

/// The sample game's first level as it ships, begun in a window of the frame's shape, whose window then changes shape.
class LevelCameraTest : public WithGame<EngineTest> {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01")->IsInitialized());
    }

    /// What the level's camera shows, in the world.
    Rect InView() const {
        const Handle<Camera> camera = Find<Trellis::OrthographicAspectFitter>("Camera")->Camera;
        const float height = 2.0f * camera->OrthographicSize();
        const Vec2 middle = Vec2(camera->GetTransform()->Position());
        const Vec2 size(height * camera->Aspect(), height);
        return {middle - size * 0.5f, size};
    }
};

TEST_F(LevelCameraTest, TheShopStaysWhollyInViewWhateverShapeTheWindowTakes) {
    // The shop is 9:16 and 13 units high, centred half a unit up.
    const Rect shop = Rect::FromCorners({-13.0f * 9.0f / 32.0f, -6.0f}, {13.0f * 9.0f / 32.0f, 7.0f});
    struct Case {
        int width;
        int height;
        const char* shape;
    };
    const Case cases[] = {
        {330, 960, "narrower than the shop: more wall and floor above and below"},
        {240, 460, "narrower, and short"},
        {1400, 800, "wider: the shop's whole height, with more beside it"},
        {540, 960, "the shop's own shape again"},
    };
    for (const Case& window : cases) {
        Screen::SetSize(window.width, window.height);
        Step();
        const Rect view = InView();
        EXPECT_LE(view.Min().x, shop.Min().x + 1e-3f) << window.shape;
        EXPECT_GE(view.Max().x, shop.Max().x - 1e-3f) << window.shape;
        EXPECT_LE(view.Min().y, shop.Min().y + 1e-3f) << window.shape;
        EXPECT_GE(view.Max().y, shop.Max().y - 1e-3f) << window.shape;
        if (window.width * 16 < window.height * 9) {
            EXPECT_NEAR(view.Width(), shop.Width(), 1e-3f) << window.shape << ": the shop spans the width";
        }
    }
}

} // namespace

} // namespace Quill::Testing
