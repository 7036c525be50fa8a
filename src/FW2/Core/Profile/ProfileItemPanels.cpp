/*
 * Shows the equipped avatar, badge and title on the profile, each panel fed by a stream of save
 * records handed to SetObservables. Only the record's key is used here: the panel looks the
 * definition up in the game's content and takes the picture or name from its config. Pictures load
 * asynchronously, so the two picture panels must cope with a newer item or their own destruction
 * during the wait, while the title is set at once.
 */
#include "FW2/Core/Profile/ProfileItemPanels.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Profile/ProfileItemIcons.h"
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProfileAvatarEditPanel, ProfilePanel);
QUILL_REGISTER(ProfileBadgeEditPanel, ProfilePanel);
QUILL_REGISTER(ProfileTitleEditPanel, ProfilePanel);

namespace {

// Null when the running game's config can't be had; the callers then treat the item as one without
// a definition.
Ref<GameContentConfig> Content() {
    Ref<IGameConfig> config;
    if (!GameSessionUtility::GetAndInitialize(config) || !config) {
        return nullptr;
    }
    return config->Content();
}

} // namespace

void ProfileAvatarEditPanel::Describe(TypeBuilder<ProfileAvatarEditPanel>& type) {
    type.Field<&ProfileAvatarEditPanel::_avatarIconParent>("avatarIconParent")
        .Field<&ProfileAvatarEditPanel::_notif>("notif");
}

void ProfileAvatarEditPanel::SetObservables(const Observable<Ref<IPlayerAvatarData>>& onAvatarChanged) {
    DisposeListeners();
    // The task is not awaited, so a new avatar neither waits for the load before it nor cancels
    // it.
    _subscriptions += onAvatarChanged.Subscribe(
        this, [this](const Ref<IPlayerAvatarData>& avatar) { static_cast<void>(LoadSelectedAvatar(avatar)); });
}

Task<> ProfileAvatarEditPanel::LoadSelectedAvatar(Ref<IPlayerAvatarData> avatar) {
    if (!avatar) {
        co_return;
    }
    Log::Info("LoadSelectedAvatar avatar Key: " + avatar->Key());
    if (_avatarIcon) {
        // The member is emptied along with the destruction, so the check after the wait can't
        // destroy the same picture again.
        Destroy(std::exchange(_avatarIcon, {}));
    }
    const Ref<GameContentConfig> content = Content();
    Ref<PlayerAvatarDefinition> definition;
    AssetReference icon;
    if (!content || !content->Avatars()->TryGetDefinition(avatar->Key(), definition) || !definition->Config() ||
        !ProfileItemIcons::TryGetIcon(*definition->Config(), icon)) {
        co_return;
    }
    const Handle<SceneObject> spawned = co_await ProfileItemIcons::Instantiate(icon, _avatarIconParent);
    if (!spawned) {
        co_return;
    }
    // The panel can be destroyed during the wait; the picture then has no panel to remove it later
    // and goes at once.
    if (!IsAlive()) {
        Destroy(spawned);
        co_return;
    }
    // Of two loads in flight the later one shows.
    if (_avatarIcon) {
        Destroy(_avatarIcon);
    }
    _avatarIcon = spawned;
}

void ProfileBadgeEditPanel::Describe(TypeBuilder<ProfileBadgeEditPanel>& type) {
    type.Field<&ProfileBadgeEditPanel::_badgeIconParent>("badgeIconParent")
        .Field<&ProfileBadgeEditPanel::_notif>("notif");
}

void ProfileBadgeEditPanel::SetObservables(const Observable<Ref<IPlayerBadgeData>>& onBadgeChanged) {
    DisposeListeners();
    _subscriptions += onBadgeChanged.Subscribe(
        this, [this](const Ref<IPlayerBadgeData>& badge) { static_cast<void>(LoadSelectedBadge(badge)); });
}

// Works as LoadSelectedAvatar does, except that it takes the picture from the default skin only: a
// badge with skins but no default one leaves the panel empty.
Task<> ProfileBadgeEditPanel::LoadSelectedBadge(Ref<IPlayerBadgeData> badge) {
    if (!badge) {
        co_return;
    }
    if (_badgeIcon) {
        Destroy(std::exchange(_badgeIcon, {}));
    }
    const Ref<GameContentConfig> content = Content();
    Ref<PlayerBadgeDefinition> definition;
    AssetReference icon;
    if (!content || !content->Badges()->TryGetDefinition(badge->Key(), definition) || !definition->Config() ||
        !ProfileItemIcons::TryGetDefaultSkinIcon(*definition->Config(), icon)) {
        co_return;
    }
    const Handle<SceneObject> spawned = co_await ProfileItemIcons::Instantiate(icon, _badgeIconParent);
    if (!spawned) {
        co_return;
    }
    if (!IsAlive()) {
        Destroy(spawned);
        co_return;
    }
    // Set at this point only if another load finished during this wait; its picture gives way, so
    // that one remains.
    if (_badgeIcon) {
        Destroy(_badgeIcon);
    }
    _badgeIcon = spawned;
}

void ProfileTitleEditPanel::Describe(TypeBuilder<ProfileTitleEditPanel>& type) {
    type.Field<&ProfileTitleEditPanel::_titleText>("titleText").Field<&ProfileTitleEditPanel::_notif>("notif");
}

void ProfileTitleEditPanel::SetObservables(const Observable<Ref<IPlayerTitleData>>& onTitleChanged) {
    DisposeListeners();
    _subscriptions += onTitleChanged.Subscribe(this, &ProfileTitleEditPanel::ShowTitle);
}

// Any missing link leaves the title shown before in place, unlike the picture panels, which clear
// the old picture first.
void ProfileTitleEditPanel::ShowTitle(const Ref<IPlayerTitleData>& title) {
    const Ref<GameContentConfig> content = Content();
    Ref<PlayerTitleDefinition> definition;
    if (!title || !_titleText || !content || !content->Titles()->TryGetDefinition(title->Key(), definition) ||
        !definition->Config()) {
        return;
    }
    _titleText->SetStringReference(definition->Config()->FullName());
}

} // namespace Quill::FW2
