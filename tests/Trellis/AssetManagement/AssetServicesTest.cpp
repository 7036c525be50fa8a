/*
 * Starts a kernel with one subsystem or service and checks what it decides. The asset manager
 * picks a resolution from weighted proposals and stores it in the settings, where a later start
 * finds it; resolution evaluators are the way the tests read the outcome. The late binding
 * controller keeps a list of sprite atlases that were asked for and not yet supplied.
 */
#include "Engine/IO/Settings.h"
#include "Engine/Reflection/Serialization.h"
#include "Trellis/AssetManagement/AssetManager.h"
#include "Trellis/AssetManagement/SpriteAtlasLateBindRequestService.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Trellis {

namespace {

// Gives the evaluator a resolution as its field and asks whether it holds, which tells whether
// that is the resolution in force.
bool ResolutionEvaluatorReads(int resolution) {
    AssetResolutionEvaluator evaluator;
    ReadFields(Json::MakeObject({{"value", resolution}}), evaluator);
    return evaluator.Evaluate();
}

class AssetServicesTest : public Testing::KernelTest {
protected:
    /// Each proposal is a resolution and its weight.
    void StartManager(const std::vector<std::pair<int, int>>& proposals) {
        Json configs = Json::MakeArray();
        for (const auto& [resolution, weight] : proposals) {
            // "AnyEvaluator" holds on every device used here, so the weight alone decides between
            // the proposals.
            const Json evaluator = Json::MakeObject({{"$type", "AnyEvaluator"}, {"weight", weight}});
            configs.Add(Json::MakeObject({{"resolution", resolution}, {"evaluator", evaluator}}));
        }
        BootKernel({.subsystems = {R"({"AssetManager": {"assetResolutions": )" + configs.Dump() + "}}"}});
    }

    Ref<SpriteAtlasLateBindRequestController> StartLateBinding(const std::string& mode) {
        BootKernel({.services = {R"({"SpriteAtlasLateBindRequestService": {"mode": ")" + mode + "\"}}"}});
        // The controller is fetched after the kernel has booted, since the service sets its mode
        // during the boot.
        return SpriteAtlasLateBindRequestController::Instance();
    }
};

TEST_F(AssetServicesTest, FirstHeaviestResolutionIsChosenOnceAndKept) {
    // Without a manager, 2160 is the resolution in force.
    EXPECT_TRUE(ResolutionEvaluatorReads(2160));
    // 720 and 1080 share the highest weight, 2, and the earlier one is chosen.
    StartManager({{480, 1}, {720, 2}, {1080, 2}});
    EXPECT_TRUE(ResolutionEvaluatorReads(720));

    Restart();
    // 1080 is now the sole proposal, yet 720 comes back, because the stored choice outlasts the
    // restart.
    StartManager({{1080, 5}});
    const Handle<AssetManager> manager = AssetManager::Instance();
    EXPECT_EQ(manager->GetAssetResolution(), &AssetResolution::HD720p);

    std::vector<int> changes;
    manager->OnAssetResolutionChangedAsObservable().Subscribe(this,
                                                              [&](int resolution) { changes.push_back(resolution); });
    // Setting the resolution already in force announces nothing, so the list holds 320 alone.
    manager->SetResolution(720, false);
    manager->SetResolution(AssetResolution::SD320p, false);
    EXPECT_THAT(changes, testing::ElementsAre(320));
}

TEST_F(AssetServicesTest, WithoutASuitableResolutionEvaluatorsReadTheFinest) {
    // A weight of 0 does not make a proposal eligible. The settings then hold -1, and evaluators
    // fall back to 2160.
    StartManager({{480, 0}});
    EXPECT_EQ(Global<Settings>().GetInt(AssetManager::ASSET_RESOLUTION_KEY), -1);
    EXPECT_TRUE(ResolutionEvaluatorReads(2160));

    AssetResolution found;
    EXPECT_FALSE(AssetResolution::TryGetFromResolution(-1, found));
    // A failed search overwrites `found` with `Invalid`, so the caller is not left with an old
    // value.
    EXPECT_EQ(found, AssetResolution::Invalid);
    EXPECT_EQ(AssetResolution::FromSuffix(""), &AssetResolution::Universal);
}

TEST_F(AssetServicesTest, AtlasRequestIsPendingUntilItIsSupplied) {
    const auto controller = StartLateBinding("Enabled");
    std::string heard;
    controller->OnSpriteAtlasRequestedAsObservable().Subscribe(this,
                                                               [&](const std::string& tag) { heard += tag + "? "; });
    controller->OnSpriteAtlasFulfilledAsObservable().Subscribe(this,
                                                               [&](const auto& info) { heard += info.tag + "! "; });
    const Ref<SpriteAtlas> atlas = New<SpriteAtlas>();

    // Asking for an atlas that is not there raises the request.
    Global<SpriteAtlases>().Require("jars");
    Global<SpriteAtlases>().Register(atlas);
    // Nobody asked for "herbs", so this is not announced. Neither it nor the registration above
    // takes "jars" off the list; supplying that very tag does.
    controller->FulfillSpriteAtlasRequest("herbs", atlas);
    EXPECT_THAT(controller->GetAllUnfulfilledRequests(), testing::ElementsAre("jars"));
    controller->FulfillSpriteAtlasRequest("jars", atlas);

    EXPECT_EQ(heard, "jars? jars! ");
    EXPECT_THAT(controller->GetAllUnfulfilledRequests(), testing::IsEmpty());
}

TEST_F(AssetServicesTest, DisabledLateBindingAtMostWarns) {
    const auto controller = StartLateBinding("DisabledWarning");
    Global<SpriteAtlases>().Require("jars");
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("(jars) was requested.")));
    // The request is reported once and then forgotten, so it does not stay pending.
    EXPECT_THAT(controller->GetAllUnfulfilledRequests(), testing::IsEmpty());
}

} // namespace

} // namespace Quill::Trellis
