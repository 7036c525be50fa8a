/*
 * Shows the rank, fame and next reward icon of the last visited chapter in compact form and keeps
 * them in step with its save data. Once the owning scene is ready, it subscribes to the chapter
 * and its fame record, then runs the same handlers that later changes run, passing no property
 * name to force a full refresh. The handlers share the fame shown last, which is where each
 * animation starts, so the rank handler has to run before the fame handler moves that figure on.
 * The reward icon loads asynchronously and its parent stays hidden until it arrives.
 */
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressBarSmall.h"

#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressDataSource.h"
#include "FW2/Core/Save/Bases/PropertyNotifier.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/ChapterTrackingData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/StretchBar.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(VenueProgressBarSmall, Component);

namespace {

/// The rank emblem and numeral of a venue without any rank yet.
constexpr const char* FirstRankElement = "wood";
// Applied to all three axes of the loaded icon: one 100 units wide shows at 40.
constexpr float RewardIconScale = 0.4f;

// Either member can be empty, so the methods test what they need before going on.
struct LastVisited {
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> data;
};

// Looked up afresh by each handler instead of being kept, so a refresh works with the chapter that
// is last visited at that moment.
LastVisited FindLastVisited() {
    LastVisited visited;
    GameSessionUtility::GetLastVisitedChapterDefinition(visited.chapter);
    GameSessionUtility::GetLastVisitedChapterData(visited.data);
    return visited;
}

// Initializes the catalog on first use, so callers can read its ranks straight away. The result is
// null when the chapter or its configuration is absent.
Ref<RankCatalog> RanksOf(const Ref<IChapterDefinition>& chapter) {
    const Ref<RankCatalog> ranks = chapter && chapter->Config() ? chapter->Config()->Ranks() : nullptr;
    if (ranks && !ranks->IsInitialized()) {
        ranks->Initialize();
    }
    return ranks;
}

/// The first rank in catalog order above that number.
Ref<RankDefinition> NextRank(const Ref<IChapterDefinition>& chapter, int rankNumber) {
    const Ref<RankCatalog> ranks = RanksOf(chapter);
    if (!ranks) {
        return nullptr;
    }
    // The result depends on the catalog listing its ranks in rising order: with ranks 1, 2 and 3,
    // number 1 gives rank 2, while 0, used for no rank yet, gives rank 1. Past the highest number
    // the result is null.
    for (const Ref<RankDefinition>& rank : ranks->Ranks()) {
        if (rank->RankNumber() > rankNumber) {
            return rank;
        }
    }
    return nullptr;
}

/// The quantity of a rank's last fame requirement; 0 without one.
int LastFameRequirement(const Ref<RankDefinition>& rank) {
    int quantity = 0;
    if (!rank || !rank->Config()) {
        return quantity;
    }
    for (const Ref<IRequirementDefinition>& requirement : rank->Config()->Requirements()) {
        if (const Ref<FameRequirementConfig> fame =
                requirement ? requirement->Config().As<FameRequirementConfig>() : nullptr) {
            // The loop goes on after a match, so a later fame requirement replaces an earlier one:
            // 100 followed by 250 yields 250.
            quantity = fame->Quantity();
        }
    }
    return quantity;
}

// Needs a chapter, which it dereferences unchecked; callers return early without one. Missing save
// data or a missing fame definition counts as 0.
int FameCount(const LastVisited& visited) {
    const Ref<FameDefinition> fame = visited.chapter->Config() ? visited.chapter->Config()->Fame() : nullptr;
    return fame && visited.data ? visited.data->CountResource(fame) : 0;
}

// Has the same need for a chapter as FameCount. A null result can mean that the save holds no fame
// record yet, which is why OnFameDataAdded subscribes again later.
Ref<IChapterResourceData> FameRecord(const LastVisited& visited) {
    const Ref<FameDefinition> fame = visited.chapter->Config() ? visited.chapter->Config()->Fame() : nullptr;
    return fame && visited.data ? visited.data->Resources().GetData(fame->Key()) : nullptr;
}

// Compares the announced name with the one PropertyNotifier forms for each element type, so the
// naming scheme stays in one place.
bool IsAddedRecordNamed(const std::string& propertyName, std::initializer_list<std::string_view> elementTypes) {
    return std::ranges::any_of(elementTypes, [&propertyName](std::string_view elementType) {
        return propertyName == PropertyNotifier::GetOnAddedPropertyName(elementType);
    });
}

/// The icon of a reward's content as the compact bar shows it; unset for content it shows no icon for.
AssetReference RewardIconOf(const Ref<IRewardable>& content) {
    AssetReference icon;
    const Ref<ISkinnableConfig> skinnable = content.As<ISkinnableConfig>();
    const Ref<ISkinConfig> skin = skinnable ? skinnable->GetDefaultSkin() : nullptr;
    // Content that has no skins, or no default skin, ends here with an unset icon, which AddIcon
    // takes as nothing to show.
    if (!skin) {
        return icon;
    }
    if (content.Is<ResourceConfig>()) {
        skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon);
    } else if (content.Is<PowerUpConfig>()) {
        // Power-ups look their icon up under a different asset type from the other kinds of
        // content.
        skin->TryGetAssetForType(Constants::PowerUpAssetType::ChestRewardIcon, icon);
    } else if (content.Is<ChestConfig>() || content.Is<PlayerBadgeConfig>() || content.Is<PlayerAvatarConfig>() ||
               content.Is<PlayerTitleConfig>() || content.Is<FriendshipTokenConfig>()) {
        skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon);
    }
    return icon;
}

} // namespace

