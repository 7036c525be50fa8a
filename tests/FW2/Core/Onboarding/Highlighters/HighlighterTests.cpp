/*
 * Checks how the highlighters switch renderers between their plain look, a highlight and a mask,
 * and how one of several responders with the same key is chosen. The tests share one JSON scene
 * and read the result from material values, material identity, sorting orders or the notes of a
 * probe. Timing differs by kind: meshes change at the next update, so their tests call Step first,
 * while sprites, sorting groups and the group's callbacks answer at once. Mesh highlighters return
 * the very materials they started from, whereas sprites are left with a copy.
 */
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Onboarding/Highlighters/RendererMeshGroupHighlighter.h"
#include "FW2/Core/Onboarding/Highlighters/RendererMeshHighlighter.h"
#include "FW2/Core/Onboarding/Highlighters/RendererSpriteHighlighter.h"
#include "FW2/Core/Onboarding/Highlighters/SetRendererMeshGroupHighlighterInPatronView.h"
#include "FW2/Core/Onboarding/Highlighters/SortingGroupHighlighter.h"
#include "FW2/Core/Onboarding/Tutorial/OnTutorialEventResponder.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialEventResponderSelector.h"
#include "FW2/Support/ResponderProbe.h"
#include "Support/EngineTest.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// The two values that the shader reads, as "cutoff/stencil".
std::string LookOf(const Ref<Material>& material) {
    // A highlight reads "1/2", a mask "1/1" and a plain material "0/0". The casts drop any
    // fraction, so the text suits whole values only.
    return std::to_string(static_cast<int>(material->GetFloat(MaterialProperty::UseAlphaCutoff))) + "/" +
           std::to_string(static_cast<int>(material->GetFloat(MaterialProperty::StencilPass)));
}

// Gives one text for each material in the renderer's order, so the lit cauldron with its two
// materials gives "1/2" twice.
std::vector<std::string> LooksOf(const Handle<Renderer>& renderer) {
    std::vector<std::string> looks;
    for (const Ref<Material>& material : renderer->SharedMaterials()) {
        looks.push_back(LookOf(material));
    }
    return looks;
}

/// A cauldron of two materials that lights itself up, a shadow that shows the materials of a mould, two bottles,
/// two shelves in sorting groups, a patron's looks, and three jars that answer to one key.
constexpr const char* Shop = R"json({
    "/Probe": {"ResponderProbe": {}},
    "/Cauldron": {"MeshRenderer": {}, "RendererMeshHighlighter": {"ownMeshRenderer": ".", "ownMeshFilter": "."}},
    "/Mould": {"MeshRenderer": {"materials": [{"properties": {"_Fill": 0.25}}]}},
    "/Shadow": {"MeshRenderer": {},
                "RendererMeshHighlighter": {"ownMeshRenderer": ".", "referenceMeshRenderer": "/Mould"}},
    "/Bottles": {
        "RendererSpriteHighlighter": {"spriteRenderers": ["Blue", "Red"]},
        "/Blue": {"SpriteRenderer": {"materials": [{"properties": {"_Fill": 0.5}}]}},
        "/Red": {"SpriteRenderer": {}}
    },
    "/Shelves": {
        "SortingGroupHighlighter": {"groups": ["High", "Low"]},
        "/High": {"SortingGroup": {"order": 30}},
        "/Low": {"SortingGroup": {"order": 3, "sortAtRoot": true}}
    },
    "/Looks": {
        "PatronView": {},
        "RendererMeshGroupHighlighter": {
            "meshHighlighters": ["/Cauldron", "/Shadow"],
            "onSetHighlight": "/Probe:Note('lit')", "onClearHighlight": "/Probe:Note('clear')",
            "onSetAsMask": "/Probe:NoteName"
        }
    },
    "/Stand": {"SetRendererMeshGroupHighlighterInPatronView": {}},
    "/Jars": {"TutorialEventResponderSelector": {"eventResponders": ["A", "B", "C"]},
              "/A": {"OnTutorialEventResponder": {"key": "jar"}},
              "/B": {"OnTutorialEventResponder": {"key": "jar"}},
              "/C": {"OnTutorialEventResponder": {"key": "jar"}}}
})json";

