/*
 * Runs the program headless over a save prepared in the fixture's game. SetUp boots that game and
 * passes the first session, a test may then change its state, and Play writes it to the user
 * folder that the child process reads. The exit code and output go back to the test, which does
 * the judging.
 */
#include "FW2/Support/ProgramSittingTest.h"

#include "Engine/Core/Json.h"
#include "Engine/IO/Files.h"
#include "Engine/Text/Localization.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

void PrintTo(const Sitting& sitting, std::ostream* out) {
    *out << sitting.size << " " << sitting.locale;
}

void ProgramSittingTest::SetUp() {
    BootGame();
    PassFirstSession();
}

ProgramSittingTest::Outcome ProgramSittingTest::Play(const std::string& name, const std::string& now) {
    // On a failed save the program is not started; -1 and the message stand in for its exit code
    // and output.
    if (!Await(GameSessionUtility::SaveToDiskAsync())) {
        return {-1, "the game set up for the program was not saved"};
    }
    // The settings keep what the fixture's game wrote, the language aside.
    const std::string path = UserFolder() + "/settings.json";
    Json settings = Files::Exists(path) ? Json::Parse(Files::ReadText(path)) : Json::MakeObject();
    settings.Set(Localization::LocaleSettingKey, Json(GetParam().locale));
    Files::WriteText(path, settings.Dump(true));
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          GetParam().size, "--seed", "1", "--now", now, "--play",
                          SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                         UserFolder() + "/output");
    const int exitCode = process.Wait();
    return {exitCode, process.Output()};
}

} // namespace Quill::Testing
