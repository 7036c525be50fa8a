/*
 * Checks which answers the in-process web client gives, and that it counts requests even when
 * offline.
 */
#include "Platform/LocalWebClient.h"

#include "Platform/StandIns.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using LocalWebClientTest = EngineTest;

TEST_F(LocalWebClientTest, AnswersAsToldWhileOnline) {
    Platform::InstallStandIns();
    const auto web = FindPort<IWebClient>().Cast<Platform::LocalWebClient>();
    web->Answer("/report", {.status = 200});
    // A later answer for the same path replaces the earlier one, so the 200 is never returned.
    web->Answer("/report", {.status = 500});
    Platform::InstallStandIns();

    EXPECT_EQ(Await(web->Send({.url = "http://example.test/check"})).status, 204);
    EXPECT_EQ(Await(web->Send({.url = "http://example.test/report"})).GetErrorString(), "500");

    web->SetOnline(false);
    EXPECT_EQ(web->Reachability(), NetworkReachability::None);
    EXPECT_TRUE(Await(web->Send({.url = "http://example.test/check"})).IsError());
    // Two requests sent online and the one that failed offline.
    EXPECT_EQ(web->Requests().size(), 3u);
}

} // namespace

} // namespace Quill::Testing
