/*
 * Turns the words of a steering command into calls on the local games services, and throws
 * `ArgumentError` for words that do not fit. `Control` picks the branch by the first word, and the
 * small readers above it turn the later words into enums or seconds. Arguments are read before the
 * setter they feed is called, so a line that a reader refuses changes nothing.
 */
#include "Platform/LocalGamesServices.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/NumberText.h"

#include <map>

// The commands by which play files and tests steer the local games services.

namespace Quill::Platform {

using namespace Engine;

namespace {

/// The word after the command, or `ArgumentError` when there is none.
const std::string& WordAfter(const std::vector<std::string>& words, std::size_t index) {
    // The message quotes the first word, so the writer of a play file sees which command was cut
    // short.
    if (index >= words.size()) {
        throw ArgumentError("stand-in games: \"" + words.front() + "\" wants more words");
    }
    return words[index];
}

LocalSignInOutcome ReadSignInOutcome(const std::string& word) {
    static const std::map<std::string, LocalSignInOutcome> outcomes{{"succeed", LocalSignInOutcome::Succeed},
                                                                    {"fail", LocalSignInOutcome::Fail},
                                                                    {"cancel", LocalSignInOutcome::Cancel},
                                                                    {"never", LocalSignInOutcome::NeverAnswer}};
    // The match is exact and case-sensitive: `cancel` is found, `Cancel` throws.
    const auto outcome = outcomes.find(word);
    if (outcome == outcomes.end()) {
        throw ArgumentError("stand-in games sign-in: expected succeed, fail, cancel or never");
    }
    return outcome->second;
}

LocalSavedGameStep ReadSavedGameStep(const std::string& word) {
    static const std::map<std::string, LocalSavedGameStep> steps{
        {"open", LocalSavedGameStep::Open}, {"read", LocalSavedGameStep::Read}, {"commit", LocalSavedGameStep::Commit}};
    const auto step = steps.find(word);
    if (step == steps.end()) {
        throw ArgumentError("stand-in games fail: expected open, read or commit");
    }
    return step->second;
}

// The status is optional: `fail open` leaves index 2 past the end and gives `InternalError`, while
// a word that is there but names no status throws.
SavedGameRequestStatus ReadStatus(const std::vector<std::string>& words, std::size_t index) {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    if (index < words.size() && !TryParseEnum(words[index], status)) {
        throw ArgumentError("stand-in games fail: there is no status \"" + words[index] + "\"");
    }
    return status;
}

float ReadSeconds(const std::string& word) {
    float seconds = 0.0f;
    // Zero is accepted; negative numbers and text that does not parse are refused.
    if (!TryParse(word, seconds) || seconds < 0.0f) {
        throw ArgumentError("stand-in games delay: expected seconds, not \"" + word + "\"");
    }
    return seconds;
}

} // namespace

void LocalGamesServices::Control(const std::vector<std::string>& words) {
    const std::string& command = WordAfter(words, 0);
    if (command == "sign-in") {
        SetSignInOutcome(ReadSignInOutcome(WordAfter(words, 1)));
    } else if (command == "pick-account") {
        SetAccountToPick(WordAfter(words, 1));
    } else if (command == "sign-out") {
        SignOut();
    } else if (command == "switch-account") {
        SwitchAccount(WordAfter(words, 1));
    } else if (command == "fail") {
        // Both words are read before `FailNext` runs, so a misspelt status leaves no failure
        // waiting for the step.
        FailNext(ReadSavedGameStep(WordAfter(words, 1)), ReadStatus(words, 2));
    } else if (command == "delay") {
        SetAnswerDelay(ReadSeconds(WordAfter(words, 1)));
    } else if (command == "conflict") {
        AddConflictOfOwnCopy(WordAfter(words, 1));
    } else {
        throw ArgumentError("stand-in games: there is no command \"" + command + "\"");
    }
}

// Makes a conflict without a second device: what is read from the signed-in account's copy is
// handed back as the conflicting one.
void LocalGamesServices::AddConflictOfOwnCopy(const std::string& name) {
    if (!_signedInAccount) {
        throw ArgumentError("stand-in games conflict: nobody is signed in");
    }
    Bytes data;
    TryReadCopy(*_signedInAccount, name, data);
    AddConflictingCopy(*_signedInAccount, name, data);
}

} // namespace Quill::Platform
