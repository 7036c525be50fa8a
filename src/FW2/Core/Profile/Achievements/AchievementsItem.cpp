/*
 * Fills a window with one row per achievement and shows in each row how far the player has come.
 * When the window awakes, it takes each listed achievement, swaps in the player's own progress
 * where a game runs, makes a row from the template and hands the result to the row's
 * `AchievementsItem`. The rows are built once, in `OnAwake`; later changes in the save do not
 * reach them by themselves.
 */
#include "FW2/Core/Profile/Achievements/AchievementsItem.h"

#include "Engine/Reflection/Cloner.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Profile/Achievements/AchievementStatisticUtility.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Widgets/Labels/ContentWording.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(AchievementsItem, BaseBehaviour);
QUILL_REGISTER(AchievementsWindow, BaseBehaviour);

namespace {

/// With fewer trophies than this, an item leaves them as its template has them.
constexpr std::size_t LitTrophiesFrom = 3;

} // namespace

void AchievementsItem::Describe(TypeBuilder<AchievementsItem>& type) {
    using Self = AchievementsItem;
    type.Field<&Self::_unclaimedRoot>("unclaimedRoot")
        .Field<&Self::_claimedRoot>("claimedRoot")
        .Field<&Self::_claimButtonRoot>("claimButtonRoot")
        .Field<&Self::_progressRoot>("progressRoot")
        .Field<&Self::_progressGroup>("progressGroup")
        .Field<&Self::trophies>("trophies");
}

void AchievementsItem::UpdateStatus() {
    // Everything is hidden first, so an item that is given new data keeps no part from the state
    // before.
    for (const Handle<RectTransform>& part : {_claimedRoot, _unclaimedRoot, _progressRoot, _claimButtonRoot}) {
        SetShown(part, false);
    }
    SetShown(_unclaimedRoot, true);
    if (!data) {
        return;
    }
    const float fraction = data->CurrentFraction();
    // The current tier moves on as soon as its target is met, so the fraction gets to 1 at the
    // last tier. With targets 10 and 50, progress 10 shows the bar at "10/50", and the claim
    // button comes at 50.
    if (fraction >= 1.0f) {
        SetShown(_claimButtonRoot, true);
        return;
    }
    SetShown(_progressRoot, true);
    if (_progressGroup) {
        _progressGroup->SetProgress(fraction, std::to_string(data->Progress()) + "/" + std::to_string(data->Target()));
    }
}

void AchievementsItem::SetData(const Ref<AchievementList::FW2AchievementListItem>& achievement) {
    // Stored before `UpdateStatus`, which reads the field.
    data = achievement;
    UpdateStatus();
    if (trophies.size() < LitTrophiesFrom || !data) {
        return;
    }
    const int lit = data->GetCurrentTrophyCount();
    for (std::size_t index = 0; index < trophies.size(); ++index) {
        // Trophies past the count are hidden as well: with three trophies and a count of 2, the
        // first two show and the third does not.
        SetShown(trophies[index], static_cast<int>(index) < lit);
    }
}

void AchievementsWindow::Describe(TypeBuilder<AchievementsWindow>& type) {
    using Self = AchievementsWindow;
    type.Field<&Self::_achievementList>("achievementList")
        .Field<&Self::_itemTemplate>("itemTemplate")
        .Field<&Self::_itemTitle>("itemTitle")
        .Field<&Self::_itemParent>("itemParent");
}

Ref<AchievementList::FW2AchievementListItem>
AchievementsWindow::WithPlayersProgress(const Ref<AchievementList::FW2AchievementListItem>& achievement) {
    const Ref<IGameConfig> config = ProfileWindows::RunningGameConfig();
    // The save is asked for when there is a config, so the one test of `save` below covers both.
    const Ref<IPlayerSaveData> save = config ? ProfileWindows::RunningPlayerSaveData() : nullptr;
    if (!achievement || !save) {
        return achievement;
    }
    int progress = 0;
    if (!AchievementStatisticUtility::TryGetValue(achievement->statTracked, *config, *save, progress)) {
        // Tells `OnAwake` to leave the row out, unlike the return above, which passes the listed
        // achievement on unchanged.
        return nullptr;
    }
    // The list is shared content: the row gets a copy that holds the player's value.
    const Ref<AchievementList::FW2AchievementListItem> own = Clone(*achievement);
    own->progress = progress;
    return own;
}

void AchievementsWindow::OnAwake() {
    BaseBehaviour::OnAwake();
    if (!_achievementList || !_itemTemplate) {
        return;
    }
    for (const Ref<AchievementList::FW2AchievementListItem>& listed : _achievementList->Achievements()) {
        const Ref<AchievementList::FW2AchievementListItem> achievement = WithPlayersProgress(listed);
        // Has to come before the row is made: `SetData` and the title both read the current tier,
        // which an achievement without tiers does not have.
        if (!achievement || achievement->subAchievements.empty()) {
            continue;
        }
        const Handle<SceneObject> row =
            Instantiate(_itemTemplate, {.parent = _itemParent ? _itemParent->GetObject() : GetObject()});
        const Handle<AchievementsItem> item = row->GetComponent<AchievementsItem>();
        if (!item) {
            continue;
        }
        item->SetData(achievement);
        _items.push_back(item);
        const Handle<SceneObject> title = _itemTitle.empty() ? nullptr : row->FindChild(_itemTitle);
        if (const Handle<Text> label = title ? title->GetComponent<Text>() : nullptr) {
            label->SetText(
                ContentWording(achievement->subAchievements[achievement->GetCurrentAchievementIndex()]->name));
        }
    }
}

} // namespace Quill::FW2