// Gives the cauldron two materials made in code, so that tests can compare them by identity and
// tell a base material from a copy that looks the same.
class HighlighterTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(Shop);
        _iron = New<Material>();
        // A value that highlighting does not touch, by which a copy of this material can be told
        // from a blank one.
        _iron->SetFloat(MaterialProperty::Brightness, 0.5f);
        _brass = New<Material>();
        // The materials must be in place before the first Step, because that update makes the
        // copies for whatever the renderer holds.
        Cauldron()->SetSharedMaterials({_iron, _brass});
        Step();
    }

    Handle<MeshRenderer> Cauldron() const { return Find<MeshRenderer>("Cauldron"); }
    Handle<RendererMeshHighlighter> CauldronLight() const { return Find<RendererMeshHighlighter>("Cauldron"); }

    Ref<Material> _iron;
    Ref<Material> _brass;
};

TEST_F(HighlighterTest, AMeshShowsItsHighlightAndMaskCopiesAndGetsItsOwnMaterialsBackExactly) {
    // The first update only made the copies.
    EXPECT_EQ(Cauldron()->SharedMaterials(), (std::vector{_iron, _brass}));
    CauldronLight()->SetHighlight();
    EXPECT_EQ(Cauldron()->SharedMaterials(), (std::vector{_iron, _brass})) << "The look waits for the next update.";
    Step();
    EXPECT_THAT(LooksOf(Cauldron()), ElementsAre("1/2", "1/2"));
    // Kept to the end of the test, to show that a second highlight brings back this same copy and
    // not a new one.
    const Ref<Material> litIron = Cauldron()->SharedMaterials().front();
    EXPECT_NE(litIron, _iron);
    EXPECT_EQ(litIron->GetFloat(MaterialProperty::Brightness), 0.5f) << "A copy keeps the rest of its material.";
    EXPECT_EQ(_iron->GetFloat(MaterialProperty::StencilPass), 0.0f) << "The base material is left alone.";

    // The renderer now shows copies, and the next updates find their base materials through them.
    Step(2);
    // If the highlighter took the shown copies for base materials, it would make copies of copies
    // and this identity would be lost.
    EXPECT_EQ(Cauldron()->SharedMaterials().front(), litIron);
    // A mask may follow a highlight with no clearing between them: the look goes from "1/2"
    // straight to "1/1".
    CauldronLight()->SetAsMask();
    Step();
    EXPECT_THAT(LooksOf(Cauldron()), ElementsAre("1/1", "1/1"));
    CauldronLight()->ClearHighlight();
    Step();
    EXPECT_EQ(Cauldron()->SharedMaterials(), (std::vector{_iron, _brass}));
    CauldronLight()->SetHighlight();
    Step();
    EXPECT_EQ(Cauldron()->SharedMaterials().front(), litIron) << "The copies are made once for each material.";
}

TEST_F(HighlighterTest, ANewMaterialGetsItsCopiesAtOneUpdateAndItsLookAtTheNext) {
    CauldronLight()->SetHighlight();
    Step();
    const Ref<Material> velvet = New<Material>();
    // The renderer now holds a highlight copy beside a plain material, and brass is gone from it.
    // The highlighter has to trace the first back to iron and treat the second as new.
    Cauldron()->SetSharedMaterials({Cauldron()->SharedMaterials().front(), velvet});
    Step();
    // This update has only made the copies of velvet, so velvet itself is still on show as "0/0".
    // The next update finds the copies and shows the lit one.
    EXPECT_THAT(LooksOf(Cauldron()), ElementsAre("1/2", "0/0"));
    EXPECT_EQ(Cauldron()->SharedMaterials().back(), velvet);
    Step();
    EXPECT_THAT(LooksOf(Cauldron()), ElementsAre("1/2", "1/2"));
    // The copy that stood beside the new material is not taken for a base material of its own.
    CauldronLight()->ClearHighlight();
    Step();
    // Clearing restores the base of what the renderer holds now, so velvet comes back in the
    // second place and not brass.
    EXPECT_EQ(Cauldron()->SharedMaterials(), (std::vector{_iron, velvet}));
}

