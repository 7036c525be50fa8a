/*
 * Shows how far the selected level has got on its star road, going by the variant its cell is
 * currently at. A selection reaches UpdateLevelStar, which resets the panel, marks the stars that
 * give a key, picks the banner and then applies the matching row of StarSteps. That table ties a
 * variant to the stars earned, the bar and the name's suffix, so a change to the road belongs
 * there. The key marks must be set before the row is applied, because the row takes them off the
 * stars already earned.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsStarProgressPanel.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Visibility.h"

#include <algorithm>
#include <array>

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsStarProgressPanel, VenueLevelsPanel);

namespace {

using Constants::LevelVariantType;

/// The star road of a level, a row for each step: the stars a variant's player has earned, and with them their key
/// marks gone; the bar fills towards the extra shift. The first three rows are also the three stars.
const std::array<StarStep, 4> StarSteps = {{
    {&LevelVariantType::Star1, &LevelVariantType::HardStar1, 0, 0.0f, 1},
    {&LevelVariantType::Star2, &LevelVariantType::HardStar2, 1, 0.0f, 2},
    {&LevelVariantType::Star3, &LevelVariantType::HardStar3, 2, 0.5f, 3},
    {&LevelVariantType::ExtraShift, &LevelVariantType::HardExtraShift, 3, 1.0f, 3},
}};

/// The step of either twin of a variant; none for a variant off the road.
const StarStep* FindStarStep(const LevelVariantType& variantType) {
    // The rows hold addresses of the variant constants, so the comparison dereferences them to
    // match by value.
    const auto found = std::ranges::find_if(
        StarSteps, [&](const StarStep& step) { return variantType == *step.normal || variantType == *step.hard; });
    return found == StarSteps.end() ? nullptr : &*found;
}

/// A level has the normal variant of a star or else its hard twin.
Ref<LevelVariant> StarVariant(const LevelConfig& config, const StarStep& star) {
    Ref<LevelVariant> variant;
    // The hard twin is looked up only when the normal variant is absent; ShowStarKeys checks the
    // result for null.
    if (!config.TryGetVariant(*star.normal, variant)) {
        variant = config.GetVariant(*star.hard);
    }
    return variant;
}

bool GivesKey(const LevelVariant& variant) {
    const RewardList rewards = variant.Rewards();
    return std::ranges::any_of(
        rewards, [](const Ref<IRewardDefinition>& reward) { return reward && reward->Config().Is<KeyRewardConfig>(); });
}

} // namespace

void VenueLevelsStarProgressPanel::Describe(TypeBuilder<VenueLevelsStarProgressPanel>& type) {
    type.Field<&VenueLevelsStarProgressPanel::_levelNameText>("levelNameText")
        .Field<&VenueLevelsStarProgressPanel::_normalLevelBanner>("normalLevelBanner")
        .Field<&VenueLevelsStarProgressPanel::_hardLevelBanner>("hardLevelBanner")
        .Field<&VenueLevelsStarProgressPanel::_hardLevelLabelText>("hardLevelLabelText")
        .Field<&VenueLevelsStarProgressPanel::_star1>("star1")
        .Field<&VenueLevelsStarProgressPanel::_starKey1>("starKey1")
        .Field<&VenueLevelsStarProgressPanel::_star2>("star2")
        .Field<&VenueLevelsStarProgressPanel::_starKey2>("starKey2")
        .Field<&VenueLevelsStarProgressPanel::_star3>("star3")
        .Field<&VenueLevelsStarProgressPanel::_starKey3>("starKey3")
        .Field<&VenueLevelsStarProgressPanel::_starProgressBar>("starProgressBar")
        .Field<&VenueLevelsStarProgressPanel::_extraShiftMissingPanel>("extraShiftMissingPanel")
        .Field<&VenueLevelsStarProgressPanel::_playButton>("playButton")
        .Field<&VenueLevelsStarProgressPanel::_upgradesButton>("upgradesButton")
        .Field<&VenueLevelsStarProgressPanel::_findExtraShiftButton>("findExtraShiftButton")
        .Field<&VenueLevelsStarProgressPanel::_endlessModePlayButton>("endlessModePlayButton");
}

void VenueLevelsStarProgressPanel::SetObservables(const VenueLevelDataStream& levelDataChanged) {
    _venueLevelDataChanged.Dispose();
    _venueLevelDataChanged = levelDataChanged.Subscribe(this, &VenueLevelsStarProgressPanel::UpdateLevelStar);
}

// The banners and the level name are not touched here, so they keep their last state when
// UpdateLevelStar returns early.
void VenueLevelsStarProgressPanel::ResetPanel() {
    for (const Handle<SceneObject>& object : {_star1, _star2, _star3, _starKey1, _starKey2, _starKey3}) {
        SetShown(object, false);
    }
    if (_starProgressBar) {
        _starProgressBar->SetProgress(0.0f, "");
    }
    for (const Handle<SceneObject>& object :
         {_extraShiftMissingPanel, _playButton, _upgradesButton, _findExtraShiftButton, _endlessModePlayButton}) {
        SetShown(object, false);
    }
}

void VenueLevelsStarProgressPanel::UpdateLevelStar(const Handle<VenueLevelCell>& cell) {
    // Resetting before the checks means that an empty cell or a level without config leaves no
    // stars, keys or buttons from the last selection.
    ResetPanel();
    if (!cell) {
        return;
    }
    const Ref<IChapterStandardLevelDefinition>& level = cell->VenueLevelData().LevelDefinition();
    if (!level || !level->Config()) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = cell->LevelDataProvider();
    // A star whose key would not count shows none.
    if (provider && provider->KeysCount(level)) {
        ShowStarKeys(*level->Config());
    }
    const LevelVariantType variantType = cell->GetCurrentLevelVariantType();
    // A variant counts as hard when its key contains an h; the star table is not consulted, so
    // variants off the road get a banner as well.
    ShowBanner(ContainsText(variantType.Key(), "h"));
    // Off the road the stars stay hidden, the bar stays empty, and the Play and Upgrades buttons
    // stay hidden too.
    if (const StarStep* step = FindStarStep(variantType)) {
        ShowStarStep(*step, cell->LevelNumber());
    }
}

void VenueLevelsStarProgressPanel::ShowStarKeys(const LevelConfig& config) {
    const std::array<Handle<SceneObject>, 3> keys = {_starKey1, _starKey2, _starKey3};
    // Positions 0 to 2 in keys match the same rows of StarSteps, which is why the three star rows
    // must come first; the extra shift's row is not read here.
    for (std::size_t star = 0; star < keys.size(); ++star) {
        const Ref<LevelVariant> variant = StarVariant(config, StarSteps[star]);
        if (variant && GivesKey(*variant)) {
            SetShown(keys[star], true);
        }
    }
}

void VenueLevelsStarProgressPanel::ShowBanner(bool isHard) {
    SetShown(_normalLevelBanner, !isHard);
    SetShown(_hardLevelBanner, isHard);
    SetShown(_hardLevelLabelText, isHard);
}

void VenueLevelsStarProgressPanel::ShowStarStep(const StarStep& step, int levelNumber) {
    const std::array<Handle<SceneObject>, 3> stars = {_star1, _star2, _star3};
    const std::array<Handle<SceneObject>, 3> keys = {_starKey1, _starKey2, _starKey3};
    // Level 12 at its third star has starsEarned 2: stars 1 and 2 show and lose their key marks,
    // key 3 stays if that star gives one, the bar goes to 0.5 and the name reads "12-3". At the
    // extra shift all three stars show, the bar is full and the name is still "12-3". starsEarned
    // must not exceed 3, the size of both arrays.
    for (std::size_t star = 0; star < static_cast<std::size_t>(step.starsEarned); ++star) {
        SetShown(stars[star], true);
        SetShown(keys[star], false);
    }
    if (_starProgressBar) {
        _starProgressBar->SetProgress(step.progress, "");
    }
    if (_levelNameText) {
        _levelNameText->SetText(std::to_string(levelNumber) + "-" + std::to_string(step.suffix));
    }
    SetShown(_playButton, true);
    SetShown(_upgradesButton, true);
}

} // namespace Quill::FW2
