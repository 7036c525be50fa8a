#pragma once

#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Quests/Tasks/TaskTrackers.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Support/GameTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::Testing {

/// A running game, and epics made up on the spot: each is counted by the modules it is given, into the save's own
/// record of it. Its tiers ask for 5, 10 and 20.
class TaskFixture : public GameTest {
protected:
    void SetUp() override { BootGame(); }

    Ref<EpicDefinition> MakeEpic(const std::string& modulesJson) {
        const std::string key = "made_" + std::to_string(++_epics);
        auto epic = ReadJson<Ref<EpicDefinition>>(Json::Parse(R"({"config": {"key": ")" + key + R"(", "tiers": [
            {"target": {"$type": "IntTaskTarget", "value": 5}},
            {"target": {"$type": "IntTaskTarget", "value": 10}},
            {"target": {"$type": "IntTaskTarget", "value": 20}}],
            "taskTracker": {"$type": "EpicTracker", "modules": )" +
                                                              modulesJson + "}}}"));
        epic->Initialize();
        _made.push_back(epic);
        return epic;
    }

    /// Binds the epic's tracker to the save, as its monitor would.
    Ref<EpicTracker> Track(const Ref<EpicDefinition>& epic) {
        const Ref<EpicTracker> tracker = epic->Config()->Tracker().Cast<EpicTracker>();
        tracker->Initialize(Save()->Progress(), epic);
        _commits += tracker->OnCommitAsObservable().Subscribe(tracker, [this] { ++commitCount; });
        return tracker;
    }

    Ref<EpicTracker> Track(const std::string& modulesJson) { return Track(MakeEpic(modulesJson)); }

    static std::int64_t Total(const Ref<EpicTracker>& tracker) {
        return tracker->EpicData() ? tracker->EpicData()->TotalProgress() : -1;
    }

    static std::vector<std::int64_t> TierProgress(const Ref<ITaskSaveData>& record) {
        std::vector<std::int64_t> progress;
        for (const Ref<ITaskTierData>& tier : record->Tiers()) {
            progress.push_back(tier->Progress());
        }
        return progress;
    }

    int commitCount = 0;

private:
    int _epics = 0;
    /// Content owns its definitions for the whole run; these last as long as the test.
    std::vector<Ref<EpicDefinition>> _made;
    Subscriptions _commits;
};

} // namespace Quill::Testing
