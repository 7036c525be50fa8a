#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/Profile/ProfilePanels.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::Engine {
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The portrait of the equipped avatar.
class ProfileAvatarEditPanel final : public ProfilePanel {
public:
    static void Describe(TypeBuilder<ProfileAvatarEditPanel>& type);

    void SetObservables(const Observable<Ref<IPlayerAvatarData>>& onAvatarChanged);
    /// Nothing for no avatar; one that the catalog lacks, or without a picture, leaves the panel empty.
    Task<> LoadSelectedAvatar(Ref<IPlayerAvatarData> avatar);
    const Handle<SceneObject>& AvatarIcon() const { return _avatarIcon; }

private:
    Handle<SceneObject> _avatarIconParent;
    Handle<SceneObject> _notif;
    Handle<SceneObject> _avatarIcon;
};

/// The picture of the equipped badge.
class ProfileBadgeEditPanel final : public ProfilePanel {
public:
    static void Describe(TypeBuilder<ProfileBadgeEditPanel>& type);

    void SetObservables(const Observable<Ref<IPlayerBadgeData>>& onBadgeChanged);
    Task<> LoadSelectedBadge(Ref<IPlayerBadgeData> badge);
    const Handle<SceneObject>& BadgeIcon() const { return _badgeIcon; }

private:
    Handle<SceneObject> _badgeIconParent;
    Handle<SceneObject> _badgeIcon;
    Handle<SceneObject> _notif;
};

/// The full name of the equipped title.
class ProfileTitleEditPanel final : public ProfilePanel {
public:
    static void Describe(TypeBuilder<ProfileTitleEditPanel>& type);

    void SetObservables(const Observable<Ref<IPlayerTitleData>>& onTitleChanged);

private:
    void ShowTitle(const Ref<IPlayerTitleData>& title);

    Handle<LocalizedText> _titleText;
    Handle<SceneObject> _notif;
};

} // namespace Quill::FW2
