/*
 * These tests check how small scene components hand values on: a tint changer that colours images
 * through their materials, and look-ups that raise a callback with the object they found. Each
 * scene is built from inline JSON, in which callbacks are wired by path to a ToolProbe that keeps
 * notes. A test calls a component, then compares the notes, the observed values or the colours
 * with what should have come out. TakeNotes hands the notes over and leaves the probe empty, so
 * each check sees just what happened since the one before.
 */
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/InLevel/Lookup/ImageMaterialTintChanger.h"
#include "FW2/Core/InLevel/Lookup/SceneLookups.h"
#include "FW2/Core/InLevel/Tools/ToolProbe.h"
#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Widgets/Graphics/RendererSilhouetteEffect.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The dimmed screen of a tutorial: a panel that shares the default material and one that has its own.
class ImageTintTest : public EngineTest {
protected:
    // The text passed in becomes the changer's JSON body, spliced in before the closing braces, so
    // it must be a complete object. "Own" gets its copy of the default material only after the
    // first step, and before any test calls Change, so the changer meets one image on the shared
    // material and one on an instance.
    void Load(const std::string& changer) {
        LoadScene(R"({"/Screen": {"Canvas": {}, "/Shared": {"Image": {}}, "/Own": {"Image": {}},
                      "ImageMaterialTintChanger": )" +
                  changer + R"(}})");
        Step();
        Find<Image>("Own")->SetMaterial(Material::Default()->Copy());
        own = Find<Image>("Own")->Material();
        changer_ = Find<ImageMaterialTintChanger>("Screen");
        changer_->OnEndAsObservable().Subscribe(this, [this] { ++ends; });
    }

    // Looks the material up afresh on each call, so it follows an image whose material has been
    // replaced by an instance.
    Color ColorOf(std::string_view image) const {
        return Find<Image>(image)->Material()->GetColor(ImageMaterialTintChanger::ColorTint);
    }

    // Kept to compare identity later: an equal colour alone would not show that the instance was
    // kept.
    Ref<Material> own;
    Handle<ImageMaterialTintChanger> changer_;
    int ends = 0;
};

constexpr Color Dim{0.2f, 0.2f, 0.2f, 1.0f};

TEST_F(ImageTintTest, AtOnceEachImageGetsItsOwnMaterialTintedAndRevertsWithoutAnEnd) {
    Load(R"({"images": ["Shared", "Own"], "targetColor": [0.2, 0.2, 0.2, 1]})");
    changer_->Change();
    Step();
    EXPECT_EQ(ColorOf("Shared"), Dim);
    EXPECT_EQ(ColorOf("Own"), Dim);
    EXPECT_EQ(Material::Default()->GetColor(ImageMaterialTintChanger::ColorTint), Color::White())
        << "The shared material is never tinted.";
    EXPECT_EQ(Find<Image>("Own")->Material(), own) << "An instance already is tinted in place.";
    // No frame passes between the two calls, so the colour read after the step is the one that
    // Revert leaves, even straight after a repeated Change.
    changer_->Change();
    changer_->Revert();
    Step();
    EXPECT_EQ(ColorOf("Shared"), Color::White());
    EXPECT_EQ(ends, 0);
}

// With a duration of 2 the colour has the first half to arrive. Four steps of 0.25 make 1.0 s,
// where red is still above 0.2; six make 1.5 s, where it has arrived but no end has come; nine
// make 2.25 s, past the duration, and the end has been raised once.
TEST_F(ImageTintTest, OverTwoSecondsTheTargetIsReachedAfterOneAndTheEndComesAtTwo) {
    Load(R"({"images": ["Own"], "targetColor": [0.2, 0.2, 0.2, 1], "interpolate": true, "duration": 2})");
    changer_->Change();
    Step(4, 0.25f);
    EXPECT_GT(ColorOf("Own").r, 0.2f);
    Step(2, 0.25f);
    EXPECT_NEAR(ColorOf("Own").r, 0.2f, 1e-5f);
    EXPECT_EQ(ends, 0);
    Step(3, 0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ColorOf("Own"), Dim);
    changer_->Change();
    // Ten steps make 2.5 s, longer than a whole blend, so a second one would have had time to
    // raise its end.
    Step(10, 0.25f);
    EXPECT_EQ(ends, 1) << "Already at the target: no blend starts.";
}

/// A patron whose figure is still loading, the coins it pays with and the level's item map.
class SceneLookupTest : public GameTest {};

