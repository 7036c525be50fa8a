#pragma once

#include "Engine/IO/Files.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/SampleShop.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"

#include <string>
#include <vector>

namespace Quill::Testing {

/// Holds conditions in a scene, so that their links reach its objects.
class ConditionProbe final : public Component {
public:
    static void Describe(TypeBuilder<ConditionProbe>& type) { type.Field<&ConditionProbe::_conditions>("conditions"); }

    const Ref<IBoolEvaluator>& At(int index) const { return Engine::At(_conditions, index); }

private:
    std::vector<Ref<IBoolEvaluator>> _conditions;
};

/// The sample game's first level, whose script sends Maple to the left counter at one second for a tonic, with a probe
/// of conditions in its scene beside an empty slot of its own, a herb and a switch keyed "lamp".
class LevelConditionTest : public GameTest {
protected:
    /// `conditions` is the probe's list, written as content; `more` holds further objects of the scene. With
    /// `bringEmber`, the player owns Ember and brings it to the level.
    void Open(const std::string& conditions, const std::string& more = "{}", bool bringEmber = false) {
        AddFile(FirstLevelTimelineFile, MapleForATonicTimeline);
        Json scene = Json::Parse(Files::ReadText(SourcePath("content/" + GameScene::VenueGameplay.Path() + ".json")));
        scene.Set("/Probe", Json::Parse(R"({"ConditionProbe": {"conditions": )" + conditions + "}}"));
        scene.Set("/EmptySlot", Json::Parse(R"({"ItemSlot": {}})"));
        scene.Set("/Herb", Json::Parse(R"({"template": "@templates/items/herb", "position": [20, 20]})"));
        scene.Set("/Lamp", Json::Parse(R"({"TriggerSwitch": {"identifier": "lamp"}})"));
        const Json objects = Json::Parse(more);
        for (const Json::Member& member : objects.Members()) {
            scene.Set(member.key, member.value);
        }
        AddFile(GameScene::VenueGameplay.Path() + ".json", scene.Dump());
        BootGame();
        if (bringEmber) {
            BringEmber();
        }
        ASSERT_TRUE(OpenSampleLevel("l01")->IsInitialized());
        gameplay = Find<VenueGameplayController>("Gameplay");
        probe = Find<ConditionProbe>("Probe");
    }

    void BringEmber() {
        AcquireSampleWorker("ember");
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ChapterSave()->Loadout()->EquipWorker("ember", 0);
    }

    /// What each of the probe's conditions answers now, in order.
    std::vector<bool> Answers(int count) const {
        std::vector<bool> answers;
        for (int index = 0; index < count; ++index) {
            answers.push_back(probe->At(index)->Evaluate());
        }
        return answers;
    }

    std::string Label(int index) const { return probe->At(index)->ListElementLabel(); }

    void Run(float seconds) { Step(static_cast<int>(seconds / 0.25f), 0.25f); }

    Handle<VenueGameplayController> gameplay;
    Handle<ConditionProbe> probe;
};

} // namespace Quill::Testing