void VenueProgressBarSmall::Describe(TypeBuilder<VenueProgressBarSmall>& type) {
    using Self = VenueProgressBarSmall;
    type.Field<&Self::_rankText>("rankText")
        .Field<&Self::_fameText>("fameText")
        .Field<&Self::_fameBar>("fameBar")
        .Field<&Self::_rewardParent>("rewardParent")
        .Field<&Self::_rankLoaders>("rankLoaders")
        .Field<&Self::_fameProgressBar>("fameProgressBar")
        .Method<&Self::OnInitialized>("OnInitialized")
        .Method<&Self::UpdateRewardIcon>("UpdateRewardIcon")
        .Method<&Self::AnimateFameReward>("AnimateFameReward");
}

void VenueProgressBarSmall::OnFirstFrame() {
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    // Without an owning controller there is nothing to wait for, so setup runs at once, as it does
    // when the scene is already initialized.
    if (!controller || controller->IsInitialized()) {
        OnInitialized();
        return;
    }
    _hubDisposable += controller->OnInitializedAsObservable().Subscribe(this, [this] { OnInitialized(); });
}

// The subscriptions call back into this object through a captured pointer, so they are dropped
// when it goes away.
void VenueProgressBarSmall::OnDestroy() {
    _hubDisposable.Clear();
    _chapterDisposable.Clear();
    _fameDisposable.Clear();
}

void VenueProgressBarSmall::OnInitialized() {
    const LastVisited visited = FindLastVisited();
    if (!visited.chapter || !visited.data) {
        return;
    }
    // Starts from the fame the player saw last, so the first refresh animates the gain since then.
    // It must be set before the two handlers below, which read it.
    _previousFame = static_cast<float>(visited.data->Session()->LastSeenFame());
    // Clearing first keeps a repeated initialization from handling each change twice.
    _chapterDisposable.Clear();
    _chapterDisposable += visited.data->PropertyChanged().Subscribe(
        this,
        [this](const Handle<Object>& /*sender*/, const std::string& name) { OnChapterDataPropertyChanged(name); });
    SubscribeToFame();
    // An empty name passes the handlers' filters, so both refresh whatever has changed. The rank
    // handler goes first because the fame handler then sets the previous fame to the current
    // count.
    OnRankSaveDataAdded(std::nullopt);
    OnFameDataAdded(std::nullopt);
}

void VenueProgressBarSmall::SubscribeToFame() {
    const LastVisited visited = FindLastVisited();
    if (!visited.chapter) {
        return;
    }
    const Ref<IChapterResourceData> fame = FameRecord(visited);
    // Without a record the method leaves before the clear, so an existing subscription is kept.
    if (!fame) {
        return;
    }
    _fameDisposable.Clear();
    _fameDisposable += fame->PropertyChanged().Subscribe(
        this, [this](const Handle<Object>& /*sender*/, const std::string& name) { OnFameDataPropertyChanged(name); });
}

// Both handlers receive each change and filter it by name themselves. The order matches
// OnInitialized, so that the rank refresh still sees the old fame figure.
void VenueProgressBarSmall::OnChapterDataPropertyChanged(const std::string& propertyName) {
    OnRankSaveDataAdded(propertyName);
    OnFameDataAdded(propertyName);
}

