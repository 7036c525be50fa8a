#include "Platform/StandIns.h"

#include "Engine/Core/Global.h"
#include "Platform/LocalAdMediationSdk.h"
#include "Platform/LocalStoreBilling.h"
#include "Platform/LocalUrlOpener.h"
#include "Platform/LocalWebClient.h"

namespace Quill::Platform {

using namespace Engine;

namespace {

template <class Port, class StandIn>
void InstallStandIn() {
    if (!FindPort<Port>()) {
        ProvidePort<Port>(New<StandIn>());
    }
}

} // namespace

void InstallStandIns() {
    InstallStandIn<IWebClient, LocalWebClient>();
    InstallStandIn<IUrlOpener, LocalUrlOpener>();
    InstallStandIn<IAdMediationSdk, LocalAdMediationSdk>();
    InstallStandIn<IStoreBilling, LocalStoreBilling>();
}

} // namespace Quill::Platform
