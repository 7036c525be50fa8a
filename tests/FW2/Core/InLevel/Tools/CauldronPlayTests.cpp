/*
 * Plays one brew through a running level: a tonic is supplied, the cauldron's state, its ring and
 * the drawn frame are checked half way, and the item left at the end is read. SetUp puts the
 * chapter's tool catalog and a level 2 save record in place before it loads the scene, then starts
 * the level and steps it before it looks up handles. Time passes in stepped frames, so each check
 * falls at a known moment of the four-second brew.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/InLevel/Tools/ToolBehaviour.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Slots/ItemSlotBridge.h"
#include "FW2/Core/Level/Tools/ToolCatalogUtility.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"
#include "Vellum/Core/Stations/ItemSupply.h"

namespace Quill::Testing {

namespace {

/// The sample cauldron at level 2 in a level of the first chapter, with a crate of tonics beside it and a camera.
class CauldronPlayTest : public WithGame<DrawingTest> {
protected:
    // One frame is 0.0625 of a four-second brew, so the 0.07 allowed around the half-way check
    // covers being one frame early or late.
    static constexpr float Tick = 0.25f;

    void SetUp() override {
        Screen::SetSize(320, 320);
        BootGame();
        Host::ProvideDrawingPorts();
        const Ref<ToolCatalog> tools = Chapter()->Config()->Tools();
        ToolCatalogUtility::SetActiveToolCatalog([tools] { return tools; });
        Ref<IToolSaveData> record;
        ChapterSave()->InitializeTool(tools->GetTool("cauldron"), record);
        ChapterSave()->GetTool("cauldron")->SetLevel(2);
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 1.6, "background": "#f3e6d0"}},
          "/Input": {"InputController": {"touchProcessors": [{"$type": "TapProcessor",
                                                             "raycaster": {"$type": "TouchableRaycaster2D"}}]}},
          "/Gameplay": {"VenueGameplayController": {"levelDirector": "Director"},
                        "/Director": {"LevelDirector": {"map": "/Shop"}}},
          "/Shop": {"LevelMap": {}},
          "/Cauldron": {"template": "@templates/tools/cauldron", "position": [0, -0.4]},
          "/Crate": {"ItemSupply": {"itemConfig": "@config/items/tonic", "preparerKey": "cauldron"}}})");
        const Handle<LevelDirector> director = Find<LevelDirector>("Director");
        director->InitLevel(ReadJson<Ref<LevelDefinitionPath>>(Json::MakeObject(
            {{"seasonKey", SampleSeasonKey}, {"chapterKey", "c01"}, {"levelKey", "l01"}, {"variantKey", "v1"}})));
        director->StartLevel();
        Step(2, Tick);
        cauldron = Find<ToolBehaviour>("Cauldron");
        ring = Find<ToolTimer>("Ring");
    }

    // The quotient is cut to whole frames: 1.5 seconds make 6 steps, while 0.3 seconds would make
    // 1.
    void Run(float seconds) { Step(static_cast<int>(seconds / Tick), Tick); }

    // An empty slot gives an empty string, so a failed comparison shows text and no null item is
    // read.
    std::string InPot() const {
        const Handle<IItem> item = Find<ItemSlotBridge>("Cauldron/Slot")->Item();
        return item ? item->Definition()->Key() : "";
    }

    // Needs a cooldown state on the cauldron; a brew in progress shows as that state recharging.
    bool IsBrewing() const { return cauldron->GetState<IToolCooldownState>()->IsRecharge(); }

    Handle<ToolBehaviour> cauldron;
    Handle<ToolTimer> ring;
};

TEST_F(CauldronPlayTest, ATonicPutInBrewsIntoAnElixirForTheLevelsTime) {
    EXPECT_FLOAT_EQ(ring->Duration(), 4.0f) << "Level 2 brews in four seconds.";
    EXPECT_FALSE(IsBrewing());
    EXPECT_FALSE(Find<SceneObject>("Cauldron/Brew")->IsActiveSelf());

    Find<ItemSupply>("Crate")->Supply();
    Run(0.5f);
    ASSERT_EQ(InPot(), "tonic");
    EXPECT_TRUE(IsBrewing()) << "the brew starts as the tonic goes in";
    EXPECT_TRUE(ring->IsActive());
    // Two of the four seconds have now passed since the supply, 0.5 + 1.5, which puts the ring
    // near a half.
    Run(1.5f);
    EXPECT_NEAR(ring->Progress(), 0.5f, 0.07f);
    Frame mid = Frame::Draw();
    mid.Save("cauldron_mid_brew");
    EXPECT_FALSE((mid.BoundsOf(Hex("#f5c542")).Width() == 0.0f)) << "The ring is drawn.";
    EXPECT_FALSE((mid.BoundsOf(Hex("#7bd389")).Width() == 0.0f)) << "So is the brew.";

    Find<ItemSupply>("Crate")->Supply();
    Run(0.5f);
    EXPECT_EQ(InPot(), "tonic") << "a busy cauldron takes nothing more";
    // This makes 5 seconds since the first supply and 3 since the second. Had the refused tonic
    // restarted the brew, it would still be unfinished here.
    Run(2.5f);
    EXPECT_EQ(InPot(), "elixir") << "with an ember, it becomes an elixir";
    EXPECT_FALSE(IsBrewing());
    EXPECT_FALSE(ring->IsActive());
    EXPECT_FALSE(Find<SceneObject>("Cauldron/Brew")->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing
