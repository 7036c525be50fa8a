/*
 * Decides, as an object awakes, whether it stays: build switches destroy it according to the
 * build's facts, and connection switches deactivate it according to the registered verifier. Each
 * test runs in OnAwake alone, so a later change of connection does not bring an object back.
 */
#include "FW2/Core/Widgets/Switches/BuildSwitches.h"

#include "Engine/Core/Global.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

namespace Quill::FW2 {

QUILL_REGISTER(BuildSwitch, BaseBehaviour);
QUILL_REGISTER(DestroyIfAppleArcade, BuildSwitch);
QUILL_REGISTER(DestroyIfNotAndroid, BuildSwitch);
QUILL_REGISTER(DestroyIfNotApple, BuildSwitch);
QUILL_REGISTER(DestroyIfNotAppleArcade, BuildSwitch);
QUILL_REGISTER(DestroyIfNotGooglePlay, BuildSwitch);
QUILL_REGISTER(DestroyIfNotUsingAds, BuildSwitch);
QUILL_REGISTER(DestroyIfNotUsingPurchasing, BuildSwitch);
QUILL_REGISTER(DontDestroyOnAllowedMigration, BuildSwitch);
QUILL_REGISTER(DontDestroyOnDevelopment, BuildSwitch);
QUILL_REGISTER(DisableIfOffline, BaseBehaviour);
QUILL_REGISTER(DisableIfOnline, BaseBehaviour);

namespace {

/// Unknown counts as neither online nor offline: both switches hide their objects.
enum class Connection { Unknown, Online, Offline };

// The verifier must be registered before the objects that ask awake, or they get Unknown.
Connection CurrentConnection() {
    Handle<ReachabilityVerifier> verifier;
    if (!ReachabilityVerifier::TryGetRegisteredInstance(verifier)) {
        return Connection::Unknown;
    }
    return verifier->IsOnline() ? Connection::Online : Connection::Offline;
}

} // namespace

void BuildSwitch::OnAwake() {
    // The derived switch supplies only the test; the removal is shared here, so a new switch needs
    // just IsKept and its registration.
    if (!IsKept(Global<BuildInfo>())) {
        Destroy(GetObject());
    }
}

void DisableIfOffline::OnAwake() {
    if (CurrentConnection() != Connection::Online) {
        GetObject()->SetActive(false);
    }
}

void DisableIfOnline::OnAwake() {
    if (CurrentConnection() != Connection::Offline) {
        GetObject()->SetActive(false);
    }
}

} // namespace Quill::FW2
