#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsPanel.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class LevelListSceneOptions;

/// The goal, the limit and the fail flags of the variant that the selected level is shown in.
class VenueLevelsGoalsPanel final : public VenueLevelsPanel {
public:
    static void Describe(TypeBuilder<VenueLevelsGoalsPanel>& type);

    void SetObservables(const VenueLevelDataStream& levelDataChanged);
    void UpdateGoalDetails(const Handle<VenueLevelCell>& cell);

    const Ref<FW2::LevelListSceneOptions>& LevelListSceneOptions() const { return _levelListSceneOptions; }
    void SetLevelListSceneOptions(const Ref<FW2::LevelListSceneOptions>& options) { _levelListSceneOptions = options; }

private:
    void DisposeListeners() override { _venueLevelDataChanged.Dispose(); }
    void ShowGoal(const LevelVariant& variant);
    void ShowLimit(const LevelVariant& variant);
    /// Bit n of the variant's flags shows the flag at position n; without flags the row and its separator hide.
    void ShowFailFlags(const LevelVariant& variant);

    Handle<Text> _goalText;
    /// One per goal type, in the order of the enumeration.
    std::vector<Handle<SceneObject>> _goalTypes;
    Handle<Text> _limitText;
    /// Patrons, then time.
    std::vector<Handle<SceneObject>> _limitTypes;
    Handle<SceneObject> _failFlagsParent;
    /// One per fail flag, lowest bit first.
    std::vector<Handle<SceneObject>> _failFlags;
    Handle<SceneObject> _separator;
    Ref<FW2::LevelListSceneOptions> _levelListSceneOptions;
    Subscription _venueLevelDataChanged;
};

} // namespace Quill::FW2
