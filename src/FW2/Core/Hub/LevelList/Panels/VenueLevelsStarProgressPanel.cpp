/*
 * Shows how far the player is with the selected level: its name, the stars earned, the stars that
 * pay a key, and a bar towards the extra shift. SetObservables subscribes UpdateLevelStar to the
 * stream of cells, and a new cell starts with ResetPanel so that nothing lit for the last one
 * stays on. Key marks are then drawn from the level's config, and the cell's current variant type
 * decides which stars count as earned. The marks must come first, because those of earned stars
 * are taken away again afterwards.
 */
#include "FW2/Core/Hub/LevelList/Panels/VenueLevelsStarProgressPanel.h"

#include "Engine/Text/Strings.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Hub/LevelList/VenueLevelCell.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Visibility.h"

#include <algorithm>
#include <array>

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsStarProgressPanel, VenueLevelsPanel);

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
    // The old subscription ends first, so calling this again does not update the panel twice for
    // one cell.
    _venueLevelDataChanged.Dispose();
    _venueLevelDataChanged = levelDataChanged.Subscribe(this, &VenueLevelsStarProgressPanel::UpdateLevelStar);
}

// Hides the stars, key marks and buttons and empties the bar. UpdateLevelStar relies on this, as
// it mostly switches things on.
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
    ResetPanel();
    // The reset has already run, so a null cell leaves the panel without stars or a Play button.
    if (!cell) {
        return;
    }
    const Ref<IChapterStandardLevelDefinition>& level = cell->VenueLevelData().LevelDefinition();
    if (!level || !level->Config()) {
        return;
    }
    using Constants::LevelVariantType;
    const std::array<const LevelVariantType*, 3> normal = {&LevelVariantType::Star1, &LevelVariantType::Star2,
                                                           &LevelVariantType::Star3};
    const std::array<const LevelVariantType*, 3> hard = {&LevelVariantType::HardStar1, &LevelVariantType::HardStar2,
                                                         &LevelVariantType::HardStar3};
    // The three arrays run in parallel: index 0 stands for the first star, its variants and its
    // key mark.
    const std::array<Handle<SceneObject>, 3> keys = {_starKey1, _starKey2, _starKey3};
    for (std::size_t star = 0; star < 3; ++star) {
        Ref<LevelVariant> variant;
        if (!level->Config()->TryGetVariant(*normal[star], variant)) {
            // The hard twin stands in where the level has no normal variant for this star; with
            // neither, the mark stays hidden.
            variant = level->Config()->GetVariant(*hard[star]);
        }
        if (!variant) {
            continue;
        }
        const RewardList rewards = variant->Rewards();
        // One key reward among several is enough to show the mark, and null entries in the list
        // are passed over.
        if (std::any_of(rewards.begin(), rewards.end(), [](const Ref<IRewardDefinition>& reward) {
                return reward && reward->Config().Is<KeyRewardConfig>();
            })) {
            SetShown(keys[star], true);
        }
    }

    const LevelVariantType variantType = cell->GetCurrentLevelVariantType();
    // Hard variants are told apart by the letter h in their key, so a normal key must not contain
    // it. Exactly one of the two banners shows.
    const bool isHard = ContainsText(variantType.Key(), "h");
    SetShown(_normalLevelBanner, !isHard);
    SetShown(_hardLevelBanner, isHard);
    SetShown(_hardLevelLabelText, isHard);

    // The stars earned show, and their key marks go; the bar fills towards the extra shift.
    int earned = 0;
    // The variant about to be played tells what is already earned. Star2 means 1 star and an empty
    // bar, Star3 means 2 stars and a half-full bar, and the extra shift means 3 stars and a full
    // one.
    float progress = 0.0f;
    int suffix = 0;
    if (variantType == LevelVariantType::Star1 || variantType == LevelVariantType::HardStar1) {
        suffix = 1;
    } else if (variantType == LevelVariantType::Star2 || variantType == LevelVariantType::HardStar2) {
        earned = 1;
        suffix = 2;
    } else if (variantType == LevelVariantType::Star3 || variantType == LevelVariantType::HardStar3) {
        earned = 2;
        progress = 0.5f;
        suffix = 3;
    } else if (variantType == LevelVariantType::ExtraShift || variantType == LevelVariantType::HardExtraShift) {
        earned = 3;
        progress = 1.0f;
        suffix = 3;
    } else {
        // A type outside the eight above gets no stars, no new name and no Play button; the
        // banners and key marks set before remain.
        return;
    }
    const std::array<Handle<SceneObject>, 3> stars = {_star1, _star2, _star3};
    for (std::size_t star = 0; star < static_cast<std::size_t>(earned); ++star) {
        SetShown(stars[star], true);
        // A star already earned has paid its key, so its mark gives way to the star.
        SetShown(keys[star], false);
    }
    if (_starProgressBar) {
        _starProgressBar->SetProgress(progress, "");
    }
    if (_levelNameText) {
        // For level 4 this reads "4-1", "4-2" or "4-3"; the extra shift keeps the suffix of the
        // third star.
        _levelNameText->SetText(std::to_string(cell->LevelNumber()) + "-" + std::to_string(suffix));
    }
    SetShown(_playButton, true);
    SetShown(_upgradesButton, true);
}

} // namespace Quill::FW2
