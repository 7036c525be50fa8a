#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class GameSceneController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class NextLevelSelector;

/// The hub's label of the chapter level to play next, worked out once the hub's scene is initialised and again as each
/// level is won, while the hub waits under the level and its results. It reads "1" until the hub's chapter has a
/// record.
class NextLevelListener final : public BaseBehaviour {
public:
    /// A standard level of the chapter, with the player's record of it if there is one.
    class NextLevelData final {
    public:
        NextLevelData(const Ref<IChapterStandardLevelDefinition>& levelDefinition,
                      const Ref<IChapterStandardLevelData>& levelData)
            : _levelDefinition(levelDefinition), _levelData(levelData) {}

        Constants::LevelAvailability Availability() const { return _availability; }
        const Ref<IChapterStandardLevelDefinition>& LevelDefinition() const { return _levelDefinition; }
        const Ref<IChapterStandardLevelData>& LevelData() const { return _levelData; }

    private:
        Constants::LevelAvailability _availability{};
        Ref<IChapterStandardLevelDefinition> _levelDefinition;
        Ref<IChapterStandardLevelData> _levelData;
    };

    static void Describe(TypeBuilder<NextLevelListener>& type);

    NextLevelListener();

    void UpdateNextLevelText(const Handle<GameSceneController>& controller);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Handle<Text> _nextLevelText;
    Ref<NextLevelSelector> _nextLevelEvaluator;
    std::vector<NextLevelData> _levelListData;
    Subscription _onInitialized;
    /// The hub's controller, for the level won while the hub waits under it.
    Handle<GameSceneController> _controller;
    Subscription _onLevelCompleted;
};

} // namespace Quill::FW2
