/*
 * Tests sign-in, saved games and achievements that are kept as files in a cloud folder, mostly
 * with two service objects that play two devices of one account. Requests answer through callbacks
 * while the engine steps, so the fixture wraps them in calls that step until the answer is there.
 * A commit is made against the metadata of an earlier open: if another commit came in between,
 * both copies are kept as a conflict until a resolver chooses one. Further tests hold a file as
 * another device's write would, make file operations fail, or put damaged and oversized files in
 * place.
 */
#include "Platform/LocalGamesServices.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/Settings.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"
#include "Support/TemporaryFolder.h"

#include <filesystem>
#include <memory>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quill::Testing {

namespace {

using Platform::LocalGamesServices;
using Platform::LocalSavedGameStep;
using Platform::LocalSignInOutcome;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

/// Two devices of one player over one cloud folder, each signed in as "alice" unless a test says otherwise.
class LocalGamesServicesTest : public EngineTest {
protected:
    /// Waits for another device on the game's clock, which the steps move.
    Ref<LocalGamesServices> Device(const std::string& account = "alice") {
        return New<LocalGamesServices>(Platform::LocalGamesServicesOptions{
            .cloudFolder = cloud, .account = account, .busyClock = [] { return Time::PreciseUnscaled(); }});
    }

    // Both ways of signing in share one callback. The answer is checked to be absent before the
    // first step, because callers may rely on the callback not running inside their own call. If
    // no answer comes, the expectation fails and InternalError is returned, so the test goes on
    // without reading an empty optional.
    SignInStatus SignIn(LocalGamesServices& device, bool interactive = false) {
        std::optional<SignInStatus> answer;
        const Action<SignInStatus> callback = [&answer](SignInStatus status) { answer = status; };
        interactive ? device.ManuallyAuthenticate(callback) : device.Authenticate(callback);
        EXPECT_FALSE(answer) << "never inside the call";
        EXPECT_TRUE(StepUntil([&answer] { return answer.has_value(); }));
        return answer.value_or(SignInStatus::InternalError);
    }

    // Opens a saved game and steps until the open is over, giving back whatever metadata came with
    // the answer, which is null if there was none. The status itself is not returned. When the
    // game is in conflict, the open ends only after the resolver given to onConflict has been
    // used, so such a call needs a callback that chooses or declines.
    Ref<SavedGameMetadata> Open(LocalGamesServices& device, const std::string& name,
                                SavedGameConflictCallback onConflict = {}) {
        std::optional<SavedGameRequestStatus> status;
        Ref<SavedGameMetadata> opened;
        device.OpenWithManualConflictResolution(name, SavedGameDataSource::ReadCacheOrNetwork, true,
                                                std::move(onConflict),
                                                [&](SavedGameRequestStatus answer, Ref<SavedGameMetadata> metadata) {
                                                    status = answer;
                                                    opened = metadata;
                                                });
        EXPECT_TRUE(StepUntil([&status] { return status.has_value(); }));
        return opened;
    }

    // Success means that the bytes were stored, not that they are now the game: a commit against
    // an outdated open answers Success too and is kept aside as a conflict. Tests therefore check
    // Read() or HasConflict() as well.
    SavedGameRequestStatus Commit(LocalGamesServices& device, const Ref<SavedGameMetadata>& metadata,
                                  std::string_view text) {
        std::optional<SavedGameRequestStatus> status;
        device.CommitUpdate(
            metadata, {.description = "test"}, BytesOf(text),
            [&status](SavedGameRequestStatus answer, const Ref<SavedGameMetadata>&) { status = answer; });
        EXPECT_TRUE(StepUntil([&status] { return status.has_value(); }));
        return status.value_or(SavedGameRequestStatus::InternalError);
    }

    // Looks at the stored copy directly, without an open and without stepping. "-" stands for no
    // copy, which keeps it apart from a game of no bytes, read as an empty text.
    std::string Read(LocalGamesServices& device, const std::string& name) {
        Bytes data;
        return device.TryReadCopy(device.GetUserId(), name, data) ? std::string(data.begin(), data.end()) : "-";
    }

