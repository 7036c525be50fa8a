/*
 * Checks how scene components turn a tool's saved level into numbers, skins and placeholder
 * objects. SetUp boots the game and makes the chapter's catalog the active one; each test then
 * writes levels to the save, loads a small scene beside a probe, and reads either the probe's
 * notes or the component's own answer. The cauldron and mortar are in that catalog and the kettle
 * is not, which makes the kettle the case of a tool that the level lacks.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/InLevel/Tools/ToolLoaders.h"
#include "FW2/Core/InLevel/Tools/ToolProbe.h"
#include "FW2/Core/Level/Tools/ToolCatalogUtility.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::ToolProbe;

/// The sample chapter's cauldron and mortar, at the levels that each test gives them.
class ToolLoaderTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        _catalog = Chapter()->Config()->Tools();
        ToolCatalogUtility::SetActiveToolCatalog([catalog = _catalog] { return catalog; });
    }

    // Makes the save record first, because the level is kept on it. A tool for which this is not
    // called counts as level 1 in the tests below.
    void SetLevel(const std::string& toolKey, int level) {
        Ref<IToolSaveData> record;
        ChapterSave()->InitializeTool(_catalog->GetTool(toolKey), record);
        ChapterSave()->GetTool(toolKey)->SetLevel(level);
    }

    void Equip(const std::string& toolKey, const std::string& skinKey) {
        const Ref<IToolSaveData> record = ChapterSave()->GetTool(toolKey);
        record->TryEquipSkin(skinKey);
    }

    /// `objects` lie beside a probe in a level's scene.
    std::vector<std::string> Load(const std::string& objects) {
        // The probe's entry ends with a comma, so the objects must hold at least one entry, with
        // no comma in front.
        LoadGameScene(GameScene::VenueGameplay, R"({"/Probe": {"ToolProbe": {}}, )" + objects + "}");
        Step();
        return Notes();
    }

    // Taking empties the probe, so a later call returns what was noted since the last one.
    std::vector<std::string> Notes() { return Find<ToolProbe>("Probe")->TakeNotes(); }

    Ref<ToolCatalog> _catalog;
};

TEST_F(ToolLoaderTest, NumbersAreHandedOnAtEachToolsLevelInOrder) {
    SetLevel("cauldron", 2);
    // The notes run tool by tool, with the events in list order within each: the cauldron answers
    // both prep_time entries with 4, then the mortar gives 1 for portions and 4 for price_tier.
    // Going event by event would give 4, 1, 4, 4. An attribute that a tool does not answer leaves
    // no note.
    const std::vector<std::string> notes = Load(R"("/Tool": {"ToolAttributeLoader": {
        "toolKey": "cauldron", "additionalKeys": ["", "kettle", "mortar"],
        "attributeLoadEvents": [
            {"identifier": "@config/tools/attributes/prep_time", "onFloatLoaded": "/Probe:NoteFloat"},
            {"identifier": "@config/tools/attributes/portions", "onIntLoaded": "/Probe:NoteNumber"},
            {"identifier": "@config/tools/attributes/price_tier", "onIntLoaded": "/Probe:NoteNumber",
             "onFloatLoaded": "/Probe:NoteFloat"},
            {"identifier": "@config/tools/attributes/prep_time", "onFloatLoaded": "/Probe:NoteFloat"}
        ]}})");
    // The cauldron at level 2 brews in 4 seconds; the mortar without a record is at level 1, with one portion and
    // the first price tier, which is handed on as its price rather than its number.
    EXPECT_THAT(notes, ElementsAre("4", "4", "1", "4"));
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("[Tool] Invalid tool kettle. Tool doesn't exist in the active "
                                                  "catalog.")));
}

TEST_F(ToolLoaderTest, ASkinIsChosenByTheEquippedSkinElseByTheLevel) {
    const std::string skins = R"("skinData": [{"key": "0", "skin": "locked"}, {"key": "1", "skin": "plain"},
        {"key": "2", "skin": "copper"}, {"key": "festive", "skin": "holly"}])";
    Load(R"("/Cauldron": {"ToolSkeletonAnimationSkinLoader": {"toolKey": "cauldron", )" + skins + R"(}},
            "/Kettle": {"ToolSkeletonAnimationSkinLoader": {"toolKey": "kettle", )" +
         skins + "}}");
    // The scene is loaded once and GetSkin is asked again after each change to the save, so its
    // answer must follow the record as it stands.
    const Handle<ToolSkeletonAnimationSkinLoader> cauldron = Find<ToolSkeletonAnimationSkinLoader>("Cauldron");
    EXPECT_EQ(cauldron->GetSkin(), "plain") << "No record counts as level 1.";
    EXPECT_EQ(Find<ToolSkeletonAnimationSkinLoader>("Kettle")->GetSkin(), "locked") << "The level has no such tool.";
    SetLevel("cauldron", 2);
    EXPECT_EQ(cauldron->GetSkin(), "copper");
    Equip("cauldron", "default");
    EXPECT_EQ(cauldron->GetSkin(), "copper") << "The default skin leaves the choice to the level.";
}

TEST_F(ToolLoaderTest, AGroupOfToolsTakesOneLevelByItsRule) {
    // With levels 3 and 2 the rules part: the lowest is 2, the highest 3, the average 2.5, and the
    // first listed tool, the cauldron, has 3.
    SetLevel("cauldron", 3);
    SetLevel("mortar", 2);
    const std::string groups = R"("onFinalSkinKeyFound": "/Probe:Note", "skinGroups": [
        {"skinGroupKey": "bench", "componentToolKeys": ["cauldron", "mortar"],
         "skinData": [{"key": "1", "levelVariantKey": "bench_1"}, {"key": "2", "levelVariantKey": "bench_2"},
                      {"key": "3", "levelVariantKey": "bench_3"}]},
        {"skinGroupKey": "odd", "componentToolKeys": ["mortar", "kettle"], "skinData": []}])";
    std::string objects;
    for (const char* rule : {"TakeLowestLevel", "TakeHighestLevel", "TakeAverageLevel", "FirstToolLevel"}) {
        // Each provider's object is named after its rule, so that keyFor can find it. The first
        // gets no comma because Load has written one after the probe.
        objects += std::string(objects.empty() ? "" : ", ") + R"("/)" + rule +
                   R"(": {"ToolCombinationSkeletonAnimationSkinKeyProvider": {"combinationBehavior": ")" + rule +
                   R"(", )" + groups + "}}";
    }
    Load(objects);
    const auto keyFor = [&](const char* rule, const std::string& group) {
        // The answer is stored before the notes are taken. Within one expression the two calls
        // could run in the other order, and the count would miss this call's event.
        const std::string answer =
            Find<ToolCombinationSkeletonAnimationSkinKeyProvider>(rule)->GetLevelledSkinKey(group).value_or("nothing");
        return answer + " raised " + std::to_string(Notes().size());
    };
    EXPECT_EQ(keyFor("TakeLowestLevel", "bench"), "bench_2 raised 1");
    EXPECT_EQ(keyFor("TakeHighestLevel", "bench"), "bench_3 raised 1");
    EXPECT_EQ(keyFor("TakeAverageLevel", "bench"), "bench_2 raised 1") << "2.5 is cut to 2.";
    EXPECT_EQ(keyFor("FirstToolLevel", "bench"), "bench_3 raised 1");
    // A known group with a tool outside the catalog falls back to "default", while an unknown
    // group gives no value, which value_or turns into "nothing". Neither raises the event.
    EXPECT_EQ(keyFor("TakeLowestLevel", "odd"), "default raised 0") << "A tool that the level lacks.";
    EXPECT_EQ(keyFor("TakeLowestLevel", "none"), "nothing raised 0");
}

TEST_F(ToolLoaderTest, AGroupWhoseToolsHaveNoRecordsIsAtLevelOne) {
    Load(R"("/Bench": {"ToolCombinationSkeletonAnimationSkinKeyProvider": {"combinationBehavior": "TakeHighestLevel",
        "skinGroups": [{"skinGroupKey": "bench", "componentToolKeys": ["cauldron", "mortar"],
                        "skinData": [{"key": "1", "levelVariantKey": "bench_1"}]}]}})");
    EXPECT_EQ(Find<ToolCombinationSkeletonAnimationSkinKeyProvider>("Bench")->GetLevelledSkinKey("bench"), "bench_1");
}

TEST_F(ToolLoaderTest, AToolTheLevelLacksShowsItsPlaceholders) {
    // The cauldron starts inactive so that its loaders wake after the catalog has been taken away.
    // The kettle has run by then and adds no error.
    Load(R"("/Kettle": {"ToolAssetLoader": {"toolKey": "kettle", "lockedStates": ["Locked"]},
                        "/Locked": {"active": false}},
            "/Cauldron": {"active": false, "ToolAssetLoader": {"toolKey": "cauldron"},
                          "ToolAttributeLoader": {"toolKey": "cauldron"}})");
    EXPECT_TRUE(Find<SceneObject>("Kettle/Locked")->IsActiveSelf());

    ToolCatalogUtility::SetActiveToolCatalog(nullptr);
    Find<SceneObject>("Cauldron")->SetActive(true);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("No active tool catalog"));
    EXPECT_THAT(Warnings(), ElementsAre("[Cauldron] No active tool catalog"));
}

} // namespace

} // namespace Quill::FW2
