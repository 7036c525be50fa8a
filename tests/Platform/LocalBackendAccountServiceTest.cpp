/*
 * Tests the local account service through its logins: a request goes in, the engine is stepped so
 * that a callback can run, and the answer, the warnings and the files are compared. An account's
 * files lie in a folder named by its player id, with the credentials that reach it in logins.json
 * and its data in UserData.json. The file tests first create an account, then spoil, remove or
 * block one of its files and log in again. Because a credential always leads to the same id, they
 * can tell that the account survived by comparing ids.
 */
#include "Platform/LocalBackendAccountService.h"

#include "Engine/Core/Random.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <functional>
#include <optional>
#include <sys/stat.h>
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
        // The start value tells a login that was not answered within the step, "none", from one
        // that was answered with an error, "refused".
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
    // The first number after the seed is the yardstick. Seeding again rewinds the sequence, so a
    // single draw during the login would shift the number compared below.
    const std::uint64_t unspoiled = Random().NextBits();
    Random::SeedRun(7);
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const std::string created = LogIn(*backend, "device-1");
    EXPECT_EQ(Random().NextBits(), unspoiled);

    EXPECT_EQ(created.size(), 16u);
    EXPECT_EQ(LogIn(*backend, "device-1"), created) << "the second login finds the account the first created";
    // This folder holds no accounts yet, so an equal id can come only from the credential and not
    // from a stored file.
    const auto elsewhere = New<LocalBackendAccountService>(UserFolder() + "/elsewhere");
    EXPECT_EQ(LogIn(*elsewhere, "device-1"), created) << "a credential always creates the same id";
    EXPECT_NE(LogIn(*elsewhere, "device-2"), created);
}

TEST_F(LocalBackendAccountServiceTest, ARequestThatIsNotAnsweredTimesOutAsANetworkError) {
    // Both rows must end alike. The first never gets an answer, and the second gets a good one
    // that is due after 45 seconds, when the request is already over.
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
        // This stops one second short of the time-out, and the next two seconds carry the clock to
        // one second past it, so the refusal has to fall within that window.
        StepSeconds(IBackendAccountService::RequestTimeoutSeconds - 1.0f);
        EXPECT_EQ(calls, 0) << row.how << ": not before the time-out";
        StepSeconds(2.0f);
        ASSERT_TRUE(refusal) << row.how;
        EXPECT_EQ(refusal->error, BackendErrorCode::ConnectionError) << row.how;
        EXPECT_EQ(refusal->httpCode, 0) << row.how << ": no answer came back";
        // Both callbacks add to the same count, so an answer that still came through after the
        // refusal would make it 2.
        StepSeconds(30.0f);
        EXPECT_EQ(calls, 1) << row.how << ": the request ends once";
    }
}

TEST_F(LocalBackendAccountServiceTest, AnAccountThatCannotBeStoredAnswersForTheRunWithAWarningThatNamesTheFile) {
    // The service stores its accounts on a server of its own: a device whose disk is full still logs in, where the
    // refused login held a new player's title behind the question of a previous game.
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const std::string id = LogIn(*backend, "device-1");
    const std::string logins = backend->Folder() + "/" + id + "/logins.json";
    // With the file gone, the next login has to write it again, which is the write that the full
    // disk refuses.
    Files::Delete(logins);
    {
        // From the first operation on, the disk has no room: the new account's file cannot be written.
        FaultyFileSystem fullDisk(FileFault::FullDisk, 0);
        EXPECT_EQ(LogIn(*backend, "device-1"), id) << "the account answers, for this run";
    }
    // The list must hold something before its last element is looked at, so an empty one ends the
    // test here.
    ASSERT_FALSE(Warnings().empty());
    EXPECT_THAT(Warnings().back(), testing::HasSubstr(logins));
    EXPECT_FALSE(Files::Exists(logins));
    EXPECT_EQ(LogIn(*backend, "device-1"), id) << "once there is room, the same login stores the same account";
    EXPECT_TRUE(Files::Exists(logins));
}

