#pragma once

#include "Engine/Events/Subscription.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::Trellis {
class GameSceneController;
}

namespace Quill::FW2 {

class NextLevelSelector;
class OverworldSceneOptions;

/// Names on the overworld the level to play next: its number, and the chapter that the season reached last.
class OverworldNextLevelButton final : public BaseBehaviour {
public:
    /// One level of the chapter looked at.
    struct NextLevelData {
        /// Never set here.
        Constants::LevelAvailability Availability = Constants::LevelAvailability::Invalid;
        Ref<IChapterStandardLevelDefinition> LevelDefinition;
        Ref<IChapterStandardLevelData> LevelData;
    };

    static void Describe(TypeBuilder<OverworldNextLevelButton>& type);

    OverworldNextLevelButton();

    void OnInitialized(const Handle<GameSceneController>& gameSceneController);
    void SetOptions(const Handle<GameSceneController>& gameSceneController);
    void UpdateNextLevelText();
    /// While the first season is not far enough along, shows it in place of the second.
    void CheckFirstSeason();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    /// The chapter's standard levels, which the selector chooses from; every level of it also goes in the list data.
    std::vector<Handle<IChapterStandardLevelDefinition>> ListLevels(const Ref<IChapterDefinition>& chapter,
                                                                    const Ref<IChapterSaveData>& chapterData);

    Handle<Engine::Text> _nextLevelText;
    Handle<Engine::Text> _latestChapterText;
    Ref<OverworldSceneOptions> _options;
    Ref<NextLevelSelector> _nextLevelEvaluator;
    std::vector<NextLevelData> _levelListData;
    Subscription _onInitialized;
};

} // namespace Quill::FW2
