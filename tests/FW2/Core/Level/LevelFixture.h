#pragma once

#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Support/GameTest.h"

#include <string>

namespace Quill::Testing {

/// A running game with a level's director in the scene, stepped in frames of a quarter second.
class LevelFixture : public GameTest {
public:
    static constexpr float Frame = 0.25f;

    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({"/Level": {"LevelDirector": {}}})");
        director = Find<LevelDirector>("Level");
    }

    /// A level of the first chapter of the sample season.
    static Ref<LevelDefinitionPath> PathTo(const std::string& levelKey, const std::string& variantKey) {
        return ReadJson<Ref<LevelDefinitionPath>>(Json::MakeObject({{"seasonKey", SampleSeasonKey},
                                                                    {"chapterKey", "c01"},
                                                                    {"levelKey", levelKey},
                                                                    {"variantKey", variantKey}}));
    }

    Handle<LevelSession> Begin(const std::string& levelKey, const std::string& variantKey) {
        director->InitLevel(PathTo(levelKey, variantKey));
        director->StartLevel();
        return director->RootSession();
    }

    void Run(float seconds) { Step(static_cast<int>(seconds / Frame), Frame); }

    Handle<LevelDirector> director;
};

} // namespace Quill::Testing
