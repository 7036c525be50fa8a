#pragma once

#include "FW2/Core/AppServices/ChapterIdentifier.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Quests/Monitors/TaskMonitor.h"
#include "FW2/Core/Quests/Tasks/TaskTrackers.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"

namespace Quill::Trellis {
class GameSceneController;
}

namespace Quill::FW2 {

class ShopUpgradeUISceneOptions;
class VenueHubSceneOptions;

using ChapterQuestMonitorBase = DataDescriptor<IChapterDefinition, IChapterConfig, ChapterIdentifier>;

/// Tracks the quests that one chapter offers now. With "autoIdentify" the chapter is the one that its screen shows,
/// once that screen is ready.
class ChapterQuestMonitor final : public TaskMonitor<ChapterQuestMonitorBase, ChapterQuestTracker> {
public:
    static void Describe(TypeBuilder<ChapterQuestMonitor>& type);

    virtual void OnInitialized(const Handle<GameSceneController>& gameSceneController);
    virtual void OnSceneLoaded(const Ref<VenueHubSceneOptions>& options);
    virtual void OnSceneLoaded(const Ref<ShopUpgradeUISceneOptions>& options);
    /// Tracks the quests anew, after their requirements may have changed.
    virtual void RefreshTrackers();
    virtual void TrackQuests();
    virtual bool IsAvailable(const Ref<IQuestDefinition>& quest);

protected:
    Ref<IChapterDefinition> FetchDefinition() const override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    bool _autoIdentify = false;
    ChapterBasedRequirementEvaluator _availabilityEvaluator;
    Subscription _onInitialized;
};

} // namespace Quill::FW2