    // Devices made by Device() share this folder, and that is all that connects them: what one
    // writes, the other finds here.
    const std::string cloud = UserFolder() + "/cloud";
};

TEST_F(LocalGamesServicesTest, TwoDevicesOfOneAccountShareEachSavedGameAsOneFile) {
    const Ref<LocalGamesServices> first = Device();
    const Ref<LocalGamesServices> second = Device();
    ASSERT_EQ(SignIn(*first), SignInStatus::Success);
    ASSERT_EQ(SignIn(*second), SignInStatus::Success);

    EXPECT_EQ(Commit(*first, Open(*first, "slot_1"), "from the first"), SavedGameRequestStatus::Success);
    EXPECT_EQ(Read(*second, "slot_1"), "from the first");
    // The second device opens the game again before it commits, so its commit is against the
    // newest revision and raises no conflict.
    EXPECT_EQ(Commit(*second, Open(*second, "slot_1"), "from the second"), SavedGameRequestStatus::Success);
    EXPECT_EQ(Read(*first, "slot_1"), "from the second");
    EXPECT_EQ(Files::List(cloud),
              (std::vector<std::string>{cloud + "/alice/slot_1.revision", cloud + "/alice/slot_1.save"}))
        << "one file, its name kept to letters, digits and escapes, beside the record of its last revision";
}

TEST_F(LocalGamesServicesTest, ACommitOverANewerOneFromAnotherDeviceKeepsBothUntilOneIsChosen) {
    const Ref<LocalGamesServices> first = Device();
    const Ref<LocalGamesServices> second = Device();
    SignIn(*first);
    SignIn(*second);
    Commit(*first, Open(*first, "slot_1"), "old");

    // This open sees "old". The second device then opens and commits in turn, which leaves
    // firstOpen one revision behind when the first device uses it.
    const Ref<SavedGameMetadata> firstOpen = Open(*first, "slot_1");
    Commit(*second, Open(*second, "slot_1"), "second's");
    EXPECT_EQ(Commit(*first, firstOpen, "first's"), SavedGameRequestStatus::Success);
    EXPECT_TRUE(first->HasConflict("alice", "slot_1"));
    EXPECT_EQ(Read(*first, "slot_1"), "second's") << "the newer commit is not overwritten";

    // Each device is offered its own copy first, as the one it has.
    std::string copies;
    Ref<SavedGameConflictResolver> resolver;
    Ref<SavedGameMetadata> chosen;
    bool opened = false;
    // Starts an open and keeps the resolver and the device's own metadata beyond the callback, so
    // that the conflict stays undecided until the test acts on them. The copies are noted in the
    // order in which they are offered.
    const auto openInConflict = [&](LocalGamesServices& device) {
        copies.clear();
        opened = false;
        device.OpenWithManualConflictResolution(
            "slot_1", SavedGameDataSource::ReadCacheOrNetwork, true,
            [&](Ref<SavedGameConflictResolver> conflict, Ref<SavedGameMetadata> own, Bytes one, Ref<SavedGameMetadata>,
                Bytes two) {
                copies = std::string(one.begin(), one.end()) + "/" + std::string(two.begin(), two.end());
                resolver = conflict;
                chosen = own;
            },
            [&opened](SavedGameRequestStatus, Ref<SavedGameMetadata>) { opened = true; });
        // A fixed time is stepped instead of waiting for the open to end, since it must not end
        // before somebody decides.
        StepSeconds(1.0f);
    };
    openInConflict(*second);
    EXPECT_EQ(copies, "second's/first's");
    // Declining ends the open but settles nothing, so the first device meets the same conflict
    // afterwards.
    resolver->Decline();
    ASSERT_TRUE(StepUntil([&opened] { return opened; }));
    openInConflict(*first);
    EXPECT_EQ(copies, "first's/second's");
    EXPECT_FALSE(opened) << "the open waits for a choice";
    EXPECT_EQ(first->PendingConflictCount(), 1);

    resolver->ChooseMetadata(chosen);
    // The resolver has already been used, so this second call must change nothing: the chosen copy
    // is still the one read below.
    resolver->Decline();
    ASSERT_TRUE(StepUntil([&opened] { return opened; }));
    EXPECT_EQ(Read(*first, "slot_1"), "first's");
    EXPECT_FALSE(first->HasConflict("alice", "slot_1"));
}

TEST_F(LocalGamesServicesTest, AConflictThatAnotherDeviceSettledFirstIsOverAndItsChoiceStands) {
    const Ref<LocalGamesServices> first = Device();
    const Ref<LocalGamesServices> second = Device();
    SignIn(*first);
    SignIn(*second);
    Commit(*first, Open(*first, "slot_1"), "old");
    const Ref<SavedGameMetadata> firstOpen = Open(*first, "slot_1");
    Commit(*second, Open(*second, "slot_1"), "second's");
    Commit(*first, firstOpen, "first's");

    // Both devices meet the conflict; each is about to keep its own copy.
    std::string transcript;
    // The resolvers are kept by device name so that the test can decide later, and in an order of
    // its own.
    std::map<std::string, std::pair<Ref<SavedGameConflictResolver>, Ref<SavedGameMetadata>>> choices;
    for (const auto& [device, name] : {std::pair(first, "first"), std::pair(second, "second")}) {
        device->OpenWithManualConflictResolution(
            "slot_1", SavedGameDataSource::ReadCacheOrNetwork, true,
            [&choices, name](Ref<SavedGameConflictResolver> resolver, Ref<SavedGameMetadata> own, Bytes,
                             Ref<SavedGameMetadata>, Bytes) { choices[name] = {resolver, own}; },
            [&transcript, name](SavedGameRequestStatus status, const Ref<SavedGameMetadata>& opened) {
                transcript += Format("{0} opens: {1}{2}; ", name, ToText(status), opened ? "" : ", nothing");
            });
    }
    // Both devices must hold the conflict before either decides. Otherwise the second open would
    // find it settled and would have nothing to choose.
    ASSERT_TRUE(StepUntil([&choices] { return choices.size() == 2; }));
    choices["second"].first->ChooseMetadata(choices["second"].second);
    ASSERT_TRUE(StepUntil([&transcript] { return !transcript.empty(); }));
    // The first device picks its own copy too late. Its open still answers Success and brings
    // metadata, but the game stays as the second device chose it, and no warning is given.
    choices["first"].first->ChooseMetadata(choices["first"].second);
    ASSERT_TRUE(StepUntil([&transcript] { return transcript.find("first") != std::string::npos; }));
    EXPECT_EQ(transcript, "second opens: Success; first opens: Success; ");
    EXPECT_EQ(Read(*first, "slot_1"), "second's") << "the choice made first stands";
    EXPECT_FALSE(first->HasConflict("alice", "slot_1"));
    EXPECT_EQ(first->PendingConflictCount(), 0);
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(LocalGamesServicesTest, AReadThatFindsTheGameHeldByAnotherDevicesWriteWaitsForItOnTheMachinesClock) {
    // The clock that times the waiting is moved by hand here, apart from the game's time, so that
    // the test can tell which of the two the service goes by.
    double machine = 0.0;
    const Ref<LocalGamesServices> device = New<LocalGamesServices>(Platform::LocalGamesServicesOptions{
        .cloudFolder = cloud, .account = "alice", .busyClock = [&machine] { return machine; }});
    SignIn(*device);
    const std::string file = cloud + "/alice/slot_1.save";
    std::string transcript;
    // Another device's write between its rename and its close: its new copy is in place, and still held.
    int held = -1;
    // The copy is put in place first and locked afterwards through a descriptor of its own. A
    // flock belongs to the opening it was taken with, so it keeps out another opening of the file
    // even within the same process.
    const auto hold = [&](std::string_view text) {
        device->WriteCopy("alice", "slot_1", BytesOf(text));
        held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
    };
    // Closing the descriptor gives up the lock. The exchange leaves -1 behind, so no stale number
    // stays in the variable.
    const auto letGo = [&held] { ::close(std::exchange(held, -1)); };
    // One try is 0.02 s on the machine's clock and two steps of a second each in the game. Sixty
    // tries are thus 1.2 s of waiting, which is still under the limit of 2 s, although 120 s of
    // game time pass.
    const auto wait = [&](int tries) {
        // Game time runs far ahead, as in a headless run; only the machine's clock counts the tries.
        for (int tryNumber = 0; tryNumber < tries; ++tryNumber) {
            machine += 0.02;
            Step(2, 1.0f);
        }
    };
    Ref<SavedGameMetadata> opened;
    const auto open = [&] {
        device->OpenWithManualConflictResolution(
            "slot_1", SavedGameDataSource::ReadCacheOrNetwork, true, {},
            [&](SavedGameRequestStatus status, const Ref<SavedGameMetadata>& metadata) {
                opened = metadata;
                transcript += "open " + ToText(status) + "; ";
            });
    };

    hold("new");
    open();
    // This passes 200 s of game time while the machine's clock stands still, which must not use up
    // the open's patience.
    Step(200, 1.0f);
    wait(60);
    transcript += "let go; ";
    letGo();
    wait(1);
    ASSERT_TRUE(opened);
    // The game is replaced after the open and before the read, so the read has to wait for the
    // lock and then gives the bytes that are there by then, "newer".
    hold("newer");
    device->ReadBinaryData(opened, [&transcript](SavedGameRequestStatus status, const Bytes& data) {
        transcript += "read " + ToText(status) + " \"" + std::string(data.begin(), data.end()) + "\"; ";
    });
    wait(60);
    transcript += "let go; ";
    letGo();
    wait(1);
    EXPECT_EQ(transcript, "let go; open Success; let go; read Success \"newer\"; ");

    // Held past a hundred tries, 2 s of the machine's time, the open fails as a platform's would.
    transcript.clear();
    hold("newest");
    open();
    // After 99 tries 1.98 s have passed and the open must still be waiting. The hundredth try
    // reaches 2 s and ends it.
    wait(99);
    transcript += "99 tries; ";
    wait(1);
    letGo();
    EXPECT_EQ(transcript, "99 tries; open InternalError; ");
    // A single warning for the whole test: the two waits that ended with the lock let go were not
    // reported.
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("gives up on the saved game \"slot_1\"")));
}

