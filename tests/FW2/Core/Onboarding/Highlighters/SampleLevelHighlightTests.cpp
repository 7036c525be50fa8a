/*
 * Plays the sample game's first level until a patron stands at the left counter, then sends
 * highlight signals by key and checks the patron's material. It covers the whole way from a
 * broadcast signal through the counter to the figure. The checks read material values, and the
 * drawn frame is only saved.
 */
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Shapes/RectangleShape.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/SampleShop.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

namespace {

using Constants::PatronPhase;

/// The sample game's first level as it ships, under a tutorial's dimming, seen by a camera that takes in the shop.
class SampleLevelHighlightTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        Screen::SetSize(270, 480);
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01")->IsInitialized());
        AddShopCamera(Vec3(0.0f, 0.5f, -10.0f), 6.5f);
        const Handle<RectangleShape> dimming = SceneObject::Create("Dimming")->AddComponent<RectangleShape>();
        dimming->SetWidth(30.0f);
        dimming->SetHeight(30.0f);
        dimming->SetColor(Color(0.0f, 0.0f, 0.0f, 0.7f));
        dimming->SetSortingOrder(1000);
        // Makes the dimming heed the stencil, so a lit patron shows through it in the saved
        // picture.
        dimming->Properties().SetFloat(MaterialProperty::StencilTest, 1.0f);
        _session = Find<LevelDirector>("Director")->RootSession();
    }

    /// The first patron of the script, whom it sends to the left counter.
    Handle<PatronBehaviour> Maple() const { return SpawnedPatron(_session, "maple"); }

    /// Whether the patron's figure shows the highlight copies of its materials.
    bool IsLit() const {
        // The first mesh renderer found speaks for the whole figure. A mask writes 1 and a plain
        // material 0, so neither counts as lit.
        const Ref<Material> material = Maple()->View()->GetComponentInChildren<MeshRenderer>()->SharedMaterial();
        return material->GetFloat(MaterialProperty::StencilPass) == 2.0f;
    }

    // TRecord is the object that is built and TContract the type it is published under, which must
    // be the one the receivers subscribed to.
    template <class TRecord, class TContract>
    static void Send(const std::string& key) {
        const Ref<TRecord> record = New<TRecord>();
        record->SetKey(key);
        GameSessionEventBroadcaster::Publish<Ref<TContract>>(record);
    }

    Handle<LevelSession> _session;
};

TEST_F(SampleLevelHighlightTest, TheLeftCounterLightsUpThePatronStandingThere) {
    // The patron may not have spawned yet, so the handle is tested before its phase is read; the
    // wait gives up after 400 steps.
    ASSERT_TRUE(StepUntil([this] { return Maple() && Maple()->Phase() == PatronPhase::Waiting; }, 400));
    ASSERT_EQ(Find<VisitorSlotBehaviour>("Shop/Left")->Occupant(), Maple());
    Send<OnTutorialSetHighlightEventData, ITutorialSetHighlightEventData>("visitor_slot_right");
    // A mesh takes its look at an update, so without these frames the check below would pass even
    // if the wrong key had reached her.
    Step(2);
    EXPECT_FALSE(IsLit()) << "The other counter's key does not reach her.";

    Send<OnTutorialSetHighlightEventData, ITutorialSetHighlightEventData>("visitor_slot_left");
    Step(2);
    EXPECT_TRUE(IsLit());
    Frame::Draw().Save("first-level-patron-highlighted");

    Send<OnTutorialClearHighlightEventData, ITutorialClearHighlightEventData>("visitor_slot_left");
    Step(2);
    EXPECT_FALSE(IsLit());
}

} // namespace

} // namespace Quill::Testing
