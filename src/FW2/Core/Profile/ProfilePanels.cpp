/*
 * Connects the profile panels to streams of the player's name, level and experience, and writes
 * each value received to a label or the progress bar. `SetObservables` fills the subscription set
 * shared through `ProfilePanel`, and hiding or dismissing a panel empties it. A panel shown again
 * therefore stays still until `SetObservables` is called once more.
 */
#include "FW2/Core/Profile/ProfilePanels.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Profile/ProfileItemIcons.h"
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"
#include "FW2/Core/Widgets/ProgressGroup.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProfilePanel, UIView);
QUILL_REGISTER(ProfileNameEditPanel, ProfilePanel);
QUILL_REGISTER(ProfileLevelDetailsPanel, ProfilePanel);

void ProfilePanel::Describe(TypeBuilder<ProfilePanel>& /*type*/) {}

void ProfilePanel::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                             const UIOptions& options) {
    // Dropped before the base class runs, so a value arriving during its dismissal no longer
    // reaches the widgets.
    DisposeListeners();
    UIView::OnDismiss(sender, completion, options);
}

void ProfilePanel::OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    DisposeListeners();
    UIView::OnHide(sender, completion, options);
}

void ProfileNameEditPanel::Describe(TypeBuilder<ProfileNameEditPanel>& type) {
    type.Field<&ProfileNameEditPanel::_nameLabel>("nameLabel");
}

void ProfileNameEditPanel::SetObservables(const Observable<std::string>& onNameChanged) {
    // Without this, a second call would leave the earlier stream writing to the same label.
    DisposeListeners();
    _subscriptions += onNameChanged.Subscribe(this, [this](const std::string& name) {
        // A name that arrives while the label is unset is dropped, not kept for later.
        if (_nameLabel) {
            // The label holds the name alone, so it shows it as typed, tags and all.
            _nameLabel->SetRichText(false);
            _nameLabel->SetText(name);
        }
    });
}

void ProfileLevelDetailsPanel::Describe(TypeBuilder<ProfileLevelDetailsPanel>& type) {
    type.Field<&ProfileLevelDetailsPanel::_levelProgressBar>("levelProgressBar")
        .Field<&ProfileLevelDetailsPanel::_currentLevel>("currentLevel");
}

void ProfileLevelDetailsPanel::SetObservables(const Observable<int>& onLevelUp,
                                              const Observable<int>& onCurrentXPChanged,
                                              const Observable<int>& onRequiredXPChanged) {
    DisposeListeners();
    _subscriptions += onLevelUp.Subscribe(this, [this](int level) {
        if (_currentLevel) {
            _currentLevel->SetText(std::to_string(level));
        }
    });
    // Subscribed ahead of the current value, against the parameter order, so a stream that
    // delivers on subscribing would set the bar's maximum first.
    _subscriptions += onRequiredXPChanged.Subscribe(this, [this](int required) {
        if (_levelProgressBar) {
            _levelProgressBar->SetMaxValue(required);
        }
    });
    _subscriptions += onCurrentXPChanged.Subscribe(this, [this](int current) {
        if (_levelProgressBar) {
            // The current experience goes in as the bar's minimum: 30 of 100 becomes
            // `SetMinValue(30)` and `SetMaxValue(100)`.
            _levelProgressBar->SetMinValue(current);
        }
    });
}

} // namespace Quill::FW2