TEST_F(LocalGamesServicesTest, CommitsOfOneSavedGameTakeTurnsAndNoRevisionIsGivenTwice) {
    const Ref<LocalGamesServices> first = Device();
    const Ref<LocalGamesServices> second = Device();
    SignIn(*first);
    SignIn(*second);
    const std::string file = cloud + "/alice/slot_1.save";
    // The revision is the second line of the file. For "fizzwick-cloud 1\n2\n0\n" the start lies
    // just past the first line break, and the text up to the next one is "2".
    const auto revision = [&file] {
        const std::string text = Files::ReadText(file);
        const std::size_t start = text.find('\n') + 1;
        return text.substr(start, text.find('\n', start) - start);
    };
    std::string revisions;
    Commit(*first, Open(*first, "slot_1"), "old");
    revisions += revision() + " ";

    // The second device is halfway through its own commit, which holds the game from before its read until its
    // rename; the first device's commit, opened before it, comes meanwhile.
    const Ref<SavedGameMetadata> firstOpen = Open(*first, "slot_1");
    // The pending file holds the game from here until it is destroyed, just as a commit under way
    // on another device would.
    auto other = std::make_unique<Files::PendingFile>(file);
    std::optional<SavedGameRequestStatus> status;
    first->CommitUpdate(firstOpen, {.description = "test"}, BytesOf("first's"),
                        [&status](SavedGameRequestStatus answer, const Ref<SavedGameMetadata>&) { status = answer; });
    // Half a second is well within the 2 s after which a waiting request gives up, so the commit
    // is still undecided and has not failed.
    StepSeconds(0.5f);
    EXPECT_FALSE(status) << "the commit waits for the other device's";
    // The other device's file is written out by hand: its second line is revision 2, the one after
    // the 1 that is there, and the game's bytes begin after the fifth line break.
    other->Append(BytesOf("fizzwick-cloud 1\n2\n0\n0\nAnother device\nsecond's"));
    other->Finish();
    other.reset();
    ASSERT_TRUE(StepUntil([&status] { return status.has_value(); }));
    EXPECT_EQ(*status, SavedGameRequestStatus::Success);
    EXPECT_EQ(Read(*first, "slot_1"), "second's") << "the other device's commit was not written over";
    EXPECT_TRUE(first->HasConflict("alice", "slot_1")) << "a commit against the revision before it is a conflict";
    revisions += revision() + " ";

    // Both devices commit what they opened at once: one after the other, each at a revision of its own.
    std::optional<bool> chose;
    // The copy offered first is the device's own, so this settles a conflict in favour of the
    // device that opens. The flag proves that there was a conflict to settle.
    const auto chooseFirstCopy = [&chose](Ref<SavedGameConflictResolver> resolver, Ref<SavedGameMetadata> own, Bytes,
                                          Ref<SavedGameMetadata>, Bytes) {
        resolver->ChooseMetadata(own);
        chose = true;
    };
    // The second device's own copy is the one already in place. Choosing it and then committing
    // moves the revision on by one step alone, from 2 to 3.
    Commit(*second, Open(*second, "slot_1", chooseFirstCopy), "chosen");
    ASSERT_TRUE(chose);
    revisions += revision() + " ";
    const Ref<SavedGameMetadata> firstAgain = Open(*first, "slot_1");
    const Ref<SavedGameMetadata> secondAgain = Open(*second, "slot_1");
    std::string answers;
    // Both commits start from revision 3 and are asked for without a step in between, so both are
    // waiting at once. The first becomes revision 4. The second then finds its base outdated and
    // is kept aside, which gives out no further number.
    for (const auto& [device, opened, text] :
         {std::tuple(first, firstAgain, "first's again"), std::tuple(second, secondAgain, "second's again")}) {
        device->CommitUpdate(opened, {}, BytesOf(text),
                             [&answers](SavedGameRequestStatus answer, const Ref<SavedGameMetadata>&) {
                                 answers += answer == SavedGameRequestStatus::Success ? "s" : "f";
                             });
    }
    ASSERT_TRUE(StepUntil([&answers] { return answers.size() == 2; }));
    EXPECT_EQ(answers, "ss");
    EXPECT_EQ(Read(*first, "slot_1"), "first's again");
    EXPECT_TRUE(first->HasConflict("alice", "slot_1")) << "the second commit kept its copy aside";
    revisions += revision() + " ";

    // A deletion keeps the revision, so that a device that opened the game before it does not reuse one.
    first->Delete(Open(*first, "slot_1", chooseFirstCopy));
    Step(3);
    EXPECT_EQ(Read(*first, "slot_1"), "-") << "no copy";
    EXPECT_FALSE(first->HasConflict("alice", "slot_1"));
    // The file outlives the deletion and its header still reads: the game has no copy, but the
    // deletion itself was counted as revision 5, and the new game goes on with 6.
    revisions += revision() + " ";
    Commit(*first, Open(*first, "slot_1"), "new game");
    revisions += revision();
    EXPECT_EQ(revisions, "1 2 3 4 5 6");
}

