/*
 * These tests boot a kernel whose only configured subsystem is the verifier, answer its web
 * requests from a local client and step the simulated time. They read the outcome from three
 * places: the verifier's status, the requests the client recorded, and the status changes gathered
 * in `reports`. Tests that need another platform or answer set it before calling `Start`, since
 * the first check is over by the time `Start` returns. The last test calls the page rules directly
 * on a verifier that was never booted.
 */
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

#include "Engine/Core/SystemInfo.h"
#include "Platform/LocalWebClient.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Trellis {

namespace {

using enum ReachabilityStatus;
using Method = ReachabilityDetectionMethod;

class ReachabilityVerifierTest : public Testing::KernelTest {
protected:
    void Start(const std::string& fields = "{}") {
        // The client has to be provided before the boot, so that the verifier's first check
        // already goes to it.
        ProvidePort<IWebClient>(web);
        BootKernel({.subsystems = {R"({"ReachabilityVerifier": )" + fields + "}"}});
        verifier = ReachabilityVerifier::Instance();
        // Half a second lets the first check finish before the subscription, so `reports` holds
        // only the changes that come after it.
        StepSeconds(0.5f);
        verifier->StatusReported().Subscribe(
            this, [this](ReachabilityStatus, ReachabilityStatus now) { reports.push_back(now); });
    }

    Ref<Platform::LocalWebClient> web = New<Platform::LocalWebClient>();
    Handle<ReachabilityVerifier> verifier;
    std::vector<ReachabilityStatus> reports;
};

TEST_F(ReachabilityVerifierTest, ChecksAgainOnlyWhenTheNetworkChanges) {
    Start();
    StepSeconds(10.0f);
    EXPECT_TRUE(verifier->IsOnline());
    EXPECT_EQ(web->Requests().size(), 1u);

    // A change of network starts the second check, which gives the first two reports; losing the
    // network gives the third, `Offline`.
    web->SetReachability(NetworkReachability::Carrier);
    StepSeconds(5.0f);
    web->SetOnline(false);
    ASSERT_TRUE(StepUntil([this] { return !verifier->IsOnline(); }));
    StepSeconds(2.0f);
    EXPECT_THAT(reports, testing::ElementsAre(PendingVerification, NetVerified, Offline));
    // `StepUntil` stops as the verifier goes offline, so the two seconds stepped afterwards are
    // the whole offline time, give or take a few frames.
    EXPECT_NEAR(verifier->GetTimeWithoutInternetConnection(), 2.0f, 0.05f);

    verifier->StopMonitoringNetActivity();
    web->SetOnline(true);
    StepSeconds(5.0f);
    // Once monitoring has stopped, the network's return goes unnoticed and the last status stays.
    EXPECT_EQ(verifier->Status(), Offline);
}

TEST_F(ReachabilityVerifierTest, PortalAndFailureAreRetriedAfterTheirDelays) {
    web->Answer("", {.status = 200, .body = "Please log in"});
    Start();
    EXPECT_EQ(verifier->Status(), Mismatch);

    web->Answer("", {.status = 503});
    // With the half second of `Start`, 6.5 seconds have passed without a retry; one second more
    // brings it, so the delay after a mismatch ends between 6.5 and 7.5 seconds.
    StepSeconds(6.0f);
    EXPECT_EQ(web->Requests().size(), 1u);
    StepSeconds(1.0f);
    EXPECT_EQ(verifier->LastError(), "503");
    StepSeconds(14.0f);
    // There is no second `PendingVerification`, so the delay after an error outlasts these 14
    // seconds.
    EXPECT_THAT(reports, testing::ElementsAre(PendingVerification, Error));

    web->Answer("", {.status = 204});
    verifier->ForceReverification();
    Step(5);
    EXPECT_TRUE(verifier->IsOnline());
}

TEST_F(ReachabilityVerifierTest, ForcedCheckIsUnreportedAndCountsAsOffline) {
    Start(R"({"defaultCheckInterval": 0})");
    verifier->ForceReverification();
    EXPECT_FALSE(verifier->IsOnline());
    // A check under way counts as not online, yet it does not start the offline clock.
    EXPECT_EQ(verifier->GetTimeWithoutInternetConnection(), 0.0f);
    Step(5);
    EXPECT_THAT(reports, testing::ElementsAre(NetVerified));
}

TEST_F(ReachabilityVerifierTest, FallsBackOnAnUnlistedPlatform) {
    // The platform is set before the boot, because the fallback is chosen and its warning logged
    // during it.
    Global<SystemInfo>().platform = RuntimePlatform::IOS;
    Start(R"({"alwaysUseCacheBuster": true})");
    EXPECT_THAT(Warnings(), testing::ElementsAre("Can't use Google204 method on IOS, using GoogleBlank as fallback"));
    EXPECT_THAT(web->Requests().at(0).url, testing::ContainsRegex(R"(blank\.html\?z=[0-9]+$)"));
}

TEST_F(ReachabilityVerifierTest, CustomMethodNeedsAnAddress) {
    Start(R"({"detectionMethod": "Custom"})");
    EXPECT_TRUE(TookError("URL is empty"));
    EXPECT_FALSE(verifier->IsEnabled());
    EXPECT_TRUE(web->Requests().empty());
}

TEST_F(ReachabilityVerifierTest, EachMethodKnowsItsPage) {
    // Spaces make the text begin at a given index: 109 is accepted for `Ubuntu` and 110 refused
    // for `UbuntuHTTPS`, as are 499 for `Apple2` and 500 for `Apple`.
    const auto after = [](size_t length, const std::string& text) { return std::string(length, ' ') + text; };
    const std::tuple<Method, std::string, bool> cases[] = {
        {Method::GoogleBlank, "", true},
        {Method::GoogleBlank, " ", false},
        {Method::MicrosoftNCSI_IPV6, "Microsoft NCSI!", true},
        {Method::MicrosoftConnectTest, "Microsoft NCSI", false},
        {Method::Ubuntu, after(109, "Lorem ipsum dolor sit amet"), true},
        {Method::UbuntuHTTPS, after(110, "Lorem ipsum dolor sit amet"), false},
        {Method::Apple2, after(499, "<TITLE>Success</TITLE>"), true},
        {Method::Apple, after(500, "<body>success</body>"), false},
        {Method::Custom, "OK then", true},
        {Method::Custom, "", false},
        {Method::DefaultByPlatform, "", false},
    };
    ReachabilityVerifier idle;
    for (const auto& [method, body, isGenuine] : cases) {
        EXPECT_EQ(idle.VerifyCaptivePortalDetectionResult(method, {.status = 200, .body = body}), isGenuine)
            << EnumName(method);
    }
    const std::string url = idle.GetCaptivePortalDetectionURL(Method::Apple2);
    EXPECT_THAT(url, testing::ContainsRegex("com/[a-z]{8}/[a-z]{8}$"));
    // The two eight-letter parts are kept, so asking again gives the same address.
    EXPECT_EQ(idle.GetCaptivePortalDetectionURL(Method::Apple2), url);
}

} // namespace

} // namespace Quill::Trellis