void VenueProgressBarSmall::OnRankSaveDataAdded(const std::optional<std::string>& propertyName) {
    const LastVisited visited = FindLastVisited();
    if (!visited.chapter) {
        return;
    }
    if (propertyName && !IsAddedRecordNamed(*propertyName, {"RankSaveData"})) {
        return;
    }
    const Ref<IRankSaveData> current = visited.data ? visited.data->CurrentRank() : nullptr;
    // Without a rank the bar shows the first emblem with numeral I, and number 0 makes NextRank
    // return the first rank above it.
    const std::string key = current ? current->Key() : FirstRankElement;
    const std::string numeral = current ? RankDefinition::KeyToRoman(current->Key()) : "I";
    const int number = current ? current->RankNumber() : 0;
    for (const Handle<AsyncRuntimeAssetLoader>& loader : _rankLoaders) {
        // The loader's object name only has to occur somewhere within the rank's key. The first
        // loader that matches is used and the search stops.
        if (loader && key.find(loader->GetObject()->Name()) != std::string::npos) {
            loader->LoadAsset();
            break;
        }
    }
    if (_rankText) {
        _rankText->SetText(numeral);
    }
    const Ref<RankDefinition> next = NextRank(visited.chapter, number);
    const int nextFame = next ? RankFameThreshold(next->Config()) : 0;
    const float target = static_cast<float>(FameCount(visited));
    // Past the last rank there is nothing more to fill toward: the bar stays full, as the fame's own refresh and the
    // ranks screen show it, where an empty bar would read as no fame at all.
    float from = next ? 0.0f : 1.0f;
    float to = from;
    // Guards the division. With 50 shown before, 80 now and 200 needed, the bar runs from 0.25 to
    // 0.4; a next rank without a fame threshold leaves both ends at 0.
    if (nextFame >= 1) {
        from = _previousFame / static_cast<float>(nextFame);
        to = target / static_cast<float>(nextFame);
    }
    if (_fameBar) {
        _fameBar->AnimateProgress(from, to);
    }
    if (_fameProgressBar) {
        // Only this bar gets a clamped value: 250 fame against 200 is 1.25, which it receives as
        // 1, while the animated bar above is given the raw figure.
        _fameProgressBar->SetProgress(std::clamp(to, 0.0f, 1.0f));
    }
    UpdateRewardIcon();
}

void VenueProgressBarSmall::OnFameDataAdded(const std::optional<std::string>& propertyName) {
    const LastVisited visited = FindLastVisited();
    if (!visited.chapter) {
        return;
    }
    // The save announces an added resource record by the name of its list's union.
    if (propertyName && !IsAddedRecordNamed(*propertyName, {"ChapterFameData", "IChapterResourceData"})) {
        return;
    }
    // A newly added record has no listener yet, so the subscription is renewed before the refresh;
    // later quantity changes then arrive through it.
    SubscribeToFame();
    OnFameDataPropertyChanged(std::nullopt);
}

void VenueProgressBarSmall::OnFameDataPropertyChanged(const std::optional<std::string>& propertyName) {
    const LastVisited visited = FindLastVisited();
    if (!visited.chapter) {
        return;
    }
    // While a fame record exists, only its quantity matters here. An empty name, as passed by
    // OnFameDataAdded, refreshes regardless.
    if (propertyName && FameRecord(visited) && *propertyName != "Quantity") {
        return;
    }
    const int count = std::max(FameCount(visited), 0);
    // Dividing the count by itself gives a full bar when no further rank asks for fame: 80 of 80
    // is 1. If the next rank needs 200, the same 80 fills 0.4. A count of 0 may leave 0 here,
    // which the check below keeps out of the division.
    int denominator = count;
    if (const Ref<IRankSaveData> current = visited.data ? visited.data->CurrentRank() : nullptr) {
        const int next = LastFameRequirement(NextRank(visited.chapter, current->RankNumber()));
        if (next > 0) {
            denominator = next;
        }
    }
    if (denominator >= 1 && _fameBar) {
        _fameBar->AnimateProgress(_previousFame / static_cast<float>(denominator),
                                  std::clamp(static_cast<float>(count) / static_cast<float>(denominator), 0.0f, 1.0f));
    }
    // An active bar counts the text up from the old figure, while an inactive one gets the final
    // figure directly. The previous fame is moved on in both branches, but only after the
    // animations have been given the old value.
    if (_fameBar && _fameBar->GetObject()->IsActiveSelf()) {
        if (_fameText) {
            _fameText->SetText(AmountText::Figure(static_cast<int>(_previousFame)));
        }
        _fameBar->AnimateText(static_cast<int>(_previousFame), count);
        _previousFame = static_cast<float>(count);
    } else {
        _previousFame = static_cast<float>(count);
        if (_fameText) {
            _fameText->SetText(AmountText::Figure(count));
        }
    }
    // The new figure can change the text's width, so the parent is laid out again.
    if (_fameText && _fameText->GetObject()->Parent()) {
        Layout::Rebuild(_fameText->GetObject()->Parent());
    }
}