TEST_F(LocalGamesServicesTest, AGameFileWhoseHeaderNoLongerReadsKeepsItsRevisionsCounting) {
    const Ref<LocalGamesServices> first = Device();
    const Ref<LocalGamesServices> second = Device();
    SignIn(*first);
    SignIn(*second);
    const std::string file = cloud + "/alice/slot_1.save";
    const auto revision = [&file] {
        const std::string text = Files::ReadText(file);
        const std::size_t start = text.find('\n') + 1;
        return text.substr(start, text.find('\n', start) - start);
    };
    std::string revisions;
    Commit(*first, Open(*first, "slot_1"), "one");
    Commit(*first, Open(*first, "slot_1"), "two");
    revisions += revision() + " ";
    // The second device opens the game at its second revision, and commits only once the first has mended it twice.
    const Ref<SavedGameMetadata> secondOpen = Open(*second, "slot_1");
    // The first text has a word where the revision should be, and the second has no header at all,
    // so the next number cannot be taken from the file itself. It has to come from the record kept
    // beside it.
    for (const std::string_view damage : {"fizzwick-cloud 1\nthree\n0\n0\n\ntwo", "cut"}) {
        SCOPED_TRACE(damage);
        Files::WriteText(file, damage);
        EXPECT_EQ(Read(*first, "slot_1"), std::string(damage)) << "opened as a game whose bytes are the whole file";
        Commit(*first, Open(*first, "slot_1"), "mended");
        revisions += revision() + " ";
    }
    Commit(*first, Open(*first, "slot_1"), "after");
    revisions += revision();
    EXPECT_EQ(revisions, "2 3 4 5") << "the count goes on past every revision given, not from 1 again";
    // The second device opened revision 2. Had the count begun again after each damage, the mended
    // games would have been 1 and 1 and "after" would have been 2, and this commit would have
    // passed for current and written over it.
    EXPECT_EQ(Commit(*second, secondOpen, "second's"), SavedGameRequestStatus::Success);
    EXPECT_EQ(Read(*first, "slot_1"), "after")
        << "a commit against the second revision, long replaced, writes over nothing";
    EXPECT_TRUE(first->HasConflict("alice", "slot_1"));
}

