#pragma once

#include "Engine/Core/Global.h"
#include "FW2/Ads/AdMediationService.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalAdMediationSdk.h"

namespace Quill::FW2 {

/// The game booted with its advertisements, which the local ad service answers.
class AdFixture : public Testing::GameTest {
protected:
    void SetUp() override { BootGame(); }

    static Platform::LocalAdMediationSdk& Sdk() {
        return *FindPort<IAdMediationSdk>().Cast<Platform::LocalAdMediationSdk>();
    }

    static Handle<AdMediationService> Service() { return AdMediationService::Instance(); }
};

} // namespace Quill::FW2
