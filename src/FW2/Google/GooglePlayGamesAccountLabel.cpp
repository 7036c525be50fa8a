/*
 * Writes the account's name or the signed-out text to a label and raises the matching event.
 * Enabling, regained focus and the manager's status event all lead to `Refresh`, which reads the
 * state anew each time and keeps nothing between calls.
 */
#include "FW2/Google/GooglePlayGamesAccountLabel.h"

#include "Engine/UI/Text/Text.h"
#include "FW2/Google/GooglePlayGamesManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(GooglePlayGamesAccountLabel, BaseBehaviour);

void GooglePlayGamesAccountLabel::Describe(TypeBuilder<GooglePlayGamesAccountLabel>& type) {
    type.Field<&GooglePlayGamesAccountLabel::_text>("text")
        .Field<&GooglePlayGamesAccountLabel::_signedIn>("signedIn")
        .Field<&GooglePlayGamesAccountLabel::_signedOut>("signedOut")
        .Field<&GooglePlayGamesAccountLabel::_onSignedIn>("onSignedIn")
        .Field<&GooglePlayGamesAccountLabel::_onSignedOut>("onSignedOut")
        .Method<&GooglePlayGamesAccountLabel::Refresh>("Refresh");
}

void GooglePlayGamesAccountLabel::OnEnable() {
    if (const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance()) {
        _subscriptions +=
            manager->OnStatusChangedAsObservable().Subscribe(this, &GooglePlayGamesAccountLabel::OnStatusChanged);
    }
    // A sign-in from before the label was enabled sends no further event, so the present state is
    // read at once.
    Refresh();
}

void GooglePlayGamesAccountLabel::OnDisable() {
    // Undoes `OnEnable`; otherwise each new enabling would add one more subscription.
    _subscriptions.Clear();
}

// The player may have switched accounts in the platform's own screens meanwhile.
void GooglePlayGamesAccountLabel::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Refresh();
    }
}

void GooglePlayGamesAccountLabel::OnStatusChanged(const Handle<GooglePlayGamesManager>& /*manager*/) {
    Refresh();
}

void GooglePlayGamesAccountLabel::Refresh() {
    const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance();
    // Returns ahead of the events too, so a component without a text tells nobody of the sign-in
    // state.
    if (!_text) {
        return;
    }
    if (!manager) {
        // With no manager the text is emptied and neither event is raised, since the state is
        // unknown.
        _text->SetText({});
        return;
    }
    // A signed-in manager that gives no user is treated as signed out.
    const Ref<PlatformLocalUser> user = manager->IsAuthenticated() ? manager->User() : nullptr;
    _text->SetText(user ? _signedIn.GetLocalizedString({{"account", user->UserName()}})
                        : _signedOut.GetLocalizedString());
    (user ? _onSignedIn : _onSignedOut).Raise();
}

} // namespace Quill::FW2