TEST_F(LocalGamesServicesTest, ACommitStoppedAtAnyFileOperationLeavesTheOldCopyOrTheNewAndSaysWhich) {
    const Ref<LocalGamesServices> device = Device();
    SignIn(*device);
    int killPoints = 0;
    int faultPoints = 0;
    for (const FileFault fault : AllFileFaults) {
        // The fault is moved on by one file operation per round, with no limit set beforehand. The
        // loop ends with the first round in which the commit finishes before the fault's turn
        // comes.
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(testing::Message() << fault << " at " << operation);
            // Each round begins with "old" in place, and the game is opened before the fault is
            // armed, so that the fault can strike only the commit and the step after it.
            device->WriteCopy("alice", "slot_1", BytesOf("old"));
            const Ref<SavedGameMetadata> opened = Open(*device, "slot_1");
            std::optional<SavedGameRequestStatus> status;
            const bool struck = FaultyFileSystem::Run(fault, operation, [&] {
                device->CommitUpdate(
                    opened, {}, BytesOf("new"),
                    [&status](SavedGameRequestStatus answer, const Ref<SavedGameMetadata>&) { status = answer; });
                Step();
            });
            const std::string stored = Read(*device, "slot_1");
            EXPECT_TRUE(stored == "old" || stored == "new") << stored;
            // Reads as a rule: if the commit answered Success, the new bytes are stored. The
            // simulated death is exempt, and a commit that did not answer at all also passes.
            EXPECT_TRUE(!status || *status != SavedGameRequestStatus::Success || stored == "new" ||
                        fault == FileFault::Death)
                << "a commit that answers Success has stored its bytes";
            // The reverse rule, asked for plain errors alone: once the new bytes can be read, an
            // answer other than Success would tell the game that a stored commit was lost.
            EXPECT_TRUE(fault != FileFault::Error || stored != "new" || status == SavedGameRequestStatus::Success)
                << "a commit whose bytes are in place, which every device reads, answers Success";
            if (!struck) {
                break;
            }
            killPoints += fault == FileFault::Death ? 1 : 0;
            ++faultPoints;
        }
    }
    // If the faults struck nothing, the loops would end at once and the checks above would prove
    // little, so some deaths must really have happened.
    EXPECT_GT(killPoints, 3);
    RecordProperty("killPoints", killPoints);
    RecordProperty("faultPoints", faultPoints);
}

