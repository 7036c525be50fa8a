#pragma once

#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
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
        this->ChapterSave();
        const Ref<ISeasonDefinition> season = this->Config()->Content()->Seasons()->GetSeason(1);
        const Ref<ILevelDefinition> level = this->Chapter()->Config()->GetLevel(levelKey);
        const Ref<ILevelVariant> variant =
            level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey(variantKey));
        const Ref<VenueGameplayOptions> options = New<VenueGameplayOptions>(season, this->Chapter(), level, variant);
        const Handle<GameSceneInstance> instance =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::VenueGameplay, GameSceneLoadMode::Additive,
                                {{std::string(VenueGameplayOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        ASSERT_TRUE(this->StepUntil([&] { return instance->IsInitialized(); }));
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
