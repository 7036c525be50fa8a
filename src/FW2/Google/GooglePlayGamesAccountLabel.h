#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class GooglePlayGamesManager;

/// Says who is signed in to the platform, by name, or that nobody is; it follows each sign-in answer. With no platform
/// at all it says nothing and hides its object. Each refresh tells whether a player is signed in, so that a screen
/// offers its sign-in only to a player who is not.
class GooglePlayGamesAccountLabel final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GooglePlayGamesAccountLabel>& type);

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnStatusChanged(const Handle<GooglePlayGamesManager>& manager);

    Handle<Text> _text;
    /// Takes the account's name as "{account}".
    LocalizedString _signedIn{"platform.signed_in"};
    LocalizedString _signedOut{"platform.signed_out"};
    Event<> _onSignedIn;
    Event<> _onSignedOut;
    Subscriptions _subscriptions;
};

} // namespace Quill::FW2