TEST_F(LocalGamesServicesTest, TheDeviceRemembersWhoSignedInInteractively) {
    const Ref<LocalGamesServices> device = Device("");
    EXPECT_EQ(SignIn(*device), SignInStatus::InternalError) << "nobody to sign in silently";
    // The account to pick counts for the interactive sign-in. The silent one before it had neither
    // a configured nor a remembered account and failed.
    device->SetAccountToPick("bob");
    EXPECT_EQ(SignIn(*device, true), SignInStatus::Success);
    EXPECT_EQ(device->GetUserId(), "bob");
    EXPECT_EQ(Global<Settings>().GetString(LocalGamesServices::AccountSettingKey), "bob");

    // This device has no account given to it either, so "bob" can come only from the setting that
    // the first device stored.
    const Ref<LocalGamesServices> restarted = Device("");
    EXPECT_EQ(SignIn(*restarted), SignInStatus::Success);
    EXPECT_EQ(restarted->LocalUser()->UserName(), "bob");
    restarted->SignOut();
    EXPECT_FALSE(restarted->IsAuthenticated());
    // Signing out also ends the silent sign-in: the same device that came back as "bob" by itself
    // now finds nobody.
    EXPECT_EQ(SignIn(*restarted), SignInStatus::InternalError);
}

TEST_F(LocalGamesServicesTest, RequestsFailAsScriptedAndASignInCanNeverAnswer) {
    const Ref<LocalGamesServices> device = Device();
    device->Control({"sign-in", "never"});
    bool answered = false;
    device->Authenticate([&answered](SignInStatus) { answered = true; });
    StepSeconds(2.0f);
    EXPECT_FALSE(answered);

    device->Control({"sign-in", "succeed"});
    SignIn(*device);
    // The failure waits for the request it names. The open inside the next line runs before the
    // commit and does not use it up.
    device->Control({"fail", "commit", "TimeoutError"});
    EXPECT_EQ(Commit(*device, Open(*device, "slot_1"), "lost"), SavedGameRequestStatus::TimeoutError);
    // A commit that is scripted to fail stores nothing, so the game does not exist yet.
    EXPECT_EQ(Read(*device, "slot_1"), "-");
    EXPECT_EQ(Commit(*device, Open(*device, "slot_1"), "kept"), SavedGameRequestStatus::Success)
        << "a failure is for the next request alone";
    // This makes a conflict with a single device, without a second one having to commit in
    // between.
    device->Control({"conflict", "slot_1"});
    EXPECT_TRUE(device->HasConflict("alice", "slot_1"));
    device->Control({"switch-account", "carol"});
    EXPECT_EQ(device->GetUserId(), "carol");
    EXPECT_EQ(Read(*device, "slot_1"), "-") << "another account sees nothing of alice's";

    // Commands are checked when they are given: an unknown outcome, request, status or command
    // throws inside the call, and so does a negative delay. Nothing is left to fail at a later
    // step.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"sign-in", "maybe"}, {"fail", "write"}, {"fail", "open", "Sometimes"}, {"delay", "-1"}, {"fly"}}) {
        EXPECT_THROW(device->Control(bad), ArgumentError) << bad.front();
    }
}

TEST_F(LocalGamesServicesTest, AFileThatIsNoSavedGameOpensAsOneWhoseBytesACommitReplaces) {
    const Ref<LocalGamesServices> device = Device();
    SignIn(*device);
    const std::string file = cloud + "/alice/slot_1.save";
    // The texts are an empty file, a header that stops after the revision, a negative revision,
    // another number in the first line, and line ends with a carriage return. None of them counts
    // as a header, so nothing is stripped and the reader gets the whole text.
    for (const std::string damaged : {"", "fizzwick-cloud 1\n3\n", "fizzwick-cloud 1\n-3\n0\n0\n\nx",
                                      "fizzwick-cloud 9\n3\n0\n0\n\nx", "fizzwick-cloud 1\r\n3\r\n0\r\n0\r\n\r\nx"}) {
        SCOPED_TRACE(damaged);
        Files::WriteText(file, damaged);
        const Ref<SavedGameMetadata> opened = Open(*device, "slot_1");
        ASSERT_TRUE(opened) << "it opens, so that it can be replaced";
        std::optional<Bytes> read;
        device->ReadBinaryData(opened, [&read](SavedGameRequestStatus status, Bytes bytes) {
            EXPECT_EQ(status, SavedGameRequestStatus::Success);
            read = std::move(bytes);
        });
        ASSERT_TRUE(StepUntil([&read] { return read.has_value(); }));
        EXPECT_EQ(std::string(read->begin(), read->end()), damaged) << "its bytes, as they are";
        EXPECT_EQ(Commit(*device, opened, "mended"), SavedGameRequestStatus::Success);
        // After the commit the header is whole again, so the read gives the game's bytes without
        // it.
        EXPECT_EQ(Read(*device, "slot_1"), "mended");
    }
    EXPECT_TRUE(Warnings().empty()) << "the game, which reads the bytes, tells of them";
}