TEST_F(LocalBackendAccountServiceTest, LoginsThatAreDamagedOrNoFileAreKeptAsideAndTheAccountIsMadeAnew) {
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const std::string id = LogIn(*backend, "device-1");
    const std::string logins = backend->Folder() + "/" + id + "/logins.json";
    // Each entry puts something else at the path of the logins and expects the path to be free,
    // which the loop sees to before it calls the entry.
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"a folder", [&] { Files::CreateFolder(logins + "/inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(logins.c_str(), 0600), 0); }},
        {"a link to itself", [&] { std::filesystem::create_symlink(logins, logins); }},
        {"a link out of the folder", [&] { std::filesystem::create_symlink("/dev/zero", logins); }},
        {"not its text", [&] { Files::WriteText(logins, "{\"AndroidDeviceId\": [\"device-1\""); }},
        {"past its bound",
         [&] {
             // Growing the file to 2147483648 bytes leaves a hole that takes hardly any disk
             // space, yet reading it whole would take two gigabytes of memory.
             Files::WriteText(logins, "{}");
             std::filesystem::resize_file(logins, std::int64_t{2} << 30);
         }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        // Both names are cleared, as the last round left new logins at one and the damaged ones at
        // the other. A link is removed itself, without touching what it points to.
        std::filesystem::remove_all(logins);
        std::filesystem::remove_all(logins + ".damaged");
        make();
        // Warnings pile up over the rounds, so each round compares with the count it started from.
        const std::size_t warned = Warnings().size();
        EXPECT_EQ(LogIn(*backend, "device-1"), id) << "the device's account is made anew, and answers at once";
        ASSERT_EQ(Warnings().size(), warned + 1);
        EXPECT_THAT(Warnings().back(),
                    testing::AllOf(testing::HasSubstr(logins), testing::HasSubstr(logins + ".damaged")));
        EXPECT_TRUE(Files::EntryAt(logins + ".damaged")) << "kept as it was, for a person to look at";
        EXPECT_EQ(Files::EntryAt(logins), EntryKind::File);
        EXPECT_EQ(LogIn(*backend, "device-1"), id);
        EXPECT_EQ(Warnings().size(), warned + 1) << "the new logins read";
    }
}

TEST_F(LocalBackendAccountServiceTest, LoginsThatCannotBeReadNowAreLeftAsTheyAreAndTheAccountStillAnswers) {
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const std::string id = LogIn(*backend, "device-1");
    const std::string logins = backend->Folder() + "/" + id + "/logins.json";
    // The account is reached by a second credential too, which logins written anew would lose.
    const std::string text = R"({"AndroidDeviceId": ["device-0", "device-1"]})";
    Files::WriteText(logins, text);
    {
        // The failure lasts as long as this object. Unlike damage, it says nothing about what the
        // file holds, so the logins may neither be moved aside nor be replaced.
        const UnavailableFileSystem disk(logins, 1000);
        EXPECT_EQ(LogIn(*backend, "device-1"), id);
    }
    EXPECT_EQ(Files::ReadText(logins), text) << "never written over";
    EXPECT_FALSE(Files::EntryAt(logins + ".damaged"));
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr(logins)));
}

TEST_F(LocalBackendAccountServiceTest, UserDataPastItsFilesBoundIsRefusedUnreadAndNamed) {
    const auto backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
    const auto file = [&](const std::string& id) { return backend->Folder() + "/" + id + "/UserData.json"; };
    // The request asks for the user data, so the login has to read that file. A refusal is dropped
    // on purpose: the returned optional is then empty, which is how the loop below recognises it.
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
    // The text around the value takes 29 bytes. With the bound of 4194304 that the warning names,
    // 4194275 letters fill the file exactly and are accepted, and one letter more makes 4194305
    // bytes and is refused.
    const std::size_t fits = LocalBackendAccountService::MaxUserDataFileSize - around.size();
    for (const std::size_t length : {fits, fits + 1}) {
        Files::WriteText(file(id), R"({"PlayerInfo": {"Value": ")" + std::string(length, 'a') + R"("}})");
        const std::optional<BackendLoginAnswer> answer = logIn();
        EXPECT_EQ(answer.has_value(), length == fits) << length;
    }
    // A single warning for two logins shows that the file of exactly the allowed size gave none.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], testing::HasSubstr(file(id) + " holds more than 4194304 bytes"));
}

} // namespace

} // namespace Quill::Testing
