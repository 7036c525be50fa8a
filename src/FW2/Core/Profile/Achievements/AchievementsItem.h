#pragma once

#include "FW2/Core/Profile/Achievements/AchievementList.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class ProgressGroup;

/// Shows one achievement: the progress towards its current tier, or its claim button once the tier is reached, and
/// a trophy lit for each tier reached.
class AchievementsItem final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AchievementsItem>& type);

    /// Shows the achievement; with three trophies or more, lights one per tier reached.
    void SetData(const Ref<AchievementList::FW2AchievementListItem>& data);
    void UpdateStatus();

    const Ref<AchievementList::FW2AchievementListItem>& Data() const { return data; }

private:
    Handle<RectTransform> _unclaimedRoot;
    Handle<RectTransform> _claimedRoot;
    Handle<RectTransform> _claimButtonRoot;
    Handle<RectTransform> _progressRoot;
    Handle<ProgressGroup> _progressGroup;
    std::vector<Handle<SceneObject>> trophies;
    Ref<AchievementList::FW2AchievementListItem> data;
};

/// A window that lists the achievements of a list, one row each from a template, with the name of each one's current
/// tier on the row's title label. Any screen opens it from its template through an `AssetReferenceUIViewPresenter`.
///
/// In a game each row shows the player's own value of its statistic, counted from the save, and an achievement whose
/// statistic the save does not count has no row; the values written in the list show only where no game runs.
class AchievementsWindow final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AchievementsWindow>& type);

    const std::vector<Handle<AchievementsItem>>& Items() const { return _items; }

private:
    void OnAwake() override;
    /// Null for an achievement that the player's save keeps no count for.
    static Ref<AchievementList::FW2AchievementListItem>
    WithPlayersProgress(const Ref<AchievementList::FW2AchievementListItem>& achievement);

    Handle<AchievementList> _achievementList;
    Handle<SceneObject> _itemTemplate;
    /// The title label's path in the row's template.
    std::string _itemTitle;
    Handle<Transform> _itemParent;
    std::vector<Handle<AchievementsItem>> _items;
};

} // namespace Quill::FW2
