#pragma once

#include "Engine/Net/IAdMediationSdk.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Copies the consent that the advertising service holds into the player's save, so that it travels with the save.
///
/// When the service starts it first takes back the consent saved before, so that a service that starts without
/// any does not clear what the player chose.
class ApplovinMaxConsentChoicesSaver final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ApplovinMaxConsentChoicesSaver>& type);

    /// Does nothing while disabled or before the service has started. A choice the service lacks clears the saved one.
    void SaveConsentChoices();
    void OnMaxSdkInitialized(const AdSdkConfiguration& configuration);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the sound of advertisements follow a setting of the game.
class ApplovinMaxAudioToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ApplovinMaxAudioToggle>& type);

    void MuteAudio(bool mute);
};

} // namespace Quill::FW2
