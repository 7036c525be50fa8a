#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class LevelUpWindow;
class PatronView;
class PatronWorkerGameDataProvider;

/// Opens the character sequence for one patron's level-up from a roster window, and hides the window it holds.
class LevelUpWindowRoot final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelUpWindowRoot>& type);

    LevelUpWindowRoot();
    ~LevelUpWindowRoot() override;

    void SetWindow(const std::string& characterKey, const std::string& levelUpWindowKey);
    /// Opens the sequence with the level-up of the patron of that key, or of the patron found before when the provider
    /// knows none. `levelUpWindowKey` is not used.
    Task<> ShowWindow(std::string characterKey, Handle<PatronWorkerGameDataProvider> gameDataProvider,
                      std::string levelUpWindowKey, Handle<PatronView> previousSpine, Action<> openSceneCallback,
                      Action<> closeSceneCallback);
    void HideWindow();

private:
    Ref<PatronDefinition> _patronDefinition;
    std::vector<AssetReference> _levelUpWindowRefs;
    std::vector<Handle<LevelUpWindow>> _levelUpWindows;
    std::vector<Handle<SceneObject>> _portraitAnimations;
    Handle<SceneObject> _levelUpWindowInstance;
    Event<> _onHideWindow;
    std::string _characterKey;
    std::string _levelUpWindowKey;
    Handle<PatronView> _previousSpine;
    int _levelUpWindowInstanceRefIndex = 0;
};

} // namespace Quill::FW2
