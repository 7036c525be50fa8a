#pragma once

#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include <string>

namespace Quill::Testing {

/// The sample game's level scene with its display, opened on a level of the first chapter and stepped in quarter
/// seconds.
template <class Fixture>
class HudFixture : public WithGame<Fixture> {
protected:
    /// Unless told otherwise, it returns once the opening sign has gone and the attempt has begun.
    void Open(const std::string& levelKey, const std::string& variantKey, bool untilStarted = true) {
        this->BootGame();
        ASSERT_TRUE(this->OpenSampleLevel(levelKey, variantKey)->IsInitialized());
        gameplay = this->template Find<VenueGameplayController>("Gameplay");
        if (untilStarted) {
            ASSERT_TRUE(this->StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
        }
    }

    void Run(float seconds) { this->Step(static_cast<int>(seconds * 4.0f), 0.25f); }
    std::string TextOf(const std::string& path) const { return this->template Find<Text>(path)->GetText(); }
    Handle<LevelSession> Session() const { return gameplay->LevelDirector()->RootSession(); }

    Handle<VenueGameplayController> gameplay;
};

} // namespace Quill::Testing
