#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Object.h"
#include "FW2/Fwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::FW2 {

/// One value of the player's data that the backend keeps.
struct UserDataRecord {
    std::string Value;
};

/// What a login brings back besides the account, when the login asked for it.
struct GetPlayerCombinedInfoResultPayload {
    /// Absent when the login did not ask for the user data.
    std::optional<Engine::OrderedMap<std::string, UserDataRecord>> UserData;
    std::uint32_t UserDataVersion = 0;
};

/// The backend's answer to a login.
class LoginResult final : public Engine::Object {
public:
    const std::string& PlayFabId() const { return _playFabId; }
    void SetPlayFabId(std::string id) { _playFabId = std::move(id); }
    /// Absent when the login asked for nothing besides the account.
    const std::optional<GetPlayerCombinedInfoResultPayload>& InfoResultPayload() const { return _infoResultPayload; }
    void SetInfoResultPayload(std::optional<GetPlayerCombinedInfoResultPayload> payload) {
        _infoResultPayload = std::move(payload);
    }

private:
    std::string _playFabId;
    std::optional<GetPlayerCombinedInfoResultPayload> _infoResultPayload;
};

} // namespace Quill::FW2
