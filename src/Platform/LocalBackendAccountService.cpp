#include "Platform/LocalBackendAccountService.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/FileStream.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

namespace Quill::Platform {

using namespace Engine;

namespace {

constexpr const char* LoginsFile = "logins.json";
constexpr const char* UserDataFile = "UserData.json";

/// The folders of the accounts, each a subfolder of the backend's own.
std::vector<std::string> AccountIds(const std::string& folder) {
    std::vector<std::string> ids;
    if (!Files::FolderExists(folder)) {
        return ids;
    }
    for (const FolderEntry& entry : FileSystem().ReadFolder(folder)) {
        if (entry.isFolder) {
            ids.push_back(entry.name);
        }
    }
    std::ranges::sort(ids);
    return ids;
}

bool IsBlankText(const std::string& text) {
    return Trim(text).empty();
}

int Milliseconds(float seconds) {
    return static_cast<int>(std::lround(seconds * 1000.0f));
}

BackendError Refusal(BackendErrorCode code, int httpCode, std::string message) {
    return {.error = code, .httpCode = httpCode, .errorMessage = std::move(message)};
}

const std::string& BackendWordAfter(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) {
        throw ArgumentError("stand-in backend: \"" + (words.empty() ? std::string() : words.front()) +
                            "\" wants more words");
    }
    return words[index];
}

/// The id of the account that a credential creates, drawn from the credential rather than from the run's random
/// numbers: a login that the game starts by itself must not change what a seed plays.
std::string NewAccountId(BackendLoginKind kind, const std::string& credential) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char character : EnumName(kind) + std::string(1, '\0') + credential) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ull;
    }
    return ToUpper(Format("{0:x16}", hash));
}

/// How one login ends.
struct LoginOutcome {
    std::optional<BackendLoginAnswer> answer;
    BackendError error;
};

std::string LoginsPath(const std::string& folder, const std::string& playFabId) {
    return Paths::Join(Paths::Join(folder, playFabId), LoginsFile);
}

void KeepAside(const std::string& playFabId, const std::string& path, const std::string& damage) {
    // What cannot be an account's logins is that file's damage alone: kept aside, so that the account is made anew.
    try {
        const std::string kept = Files::SetAside(path);
        Log::Warning(Format("The stand-in backend skips the account {0}, whose logins {1} do not read ({2}), and keeps "
                            "them as {3}.",
                            playFabId, path, damage, kept));
    } catch (const IOError& error) {
        Log::Warning(Format("The stand-in backend skips the account {0}, whose logins {1} do not read ({2}), and "
                            "cannot move them aside: {3}",
                            playFabId, path, damage, error.what()));
    }
}

/// The account's logins; none where they cannot be read now, or are damaged and so set aside.
std::optional<Json> ReadLogins(const std::string& folder, const std::string& playFabId) {
    const std::string path = LoginsPath(folder, playFabId);
    try {
        if (!Files::EntryAt(path)) {
            return std::nullopt;
        }
        // A link is no file of the account's, wherever it leads.
        if (Files::EntryAt(path) != EntryKind::File) {
            throw FileDamagedError("\"" + path + "\" is no file", path);
        }
        return Json::Parse(Files::ReadText(path, LocalBackendAccountService::MaxLoginsFileLength));
    } catch (...) {
        const ReadFailure failure = ReadFailure::Of(std::current_exception(), path);
        if (!failure.IsDamage()) {
            // It may be whole: it stays as it is.
            Log::Warning("The stand-in backend skips the account " + playFabId + " for now: " + failure.Reason());
            return std::nullopt;
        }
        KeepAside(playFabId, path, failure.Reason());
        return std::nullopt;
    }
}

std::optional<std::string> FindAccount(const std::string& folder, BackendLoginKind kind,
                                       const std::string& credential) {
    std::vector<std::string> ids;
    try {
        ids = AccountIds(folder);
    } catch (const IOError& error) {
        Log::Warning("The stand-in backend cannot list its accounts now: " + std::string(error.what()));
    }
    for (const std::string& id : ids) {
        const std::optional<Json> logins = ReadLogins(folder, id);
        const Json* listed = logins ? logins->Find(EnumName(kind)) : nullptr;
        if (listed && listed->IsArray() &&
            std::any_of(listed->Items().begin(), listed->Items().end(),
                        [&](const Json& entry) { return entry.IsString() && entry.AsString() == credential; })) {
            return id;
        }
    }
    return std::nullopt;
}