TEST_F(LocalGamesServicesTest, UploadsToACloudOutsideTheUserFolderSetAsideWhatStandsInTheirWayAndWriteOnlyThere) {
    const TemporaryFolder scratch("fizzwick-cloud");
    const std::string elsewhere = Paths::Absolute(scratch.Path());
    const std::string ownFile = elsewhere + "/own.txt";
    const std::string outsideCloud = elsewhere + "/cloud";
    const std::string account = outsideCloud + "/alice";
    const std::string unfinished = account + "/slot_1.save.partial";
    const struct {
        const char* what;
        std::function<void()> put;
        /// Whether it is kept beside the account's folder, where it is no unfinished file to remove.
        bool isKept = false;
    } cases[] = {
        {"a link at the unfinished file to a file of the player's own",
         [&] { ASSERT_EQ(symlink(ownFile.c_str(), unfinished.c_str()), 0); }},
        {"a pipe at the unfinished file", [&] { ASSERT_EQ(mkfifo(unfinished.c_str(), 0600), 0); }},
        {"a file in place of the account's folder",
         [&] {
             // The account's folder was made just before and is still empty, which is why a plain
             // removal is enough to free its name.
             std::filesystem::remove(account);
             Files::WriteText(account, "somebody's");
         },
         true},
        {"a pipe in place of the account's folder",
         [&] {
             std::filesystem::remove(account);
             ASSERT_EQ(mkfifo(account.c_str(), 0600), 0);
         },
         true},
        {"a link in place of the account's folder to a folder of the player's own",
         [&] {
             std::filesystem::remove(account);
             ASSERT_EQ(symlink(elsewhere.c_str(), account.c_str()), 0);
         },
         true},
    };
    for (const auto& [what, put, isKept] : cases) {
        SCOPED_TRACE(what);
        // Each round is laid out before its device exists, so the device meets the obstacle at its
        // first use. Removing the cloud takes away a link to the player's folder without going
        // into that folder.
        std::filesystem::remove_all(outsideCloud);
        std::filesystem::create_directories(account);
        Files::WriteText(ownFile, "the player's own");
        put();
        const std::size_t warnings = Warnings().size();
        const Ref<LocalGamesServices> device = New<LocalGamesServices>(Platform::LocalGamesServicesOptions{
            .cloudFolder = outsideCloud, .account = "alice", .busyClock = [] { return Time::PreciseUnscaled(); }});
        ASSERT_EQ(SignIn(*device), SignInStatus::Success);
        EXPECT_EQ(Commit(*device, Open(*device, "slot_1"), "uploaded"), SavedGameRequestStatus::Success);
        EXPECT_EQ(Commit(*device, Open(*device, "slot_1"), "again"), SavedGameRequestStatus::Success)
            << "the uploads go on";
        EXPECT_EQ(Read(*device, "slot_1"), "again");
        EXPECT_EQ(Warnings().size(), warnings + 1) << "told of once";
        EXPECT_EQ(Files::ReadText(ownFile), "the player's own") << "nothing is written through a link";
        // The whole list is compared, which also shows that the unfinished file is gone and that
        // no saved game landed in the folder the link pointed to.
        std::vector<std::string> expected{account + "/slot_1.revision", account + "/slot_1.save", ownFile};
        if (isKept) {
            // The kept entry comes first because the list is in order of its text, and the dot in
            // "alice.damaged" sorts before the slash in "alice/".
            expected.insert(expected.begin(), account + ".damaged");
        }
        EXPECT_EQ(Files::List(elsewhere), expected);
    }
}

TEST_F(LocalGamesServicesTest, ASavedGamePastItsBoundOpensUnreadWithNoBytesAndACommitReplacesIt) {
    const Ref<LocalGamesServices> device = Device();
    SignIn(*device);
    const std::string file = cloud + "/alice/slot_1.save";
    // Sparse: read whole, it would take two gigabytes.
    Files::WriteText(file, "fizzwick-cloud 1\n3\n0\n0\n\n");
    std::filesystem::resize_file(file, std::int64_t{2} << 30);
    // The second open repeats the first, to show that the warning is not given again for the same
    // file.
    for (int open = 0; open < 2; ++open) {
        const Ref<SavedGameMetadata> opened = Open(*device, "slot_1");
        ASSERT_TRUE(opened);
        std::optional<Bytes> read;
        device->ReadBinaryData(opened, [&read](SavedGameRequestStatus, Bytes bytes) { read = std::move(bytes); });
        ASSERT_TRUE(StepUntil([&read] { return read.has_value(); }));
        // A small damaged file gives back its bytes as they are, but one past the bound gives
        // none.
        EXPECT_TRUE(read->empty());
    }
    ASSERT_EQ(Warnings().size(), 1U) << "told of once";
    EXPECT_THAT(Warnings()[0], testing::HasSubstr("holds 2147483648 bytes"));
    EXPECT_EQ(Commit(*device, Open(*device, "slot_1"), "mended"), SavedGameRequestStatus::Success);
    EXPECT_EQ(Read(*device, "slot_1"), "mended");
}

