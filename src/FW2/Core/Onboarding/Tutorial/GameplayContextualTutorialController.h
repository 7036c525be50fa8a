#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class ContextualTutorialSceneLoader;

/// Turns a contextual tutorial that starts inside a level into a queue of steps for the level's tutorial runner.
class GameplayContextualTutorialController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GameplayContextualTutorialController>& type);

    void OnPlayTutorial(const Handle<ContextualTutorialSceneLoader>& loader);
    /// Every step list under the tutorial's key goes out as one last queue, in list order.
    void DoNextStep();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Handle<GameplayContextualTutorialSequenceConfigAsset>> _contextualTutorialConfigs;
    Handle<ContextualTutorialSceneLoader> _contextualTutorialSceneLoader;
    Ref<ITutorialSequenceDefinition> _definition;
    Subscription _playTutorialDispoable;
};

} // namespace Quill::FW2
