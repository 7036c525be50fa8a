#pragma once

#include "Engine/Net/IBackendAccountService.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Platform {

/// How the next login ends instead of the folder's answer. A test chooses; the game runs with `Answer`.
enum class LocalBackendOutcome {
    Answer,
    /// InvalidAccessToken, as for a token the service does not take.
    WrongCredentials,
    /// ConnectionError, with no HTTP status.
    NetworkError,
    /// ServiceUnavailable with the chosen status.
    HttpStatus,
    /// The account is found, and its user data comes back as an empty map.
    EmptyUserData,
    /// Never answers, as a service that hangs: the request times out.
    NeverAnswer,
};

/// Stands in for the backend account service over a local folder, one subfolder per account, named by its player
/// id. An account's "logins.json" lists the credentials that reach it, by kind (`{"AndroidDeviceId": ["..."]}`), and
/// its "UserData.json" is the user-data map as the service sends it back (`{"Key": {"Value": "..."}}`).
///
/// A login whose credential no account lists creates one when asked to, and else answers AccountNotFound. A blank
/// credential or title id is refused as the service refuses it. The folder is the service's own store, not the
/// device's: an account that cannot be stored in it (a full disk, logins that cannot be read now) still answers, for
/// that run, as the service would. Logins that are damaged, or anything but a file at their name, are kept aside as
/// ".damaged" with a warning that names them, and the account is made anew. A login reads and writes the folder in a
/// file job, while the frames go on, and answers once it is done. A test steers it through its port, a play file
/// through `stand-in backend ...` (see `Control`).
class LocalBackendAccountService final : public Engine::IBackendAccountService {
public:
    static constexpr const char* DefaultTitle = "F1Z2W";
    /// The most that an account's "UserData.json" may hold, four times what the game takes in. A larger file is
    /// refused unread, and the login fails as a service's does that cannot read its store.
    static constexpr std::size_t MaxUserDataFileSize = 4 << 20;
    /// An account's logins name a credential or two of each kind.
    static constexpr std::int64_t MaxLoginsFileLength = 64 * 1024;

    /// Empty for a "backend" folder in the user folder.
    explicit LocalBackendAccountService(std::string folder = {});

    std::string DefaultTitleId() const override { return _titleId; }
    void Login(const Engine::BackendLoginRequest& request, Engine::Action<Engine::BackendLoginAnswer> onSuccess,
               Engine::Action<Engine::BackendError> onError) override;

    // What a test or a play file steers.

    void SetTitleId(std::string titleId) { _titleId = std::move(titleId); }
    /// Every answer comes that much later, as over a slow network; one later than the request's time-out does not come.
    void SetAnswerDelay(float seconds) { _answerDelaySeconds = seconds; }
    /// The next login only; `httpStatus` for `HttpStatus`.
    void FailNext(LocalBackendOutcome outcome, int httpStatus = 503);
    /// An account reached by that credential, with that user data; returns its player id.
    std::string AddAccount(Engine::BackendLoginKind kind, const std::string& credential,
                           const Engine::OrderedMap<std::string, std::string>& userData);
    /// The requests as they came, oldest first.
    const std::vector<Engine::BackendLoginRequest>& Requests() const { return _requests; }
    const std::string& Folder() const { return _folder; }

    /// Carries out the words of a play file's `stand-in backend` line. Throws `ArgumentError` for words it does not
    /// know: `fail wrong-credentials|network|empty-user-data|never`, `fail http STATUS`, `title ID`, `delay SECONDS`.
    void Control(const std::vector<std::string>& words);

private:
    std::string _folder;
    std::string _titleId = DefaultTitle;
    std::optional<LocalBackendOutcome> _nextOutcome;
    int _nextHttpStatus = 503;
    float _answerDelaySeconds = 0.0f;
    std::vector<Engine::BackendLoginRequest> _requests;
};

} // namespace Quill::Platform
