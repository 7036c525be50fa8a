#pragma once

#include "Engine/Core/Function.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalGamesServices.h"

#include <optional>
#include <string>

namespace Quill::Testing {

using Service = GooglePlayGamesCloudDataService;

/// Answers every question of a sync alike, and counts them.
class SteadyDelegate final : public IGooglePlayGamesCloudSyncDelegate {
public:
    explicit SteadyDelegate(PlayerSaveDataConflictResolution answer, Action<> onAnswer = {})
        : _answer(answer), _onAnswer(std::move(onAnswer)) {}
    Task<PlayerSaveDataConflictResolution> ResolveConflictAsync(Ref<PlayerSaveDataVersion>,
                                                                Ref<PlayerSaveDataVersion>) override {
        ++_questions;
        _onAnswer.InvokeIfSet();
        co_return _answer;
    }
    Task<PlayerSaveDataTransferResolution> ResolveTransferAsync() override {
        co_return PlayerSaveDataTransferResolution::AllowTransfer;
    }
    int Questions() const { return _questions; }

private:
    PlayerSaveDataConflictResolution _answer;
    Action<> _onAnswer;
    int _questions = 0;
};

/// The game with the platform's sign-in and the cloud sync service, on a cloud of its own. Each account's copies are
/// summed up as the nickname of the save and its version: "Hazel v3".
class CloudTest : public GameTest {
protected:
    /// Returns once the cloud service is up and the device counts as online.
    void BootCloud(const std::string& account);

    static Handle<Service> Cloud() { return Service::Instance(); }
    static Platform::LocalGamesServices& Games();

    /// "none", "unreadable", or the nickname and version of the signed-in account's copy.
    std::string CloudCopy(int slot);
    /// A cloud copy of a save with that nickname, changed later than the device's save: of the game with that player
    /// id, or of the device's game in play when none is given.
    Bytes CloudBlob(const std::string& nickname, std::uint32_t version,
                    const std::optional<std::string>& playerId = std::nullopt);
    void PutCloudCopy(int slot, const std::string& nickname, std::uint32_t version,
                      const std::optional<std::string>& playerId = std::nullopt);
    void PutCloudBytes(int slot, const Bytes& bytes);
    void ClearCloud();

    void FailNextLoad();
    void FailNextCommit();
    void SignIn(const std::string& account);
    static void SetOnline(bool isOnline);

    static int Uploads();
    static int Loads();

private:
    int _blobs = 0;
};

} // namespace Quill::Testing