TEST_F(HighlighterTest, AGroupLightsItsMeshesAndTellsContentAndAShadowShowsCopiesOfItsReference) {
    const Handle<RendererMeshGroupHighlighter> group = Find<RendererMeshGroupHighlighter>("Looks");
    const Handle<ResponderProbe> probe = Find<ResponderProbe>("Probe");
    group->SetHighlight();
    Step();
    EXPECT_THAT(LooksOf(Cauldron()), ElementsAre("1/2", "1/2"));
    const Handle<MeshRenderer> shadow = Find<MeshRenderer>("Shadow");
    EXPECT_THAT(LooksOf(shadow), ElementsAre("1/2")) << "The shadow shows a copy of the mould's material.";
    // The fill of 0.25 is set on the mould alone, so it shows where the shadow's copy came from.
    EXPECT_EQ(shadow->SharedMaterial()->GetFloat(MaterialProperty::Fill), 0.25f);
    EXPECT_THAT(LooksOf(Find<MeshRenderer>("Mould")), ElementsAre("0/0"));
    group->SetAsMask();
    // No update runs between the mask and the clearing, so the meshes go from highlight to plain
    // and the mask is never seen on them.
    group->ClearHighlight();
    // The notes are read before the next Step, which shows that the callbacks do not wait for an
    // update. The mask's callback notes a name, hence "Looks".
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("lit", "Looks", "clear"));
    Step();
    EXPECT_EQ(shadow->SharedMaterials(), Find<MeshRenderer>("Mould")->SharedMaterials());
    EXPECT_EQ(Cauldron()->SharedMaterials(), (std::vector{_iron, _brass}));
}

TEST_F(HighlighterTest, AStandLightsThePatronsLooksOnceItKnowsThem) {
    const Handle<SetRendererMeshGroupHighlighterInPatronView> stand =
        Find<SetRendererMeshGroupHighlighterInPatronView>("Stand");
    const Handle<ResponderProbe> probe = Find<ResponderProbe>("Probe");
    stand->SetHighlight();
    EXPECT_THAT(probe->TakeNotes(), IsEmpty()) << "Without looks there is nothing to light.";
    // The patron view and the group highlighter sit on the same object, so the view is all the
    // stand needs to reach the group.
    stand->SetPatronView(Find<PatronView>("Looks"));
    stand->SetHighlight();
    stand->SetAsMask();
    stand->ClearHighlight();
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("lit", "Looks", "clear"));
}

TEST_F(HighlighterTest, SpritesGetAFreshCopyForEachLookAndClearingLeavesACopyAtNought) {
    const Handle<SpriteRenderer> blue = Find<SpriteRenderer>("Blue");
    const Handle<SpriteRenderer> red = Find<SpriteRenderer>("Red");
    // Kept to show that the material the sprite began with is neither changed by a highlight nor
    // put back by clearing.
    const Ref<Material> shared = blue->SharedMaterial();
    const Handle<RendererSpriteHighlighter> bottles = Find<RendererSpriteHighlighter>("Bottles");

    bottles->SetHighlight();
    EXPECT_EQ(LookOf(blue->SharedMaterial()), "1/2") << "At once, not at the next update.";
    EXPECT_EQ(LookOf(red->SharedMaterial()), "1/2");
    EXPECT_EQ(LookOf(Material::Default()), "0/0") << "The plain material is never changed.";
    const Ref<Material> lit = blue->SharedMaterial();
    bottles->SetAsMask();
    EXPECT_EQ(LookOf(blue->SharedMaterial()), "1/1");
    // Unlike the meshes, which keep their copies, a sprite gets another material when its look
    // changes, so a reference taken earlier no longer tells what is shown.
    EXPECT_NE(blue->SharedMaterial(), lit);
    bottles->ClearHighlight();
    EXPECT_EQ(LookOf(blue->SharedMaterial()), "0/0");
    // Clearing sets both values to 0 on a copy that still has the fill of 0.5. Code that compares
    // materials by identity will therefore see a difference after a highlight, though the look is
    // the same.
    EXPECT_NE(blue->SharedMaterial(), shared);
    EXPECT_EQ(blue->SharedMaterial()->GetFloat(MaterialProperty::Fill), 0.5f);
    EXPECT_EQ(LookOf(shared), "0/0");
}

