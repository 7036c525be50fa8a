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

    /// The object whose path ends so, or empty.
    Handle<SceneObject> TryFind(const std::string& path) {
        try {
            return Find(path);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
};

} // namespace Quill::FW2