std::string CreateAccount(const std::string& folder, BackendLoginKind kind, const std::string& credential) {
    const std::string id = NewAccountId(kind, credential);
    const std::string path = LoginsPath(folder, id);
    // The service keeps its accounts on a server of its own, whatever room the device has: an account that cannot be
    // stored here still answers, for this run, and is stored at a later login.
    Json logins = Json::MakeObject();
    logins.Set(EnumName(kind), Json::MakeArray({Json(credential)}));
    try {
        // Logins that stand there and could not be read now may list more than this credential.
        if (Files::EntryAt(path)) {
            Log::Warning("The stand-in backend cannot read " + path + " now, so it answers for the account " + id +
                         " without storing it.");
            return id;
        }
        Files::WriteText(path, logins.Dump(true));
    } catch (const IOError& error) {
        Log::Warning("The stand-in backend cannot store the new account " + id + " in " + path +
                     ", and answers for it "
                     "in this run alone: " +
                     error.what());
    }
    return id;
}

OrderedMap<std::string, std::string> ReadUserData(const std::string& folder, const std::string& playFabId) {
    OrderedMap<std::string, std::string> userData;
    const std::string path = Paths::Join(Paths::Join(folder, playFabId), UserDataFile);
    if (!Files::Exists(path)) {
        return userData;
    }
    FileStream file(path, FileMode::Read);
    Bytes bytes;
    if (!file.TryReadToEnd(LocalBackendAccountService::MaxUserDataFileSize, bytes)) {
        throw IOError(Format("{0} holds more than {1} bytes", path, LocalBackendAccountService::MaxUserDataFileSize));
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A byte-order mark, as a text editor may leave one, is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const Json stored = Json::Parse(text);
    for (const Json::Member& member : stored.Members()) {
        // The service sends each value as a record; a plain text is taken as its value.
        const Json& value = member.value.IsObject() ? member.value.At("Value") : member.value;
        userData[member.key] = value.AsString();
    }
    return userData;
}

LoginOutcome Answer(const std::string& folder, const std::string& titleId, const BackendLoginRequest& request) {
    LoginOutcome outcome;
    if (IsBlankText(request.titleId) || request.titleId != titleId) {
        outcome.error = Refusal(BackendErrorCode::InvalidTitleId, 400, "Invalid title id.");
        return outcome;
    }
    if (IsBlankText(request.credential)) {
        outcome.error = Refusal(BackendErrorCode::InvalidParams, 400, "Invalid input parameters.");
        return outcome;
    }
    BackendLoginAnswer answer;
    std::optional<std::string> account = FindAccount(folder, request.kind, request.credential);
    if (!account) {
        if (!request.createAccount.value_or(false)) {
            outcome.error = Refusal(BackendErrorCode::AccountNotFound, 400, "User not found.");
            return outcome;
        }
        account = CreateAccount(folder, request.kind, request.credential);
        answer.newlyCreated = true;
    }
    answer.playFabId = *account;
    if (request.infoRequestParameters && request.infoRequestParameters->getUserData) {
        try {
            answer.userData = ReadUserData(folder, *account);
        } catch (const std::exception& error) {
            Log::Warning("The stand-in backend cannot read the user data of " + *account + ": " + error.what());
            outcome.error = Refusal(BackendErrorCode::Unknown, 500, "Internal server error.");
            return outcome;
        }
    }
    outcome.answer = std::move(answer);
    return outcome;
}

} // namespace

LocalBackendAccountService::LocalBackendAccountService(std::string folder) : _folder(std::move(folder)) {
    if (_folder.empty()) {
        _folder = Paths::Join(Global<ApplicationPaths>().UserFolder(), "backend");
    }
}

