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
