#include "Platform/LocalBackendAccountService.h"

#include "Engine/Core/Random.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Quill::Testing {

namespace {

using Platform::LocalBackendAccountService;
using Platform::LocalBackendOutcome;

class LocalBackendAccountServiceTest : public EngineTest {
protected:
    /// The player id that a login by that device id comes back with, creating the account when it is missing.
    std::string LogIn(LocalBackendAccountService& backend, const std::string& deviceId) {
        std::string playFabId = "none";
        backend.Login(
            {.kind = BackendLoginKind::AndroidDeviceId,
             .titleId = LocalBackendAccountService::DefaultTitle,
             .credential = deviceId,
             .createAccount = true},
            [&playFabId](const BackendLoginAnswer& answer) { playFabId = answer.playFabId; },
            [&playFabId](const BackendError&) { playFabId = "refused"; });
        Step();
        return playFabId;
    }
};

TEST_F(LocalBackendAccountServiceTest, AnAccountThatALoginCreatesLeavesTheRunsRandomNumbersAlone) {
    // The game logs in by itself at its title, and a seed must still play the same levels.
    Random::SeedRun(7);
    const std::uint64_t unspoiled = Random().NextBits();
    Random::SeedRun(7);
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const std::string created = LogIn(*backend, "device-1");
    EXPECT_EQ(Random().NextBits(), unspoiled);

    EXPECT_EQ(created.size(), 16u);
    EXPECT_EQ(LogIn(*backend, "device-1"), created) << "the second login finds the account the first created";
    const auto elsewhere = New<LocalBackendAccountService>(UserFolder() + "/elsewhere");
    EXPECT_EQ(LogIn(*elsewhere, "device-1"), created) << "a credential always creates the same id";
    EXPECT_NE(LogIn(*elsewhere, "device-2"), created);
}

TEST_F(LocalBackendAccountServiceTest, ARequestThatIsNotAnsweredTimesOutAsANetworkError) {
    const struct {
        const char* how;
        std::optional<LocalBackendOutcome> outcome;
        float delaySeconds;
    } cases[] = {{"a service that hangs", LocalBackendOutcome::NeverAnswer, 0.0f},
                 {"an answer slower than the time-out", std::nullopt, 45.0f}};
    for (const auto& row : cases) {
        const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
        if (row.outcome) {
            backend->FailNext(*row.outcome);
        }
        backend->SetAnswerDelay(row.delaySeconds);
        int calls = 0;
        std::optional<BackendError> refusal;
        backend->Login(
            {.kind = BackendLoginKind::AndroidDeviceId,
             .titleId = LocalBackendAccountService::DefaultTitle,
             .credential = "device-1",
             .createAccount = true},
            [&calls](const BackendLoginAnswer&) { ++calls; },
            [&calls, &refusal](const BackendError& error) {
                ++calls;
                refusal = error;
            });
        StepSeconds(IBackendAccountService::RequestTimeoutSeconds - 1.0f);
        EXPECT_EQ(calls, 0) << row.how << ": not before the time-out";
        StepSeconds(2.0f);
        ASSERT_TRUE(refusal) << row.how;
        EXPECT_EQ(refusal->error, BackendErrorCode::ConnectionError) << row.how;
        EXPECT_EQ(refusal->httpCode, 0) << row.how << ": no answer came back";
        StepSeconds(30.0f);
        EXPECT_EQ(calls, 1) << row.how << ": the request ends once";
    }
}

TEST_F(LocalBackendAccountServiceTest, AnAccountThatCannotBeStoredFailsTheLoginWithAWarningThatNamesTheFile) {
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const std::string id = LogIn(*backend, "device-1");
    Files::Delete(backend->Folder() + "/" + id + "/logins.json");
    {
        // From the first operation on, the disk has no room: the new account's file cannot be written.
        FaultyFileSystem fullDisk(FileFault::FullDisk, 0);
        EXPECT_EQ(LogIn(*backend, "device-1"), "refused") << "the service answers as one that cannot store it";
    }
    ASSERT_FALSE(Warnings().empty());
    EXPECT_THAT(Warnings().back(), testing::HasSubstr(backend->Folder() + "/" + id + "/logins.json"));
    EXPECT_FALSE(Files::Exists(backend->Folder() + "/" + id + "/logins.json"));
    EXPECT_EQ(LogIn(*backend, "device-1"), id) << "once there is room, the same login creates the account";
}

TEST_F(LocalBackendAccountServiceTest, LoginsThatCannotBeReadSkipTheirAccountWithAWarning) {
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const std::string id = LogIn(*backend, "device-1");
    const std::string logins = backend->Folder() + "/" + id + "/logins.json";
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"a link to itself", [&] { std::filesystem::create_symlink(logins, logins); }},
        {"past its bound",
         [&] {
             Files::WriteText(logins, "{}");
             std::filesystem::resize_file(logins, std::int64_t{2} << 30);
         }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        std::filesystem::remove(logins);
        make();
        const std::size_t warned = Warnings().size();
        EXPECT_NE(LogIn(*backend, "another device, " + damage), "refused") << "a login of another device answers";
        ASSERT_EQ(Warnings().size(), warned + 1);
        EXPECT_THAT(Warnings().back(), testing::HasSubstr("skips the account " + id));
    }
}

TEST_F(LocalBackendAccountServiceTest, UserDataPastItsFilesBoundIsRefusedUnreadAndNamed) {
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const auto file = [&](const std::string& id) { return backend->Folder() + "/" + id + "/UserData.json"; };
    const auto logIn = [&] {
        std::optional<BackendLoginAnswer> answer;
        backend->Login(
            {.kind = BackendLoginKind::AndroidDeviceId,
             .titleId = LocalBackendAccountService::DefaultTitle,
             .credential = "device-1",
             .infoRequestParameters = BackendCombinedInfoRequest{.getUserData = true}},
            [&answer](const BackendLoginAnswer& given) { answer = given; }, [](const BackendError&) {});
        Step();
        return answer;
    };
    const std::string id = backend->AddAccount(BackendLoginKind::AndroidDeviceId, "device-1", {});
    // The file's own text around the value: {"PlayerInfo": {"Value": "..."}}.
    const std::string around = R"({"PlayerInfo": {"Value": ""}})";
    const std::size_t fits = LocalBackendAccountService::MaxUserDataFileSize - around.size();
    for (const std::size_t length : {fits, fits + 1}) {
        Files::WriteText(file(id), R"({"PlayerInfo": {"Value": ")" + std::string(length, 'a') + R"("}})");
        const std::optional<BackendLoginAnswer> answer = logIn();
        EXPECT_EQ(answer.has_value(), length == fits) << length;
    }
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], testing::HasSubstr(file(id) + " holds more than 4194304 bytes"));
}

} // namespace

} // namespace Quill::Testing