TEST_F(SceneLookupTest, ALookUpFindsTheMapTheTouchableAndASilhouetteThatArrivesWithItsFigure) {
    BootGame();
    LoadGameScene(GameScene::VenueGameplay, R"({
      "/Probe": {"ToolProbe": {}},
      "/Mapper": {"ItemCandidacyMapper": {"identifier": "map_item"}},
      "/Map": {"GetItemMapFromGameScene": {"onGet": "/Probe:NoteObject"}},
      "/Maple": {"PatronBehaviour": {}},
      "/Look": {"PatronView": {}, "RendererSilhouetteEffect": {}},
      "/Silhouette": {"GetRendererSilhouetteEffectFromPatron": {}},
      "/Coins": {"PaymentHandler": {}, "TouchableBehaviour": {}},
      "/Bare": {"PaymentHandler": {}},
      "/Touch": {"GetTouchableFromPayment": {"onGet": "/Probe:NoteObject", "onGetAsBehaviour": "/Probe:NoteObject"}}})");
    Step();
    const Handle<ToolProbe> probe = Find<ToolProbe>("Probe");
    Find<GetItemMapFromGameScene>("Map")->GetItemMap();
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("Mapper"));

    const Handle<GetTouchableFromPayment> touch = Find<GetTouchableFromPayment>("Touch");
    touch->GetTouchable(Find<PaymentHandler>("Bare"));
    EXPECT_THAT(probe->TakeNotes(), IsEmpty()) << "A payment without a touchable raises nothing.";
    touch->GetTouchable(Find<PaymentHandler>("Coins"));
    // One note comes from onGet and one from onGetAsBehaviour, both wired to the same NoteObject.
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("Coins", "Coins"));

    const Handle<GetRendererSilhouetteEffectFromPatron> silhouette =
        Find<GetRendererSilhouetteEffectFromPatron>("Silhouette");
    std::vector<Handle<RendererSilhouetteEffect>> found;
    silhouette->OnGetAsObservable().Subscribe(
        this, [&found](const Handle<RendererSilhouetteEffect>& effect) { found.push_back(effect); });
    const Handle<PatronBehaviour> maple = Find<PatronBehaviour>("Maple");
    // The patron has no view yet, so the request stays open and nothing is raised. AssignView
    // later completes it within the call, with no step between, and the effect then also appears
    // in Components.
    silhouette->GetAndCache(Handle<IPatron>(maple));
    EXPECT_TRUE(found.empty());
    maple->AssignView(Find<PatronView>("Look"));
    EXPECT_THAT(found, ElementsAre(Find<RendererSilhouetteEffect>("Look")));
    EXPECT_THAT(silhouette->Components(), ElementsAre(Find<RendererSilhouetteEffect>("Look")));
    silhouette->Get(Handle<IPatron>(maple));
    EXPECT_EQ(found.size(), 2u) << "With its figure there, at once.";
    // An empty patron handle raises nothing, so the count stays at two.
    silhouette->Get(Handle<IPatron>());
    EXPECT_EQ(found.size(), 2u);
}

/// The sample level, with a decoration whose bonus joins it.
class DecorationSessionLookupTest : public HudFixture<EngineTest> {};

TEST_F(DecorationSessionLookupTest, ABonusHandsOnTheSessionItWasAttachedTo) {
    AddFile("templates/Fountain.json", R"json({"/Probe": {"ToolProbe": {}}, "/Bonus": {"DecorationBonusBehaviour": {}},
        "/Get": {"GetSessionFromDecorationBonus": {"onGet": "../Probe:Note('session')"}}})json");
    Open("l01", "v1");
    Instantiate(Global<AssetStore>().Load<SceneObject>("templates/Fountain"));
    const Handle<DecorationBonusBehaviour> bonus = Find<DecorationBonusBehaviour>("Bonus");
    const Handle<GetSessionFromDecorationBonus> get = Find<GetSessionFromDecorationBonus>("Get");
    get->GetSession(bonus);
    EXPECT_THAT(Find<ToolProbe>("Probe")->TakeNotes(), IsEmpty()) << "Not attached yet.";
    // The look-up reads the session at the moment of the call: the same request that raised
    // nothing before now raises onGet. Attaching alone is not checked to raise it; GetSession has
    // to be called again.
    bonus->AttachToSession(Session());
    get->GetSession(bonus);
    EXPECT_THAT(Find<ToolProbe>("Probe")->TakeNotes(), ElementsAre("session"));
}

} // namespace

} // namespace Quill::Testing
