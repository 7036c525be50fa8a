/*
 * Keeps the running ad module's saved consent and do-not-sell answers in step with the mediation
 * SDK, and passes a mute flag on to that SDK. The saver listens for the SDK's initialization only
 * while it is enabled. That notification first hands the saved choices back and then copies the
 * SDK's state into the save; the copy can also be started through its registered method name.
 */
#include "FW2/Ads/Max/ApplovinMaxConsent.h"

#include "Engine/Core/Global.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Ads/AdModules.h"
#include "FW2/Ads/Max/ApplovinMaxAdNetwork.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(ApplovinMaxConsentChoicesSaver, BaseBehaviour);
QUILL_REGISTER(ApplovinMaxAudioToggle, BaseBehaviour);

void ApplovinMaxConsentChoicesSaver::Describe(TypeBuilder<ApplovinMaxConsentChoicesSaver>& type) {
    type.Method<&ApplovinMaxConsentChoicesSaver::SaveConsentChoices>("SaveConsentChoices");
}

void ApplovinMaxConsentChoicesSaver::OnEnable() {
    GetPort<IAdMediationSdk>().OnInitialized().Resubscribe(this, &ApplovinMaxConsentChoicesSaver::OnMaxSdkInitialized);
}

void ApplovinMaxConsentChoicesSaver::OnDisable() {
    GetPort<IAdMediationSdk>().OnInitialized().Unsubscribe(this, &ApplovinMaxConsentChoicesSaver::OnMaxSdkInitialized);
}

void ApplovinMaxConsentChoicesSaver::OnMaxSdkInitialized(const AdSdkConfiguration& /*configuration*/) {
    const auto [gameConfig, adModule] = RunningAdModule::Get();
    if (!adModule) {
        return;
    }
    // Whichever of the two hears the service first, the saved choices go back to it before it is read.
    ApplovinMaxAdNetwork::RestoreConsentChoices();
    SaveConsentChoices();
}

void ApplovinMaxConsentChoicesSaver::SaveConsentChoices() {
    // Reachable by name as well as from the notification, so it repeats the checks that the
    // notification path has already passed.
    if (!IsActiveAndEnabled()) {
        return;
    }
    const auto [gameConfig, adModule] = RunningAdModule::Get();
    if (!adModule) {
        return;
    }
    const IAdMediationSdk& sdk = GetPort<IAdMediationSdk>();
    if (!sdk.IsInitialized()) {
        return;
    }
    // Three states are kept apart: an SDK without an answer gives nullopt, while a recorded
    // refusal gives false. Reading HasUserConsent alone would merge the two.
    adModule->SetHasUserConsent(sdk.IsUserConsentSet() ? std::optional(sdk.HasUserConsent()) : std::nullopt);
    adModule->SetDoNotSell(sdk.IsDoNotSellSet() ? std::optional(sdk.IsDoNotSell()) : std::nullopt);
}

void ApplovinMaxAudioToggle::Describe(TypeBuilder<ApplovinMaxAudioToggle>& type) {
    type.Method<&ApplovinMaxAudioToggle::MuteAudio>("MuteAudio");
}

void ApplovinMaxAudioToggle::MuteAudio(bool mute) {
    GetPort<IAdMediationSdk>().SetMuted(mute);
}

} // namespace Quill::FW2
