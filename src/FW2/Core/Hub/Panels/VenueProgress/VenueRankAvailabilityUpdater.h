#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2 {

class ChapterBasedRequirementEvaluator;
class DecorationCardSelectionController;
struct OnUpgradeDetailWindowLevelUpEventData;

/// Keeps the last visited venue's ranks up to date: when it starts, and after a tool goes up a level, it makes the
/// record of every rank whose requirements are now met, walking up from the first until one is not. It does the same
/// after build mode confirms a decoration card.
class VenueRankAvailabilityUpdater final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<VenueRankAvailabilityUpdater>& type);

    VenueRankAvailabilityUpdater();

    /// With `save`, the records that it made are saved.
    void UpdateAvailableRanks(bool save);
    void OnToolPurchased(const OnUpgradeDetailWindowLevelUpEventData& e);
    void OnDecorationPurchased();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Handle<DecorationCardSelectionController> _decorationCardSelectionController;
    Ref<ChapterBasedRequirementEvaluator> _availabilityEvaluator;
    Ref<IChapterDefinition> _chapterDefinition;
    Ref<IChapterSaveData> _chapterData;
    Subscriptions _onFameChanged;
};

} // namespace Quill::FW2