void LocalBackendAccountService::Login(const BackendLoginRequest& request, Action<BackendLoginAnswer> onSuccess,
                                       Action<BackendError> onError) {
    _requests.push_back(request);
    const std::optional<LocalBackendOutcome> scripted = std::exchange(_nextOutcome, std::nullopt);
    if (scripted == LocalBackendOutcome::NeverAnswer || _answerDelaySeconds >= RequestTimeoutSeconds) {
        // The client gives up on the request, as it would on a service that hangs.
        Delay(Milliseconds(RequestTimeoutSeconds)).OnCompleted(WhileAlive(this, [onError = std::move(onError)] {
            onError(Refusal(BackendErrorCode::ConnectionError, 0, "The request timed out."));
        }));
        return;
    }
    std::optional<LoginOutcome> refusal;
    switch (scripted.value_or(LocalBackendOutcome::Answer)) {
    case LocalBackendOutcome::WrongCredentials:
        refusal = {.error = Refusal(BackendErrorCode::InvalidAccessToken, 400, "The credentials are not valid.")};
        break;
    case LocalBackendOutcome::NetworkError:
        refusal = {.error = Refusal(BackendErrorCode::ConnectionError, 0, "Failed to reach the server.")};
        break;
    case LocalBackendOutcome::HttpStatus:
        refusal = {.error =
                       Refusal(BackendErrorCode::ServiceUnavailable, _nextHttpStatus, "The service is unavailable.")};
        break;
    default:
        break;
    }
    // The service's store lies on the device's disk: it is read and written by a file job, so that a disk that holds a
    // call holds up the login alone, as a slow server would, and no frame waits for it.
    const bool emptiesUserData = scripted == LocalBackendOutcome::EmptyUserData;
    const Task<LoginOutcome> outcome =
        refusal ? CompletedTask(*refusal)
                : RunFileJob<LoginOutcome>({_folder}, [folder = _folder, titleId = _titleId, request, emptiesUserData] {
                      LoginOutcome answered = Answer(folder, titleId, request);
                      if (answered.answer && emptiesUserData && answered.answer->userData) {
                          answered.answer->userData->clear();
                      }
                      return answered;
                  });
    const bool isAnsweredNow = outcome.IsCompleted();
    outcome.OnCompleted(WhileAlive(this, [outcome, isAnsweredNow, delay = _answerDelaySeconds,
                                          onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        LoginOutcome answered;
        try {
            answered = outcome.Result();
        } catch (const std::exception& error) {
            Log::Warning("The stand-in backend cannot answer a login from its folder: " + std::string(error.what()));
            answered.error = Refusal(BackendErrorCode::Unknown, 500, "Internal server error.");
        }
        Action<> answer = [answered = std::move(answered), onSuccess, onError] {
            if (answered.answer) {
                onSuccess(*answered.answer);
            } else {
                onError(answered.error);
            }
        };
        if (delay > 0.0f) {
            Delay(Milliseconds(delay)).OnCompleted(std::move(answer));
        } else if (isAnsweredNow) {
            // Never inside the request.
            Global<Scheduler>().Post(std::move(answer));
        } else {
            answer();
        }
    }));
}

std::string LocalBackendAccountService::AddAccount(BackendLoginKind kind, const std::string& credential,
                                                   const OrderedMap<std::string, std::string>& userData) {
    const std::string id = CreateAccount(_folder, kind, credential);
    Json stored = Json::MakeObject();
    for (const auto& [key, value] : userData) {
        stored.Set(key, Json::MakeObject({{"Value", Json(value)}}));
    }
    Files::WriteText(Paths::Join(Paths::Join(_folder, id), UserDataFile), stored.Dump(true));
    return id;
}

void LocalBackendAccountService::FailNext(LocalBackendOutcome outcome, int httpStatus) {
    _nextOutcome = outcome;
    _nextHttpStatus = httpStatus;
}

void LocalBackendAccountService::Control(const std::vector<std::string>& words) {
    const std::string& command = BackendWordAfter(words, 0);
    if (command == "title") {
        SetTitleId(BackendWordAfter(words, 1));
        return;
    }
    if (command == "delay") {
        float seconds = 0.0f;
        if (!TryParse(BackendWordAfter(words, 1), seconds) || seconds < 0.0f) {
            throw ArgumentError("stand-in backend delay: expected seconds");
        }
        SetAnswerDelay(seconds);
        return;
    }
    if (command != "fail") {
        throw ArgumentError("stand-in backend: there is no command \"" + command + "\"");
    }
    static const std::map<std::string, LocalBackendOutcome> outcomes{
        {"wrong-credentials", LocalBackendOutcome::WrongCredentials},
        {"network", LocalBackendOutcome::NetworkError},
        {"http", LocalBackendOutcome::HttpStatus},
        {"empty-user-data", LocalBackendOutcome::EmptyUserData},
        {"never", LocalBackendOutcome::NeverAnswer}};
    const auto outcome = outcomes.find(BackendWordAfter(words, 1));
    if (outcome == outcomes.end()) {
        throw ArgumentError(
            "stand-in backend fail: expected wrong-credentials, network, http, empty-user-data or never");
    }
    int status = 503;
    if (outcome->second == LocalBackendOutcome::HttpStatus && !TryParse(BackendWordAfter(words, 2), status)) {
        throw ArgumentError("stand-in backend fail http: expected a status number");
    }
    FailNext(outcome->second, status);
}

} // namespace Quill::Platform
