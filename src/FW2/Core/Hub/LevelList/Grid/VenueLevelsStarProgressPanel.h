#pragma once

#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsPanel.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2::Constants {
class LevelVariantType;
} // namespace Quill::FW2::Constants

namespace Quill::FW2 {

class LevelConfig;
class ProgressGroup;

/// A step of a level's star road: its variant and hard twin, the stars earned by then, the bar and the name's suffix.
struct StarStep {
    const Constants::LevelVariantType* normal;
    const Constants::LevelVariantType* hard;
    int starsEarned;
    float progress;
    int suffix;
};

/// The star ladder of the selected level: the stars already earned, the stars that pay a key, the progress towards
/// the extra shift, the level's name with its star, and the Play button.
class VenueLevelsStarProgressPanel final : public VenueLevelsPanel {
public:
    static void Describe(TypeBuilder<VenueLevelsStarProgressPanel>& type);

    void SetObservables(const VenueLevelDataStream& levelDataChanged);
    void UpdateLevelStar(const Handle<VenueLevelCell>& cell);
    /// Everything hidden and the bar empty.
    void ResetPanel();

    const Handle<Text>& LevelNameText() const { return _levelNameText; }
    const Handle<SceneObject>& Star1() const { return _star1; }
    const Handle<SceneObject>& StarKey1() const { return _starKey1; }
    const Handle<SceneObject>& Star2() const { return _star2; }
    const Handle<SceneObject>& StarKey2() const { return _starKey2; }
    const Handle<SceneObject>& Star3() const { return _star3; }
    const Handle<SceneObject>& StarKey3() const { return _starKey3; }
    const Handle<ProgressGroup>& StarProgressBar() const { return _starProgressBar; }

private:
    void DisposeListeners() override { _venueLevelDataChanged.Dispose(); }
    /// A star's key mark shows where that star's variant gives a key.
    void ShowStarKeys(const LevelConfig& config);
    void ShowBanner(bool isHard);
    void ShowStarStep(const StarStep& step, int levelNumber);

    Handle<Text> _levelNameText;
    Handle<SceneObject> _normalLevelBanner;
    Handle<SceneObject> _hardLevelBanner;
    Handle<Text> _hardLevelLabelText;
    Handle<SceneObject> _star1;
    Handle<SceneObject> _starKey1;
    Handle<SceneObject> _star2;
    Handle<SceneObject> _starKey2;
    Handle<SceneObject> _star3;
    Handle<SceneObject> _starKey3;
    Handle<ProgressGroup> _starProgressBar;
    Handle<SceneObject> _extraShiftMissingPanel;
    Handle<SceneObject> _playButton;
    Handle<SceneObject> _upgradesButton;
    Handle<SceneObject> _findExtraShiftButton;
    Handle<SceneObject> _endlessModePlayButton;
    Subscription _venueLevelDataChanged;
};

} // namespace Quill::FW2