void VenueProgressBarSmall::UpdateRewardIcon() {
    const LastVisited visited = FindLastVisited();
    const Ref<ChapterSaveData> data = visited.data.As<ChapterSaveData>();
    if (!visited.chapter || !data) {
        return;
    }
    std::string key;
    // The first unclaimed rank in the save's own order decides the icon; the key stays empty when
    // all are claimed.
    for (const Ref<RankSaveData>& rank : data->Ranks()) {
        if (!rank->IsClaimed()) {
            key = rank->Key();
            break;
        }
    }
    // This runs on every rank refresh, so an unchanged key returns here and keeps the icon already
    // loaded.
    if (key == _firstClaimableRank) {
        return;
    }
    _firstClaimableRank = key;
    if (_rewardParent) {
        // Hidden before the lookup: if no rank is left to claim or no icon can be found, it simply
        // stays hidden. AddIcon shows it again once an icon is in place.
        _rewardParent->SetActive(false);
    }
    const Ref<RankCatalog> ranks = RanksOf(visited.chapter);
    Ref<RankDefinition> rank;
    if (key.empty() || !ranks || !ranks->TryGetRank(key, rank)) {
        return;
    }
    // The old icon goes before the new one is requested, since AddIcon overwrites the handle to
    // it.
    CleanupRewardIcon();
    AddIcon(rank->Config());
}

void VenueProgressBarSmall::CleanupRewardIcon() {
    if (_addedIcon) {
        Destroy(_addedIcon);
        _addedIcon = nullptr;
    }
}

// Shows only the first of the rank's rewards. The caller does not await the task, so the rest of
// the refresh does not wait for the asset.
Task<> VenueProgressBarSmall::AddIcon(Ref<IRankConfig> rank) {
    const RewardList rewards = rank ? rank->Rewards() : RewardList();
    const Ref<IRewardDefinition> reward = rewards.empty() ? nullptr : rewards.front();
    const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
    const AssetReference icon = config ? RewardIconOf(config->Content()) : AssetReference();
    if (!icon.IsSet() || !_rewardParent) {
        co_return;
    }
    const AssetOperationOf<SceneObject> operation = icon.InstantiateAsync({.parent = _rewardParent});
    // Registered on the operation before the wait, because the code after it may destroy the
    // instance straight away.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> instance = co_await operation;
    // This object may have been destroyed during the wait. The instance is then discarded before
    // any member is touched.
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    if (!instance) {
        co_return;
    }
    instance->GetTransform()->SetLocalScale(Vec3(RewardIconScale));
    _addedIcon = instance;
    _rewardParent->SetActive(true);
}

// Plays a gain on top of the fame shown last, without reading the save. With 50 shown, a reward of
// 30 and 200 needed, the text runs from 50 to 80 and the bar from 0.25 to 0.4. It needs a current
// rank to find the next requirement.
void VenueProgressBarSmall::AnimateFameReward(float fameReward) {
    const LastVisited visited = FindLastVisited();
    const Ref<IRankSaveData> current = visited.chapter && visited.data ? visited.data->CurrentRank() : nullptr;
    if (!current) {
        return;
    }
    const float previous = _previousFame;
    if (_fameText) {
        _fameText->SetText(AmountText::Figure(static_cast<int>(previous)));
    }
    const int denominator = LastFameRequirement(NextRank(visited.chapter, current->RankNumber()));
    // Returns before the previous fame is advanced, so with no further requirement the gain is
    // left for the next fame refresh to animate.
    if (denominator < 1) {
        return;
    }
    // Advancing the figure here means that a refresh which finds the same total afterwards starts
    // and ends at that total and does not play the gain again.
    _previousFame += fameReward;
    const float target = std::clamp((previous + fameReward) / static_cast<float>(denominator), 0.0f, 1.0f);
    if (_fameBar) {
        _fameBar->AnimateText(static_cast<int>(previous), static_cast<int>(previous + fameReward));
        _fameBar->AnimateProgress(previous / static_cast<float>(denominator), target);
    }
    if (_fameProgressBar) {
        _fameProgressBar->SetProgress(target);
    }
}

} // namespace Quill::FW2