TEST_F(HighlighterTest, SortingGroupsGoToOrderTwelveAtTheRootAndBackToWhereTheyStarted) {
    const Handle<SortingGroup> high = Find<SortingGroup>("High");
    const Handle<SortingGroup> low = Find<SortingGroup>("Low");
    const Handle<SortingGroupHighlighter> shelves = Find<SortingGroupHighlighter>("Shelves");
    // A mask does not move a sorting group: the order of 30 stays until SetHighlight.
    shelves->SetAsMask();
    EXPECT_EQ(high->SortingOrder(), 30);
    shelves->SetHighlight();
    EXPECT_EQ(high->SortingOrder(), 12) << "An order of its own, even below the one it had.";
    EXPECT_TRUE(high->SortsAtRoot());
    EXPECT_EQ(low->SortingOrder(), 12);
    // A change made during the highlight is lost, because clearing returns to the remembered 30
    // and not to 40.
    high->SetSortingOrder(40);
    shelves->ClearHighlight();
    EXPECT_EQ(high->SortingOrder(), 30);
    EXPECT_FALSE(high->SortsAtRoot());
    EXPECT_EQ(low->SortingOrder(), 3);
    // Order and root setting are remembered for each group by itself: High returns to 30 and off
    // the root, Low to 3 and still at the root.
    EXPECT_TRUE(low->SortsAtRoot());
}

TEST_F(HighlighterTest, ASortingGroupHighlightedBeforeItsFirstFrameHasNothingToGoBackTo) {
    LoadScene(R"json({"/Late": {"SortingGroup": {"order": 30}, "SortingGroupHighlighter": {"groups": ["."]}}})json");
    // No frame has run yet, so the order of 30 has not been remembered when 12 replaces it. SetUp
    // steps once after loading the shop, which is why the shelves can go back.
    Find<SortingGroupHighlighter>("Late")->SetHighlight();
    Step();
    Find<SortingGroupHighlighter>("Late")->ClearHighlight();
    EXPECT_EQ(Find<SortingGroup>("Late")->SortingOrder(), 12);
}

TEST_F(HighlighterTest, TheFirstChoiceAmongRespondersOfOneKeyHoldsUntilReset) {
    const Handle<TutorialEventResponderSelector> selector = Find<TutorialEventResponderSelector>("Jars");
    // Reads the keys afresh at each call, in the order A, B, C.
    const auto keys = [this] {
        return std::vector{Find<OnTutorialEventResponder>("A")->Key(), Find<OnTutorialEventResponder>("B")->Key(),
                           Find<OnTutorialEventResponder>("C")->Key()};
    };
    // The chosen responder keeps its key and the others have theirs replaced, so a signal for
    // "jar" now matches B alone.
    selector->Select(Find<OnTutorialEventResponder>("B"));
    EXPECT_THAT(keys(), ElementsAre("deselected_object", "jar", "deselected_object"));
    // A second choice changes nothing while the first one holds, even for a responder in the same
    // list.
    selector->Select(Find<OnTutorialEventResponder>("A"));
    EXPECT_THAT(keys(), ElementsAre("deselected_object", "jar", "deselected_object"));
    // Gives the replaced keys back and opens the choice again, so C can be selected next.
    selector->Reset();
    EXPECT_THAT(keys(), ElementsAre("jar", "jar", "jar"));
    selector->Select(Find<OnTutorialEventResponder>("C"));
    EXPECT_THAT(keys(), ElementsAre("deselected_object", "deselected_object", "jar"));
}

} // namespace

} // namespace Quill::FW2