TEST_F(LocalGamesServicesTest, ALoadAndAReportOfTheAchievementsAnswerWhateverTheFileHolds) {
    const Ref<LocalGamesServices> device = Device();
    SignIn(*device);
    const std::string file = cloud + "/alice/achievements.txt";
    const auto load = [&] {
        // The outer optional tells whether the callback has run, and the inner one whether there
        // was a list. A load that failed and an empty list both end up as the empty text below.
        std::optional<std::optional<std::vector<PlatformAchievement>>> loaded;
        device->LoadAchievements([&loaded](std::optional<std::vector<PlatformAchievement>> list) { loaded = list; });
        EXPECT_TRUE(StepUntil([&loaded] { return loaded.has_value(); })) << "the load answers";
        std::string list;
        for (const PlatformAchievement& achievement : loaded->value_or(std::vector<PlatformAchievement>{})) {
            list += Format("{0} {1}; ", achievement.id, achievement.percentCompleted);
        }
        return list;
    };
    const auto report = [&] {
        std::optional<bool> reported;
        device->ReportProgress("fifth", 10.0, [&reported](bool isReported) { reported = isReported; });
        EXPECT_TRUE(StepUntil([&reported] { return reported.has_value(); })) << "the report answers";
        return reported.value_or(false);
    };

    // The first three lines each have one number that is not accepted: a last field far too large,
    // a negative one, and a percentage that is no number. The second "fourth" repeats an id, so
    // the 30 read first stays and the 90 is dropped, and "x" lacks its fields.
    Files::WriteText(file, "first 50 9000000000000000000\nsecond 20 -1\nthird nan 0\nfourth 30 0\nfourth 90 0\nx\n");
    EXPECT_EQ(load(), "fourth 30; ") << "a line that does not read is skipped, and a second of one id";
    EXPECT_TRUE(report());
    EXPECT_EQ(load(), "fourth 30; fifth 10; ");

    // The good lines are still at the start of the file, but its size now rules it out as a whole,
    // so "fourth" is lost as well.
    std::filesystem::resize_file(file, std::int64_t{2} << 30);
    EXPECT_EQ(load(), "") << "a file past its bound holds nothing that reads";
    // A report onto an unreadable list begins a new one, which afterwards holds just the
    // achievement reported.
    EXPECT_TRUE(report());
    EXPECT_EQ(load(), "fifth 10; ");
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("holds 2147483648 bytes")));
}

TEST_F(LocalGamesServicesTest, AReportWhileAnotherDeviceWritesTheAchievementsWaitsAndLosesNeither) {
    const Ref<LocalGamesServices> device = Device();
    SignIn(*device);
    std::optional<bool> reported;
    device->ReportProgress("first", 50.0, [&reported](bool isReported) { reported = isReported; });
    ASSERT_TRUE(StepUntil([&reported] { return reported.has_value(); }));

    // Another device is halfway through its own write of the account's list, which it read with "first" in it.
    auto other = std::make_unique<Files::PendingFile>(cloud + "/alice/achievements.txt");
    reported.reset();
    device->ReportProgress("second", 30.0, [&reported](bool isReported) { reported = isReported; });
    StepSeconds(0.5f);
    EXPECT_FALSE(reported) << "the report waits for the other device";
    // The other device's list has "third" but knows nothing of "second", which is still waiting to
    // be reported.
    other->Append(BytesOf("first 50 0\nthird 70 0\n"));
    other->Finish();
    other.reset();
    ASSERT_TRUE(StepUntil([&reported] { return reported.has_value(); }));
    EXPECT_TRUE(*reported);

    std::optional<std::optional<std::vector<PlatformAchievement>>> loaded;
    device->LoadAchievements([&loaded](std::optional<std::vector<PlatformAchievement>> list) { loaded = list; });
    ASSERT_TRUE(StepUntil([&loaded] { return loaded.has_value(); }));
    ASSERT_TRUE(loaded->has_value());
    std::string list;
    for (const PlatformAchievement& achievement : **loaded) {
        list += Format("{0} {1}; ", achievement.id, achievement.percentCompleted);
    }
    // "second" stands last because the report read the list after the other device had finished
    // and added its own line to that. Had it read before waiting, "third" would be missing here.
    EXPECT_EQ(list, "first 50; third 70; second 30; ") << "neither device's report was written over";
}

} // namespace

} // namespace Quill::Testing
