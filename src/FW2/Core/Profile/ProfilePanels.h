#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <string>

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class LevelProgressGroup;

/// Base of the profile tab's panels: each follows some of the profile's streams from `SetObservables` until it is
/// hidden or dismissed. A second `SetObservables` replaces the first.
class ProfilePanel : public UIView {
public:
    static void Describe(TypeBuilder<ProfilePanel>& type);

    void DisposeListeners() { _subscriptions.Clear(); }

    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

protected:
    Subscriptions _subscriptions;
};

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

/// The player's nickname.
class ProfileNameEditPanel final : public ProfilePanel {
public:
    static void Describe(TypeBuilder<ProfileNameEditPanel>& type);

    void SetObservables(const Observable<std::string>& onNameChanged);

private:
    Handle<Text> _nameLabel;
};

/// The player's level, and the experience towards the next one as a bar of current over required.
class ProfileLevelDetailsPanel final : public ProfilePanel {
public:
    static void Describe(TypeBuilder<ProfileLevelDetailsPanel>& type);

    void SetObservables(const Observable<int>& onLevelUp, const Observable<int>& onCurrentXPChanged,
                        const Observable<int>& onRequiredXPChanged);

private:
    Handle<LevelProgressGroup> _levelProgressBar;
    Handle<Text> _currentLevel;
};

} // namespace Quill::FW2
