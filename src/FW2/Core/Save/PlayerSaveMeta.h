#pragma once

#include "FW2/Core/Save/Format/SavedValues.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/Serialization/ManagedMessagePackMapMeta.h"

#include <string>
#include <string_view>
#include <utility>

namespace Quill::FW2 {

/// What the slot screens show of a save without loading it. Its setters only store.
class PlayerSaveMeta final : public ManagedMessagePackMapMeta<PlayerSaveMeta> {
public:
    static void Describe(TypeBuilder<PlayerSaveMeta>& type);

    std::string Nickname() const { return _nickname.value_or(""); }
    void SetNickname(std::string nickname) { _nickname = std::move(nickname); }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    int XP() const { return _xp; }
    void SetXP(int xp) { _xp = xp; }
    /// Those of the last unlocked season.
    int Coins() const { return _coins; }
    void SetCoins(int coins) { _coins = coins; }
    /// That season's number, less 1.
    int CoinType() const { return _coinType; }
    void SetCoinType(int coinType) { _coinType = coinType; }
    int Gems() const { return _gems; }
    void SetGems(int gems) { _gems = gems; }
    std::string Avatar() const { return _avatar.value_or(""); }
    void SetAvatar(std::string key) { _avatar = std::move(key); }

    /// When the changes of the last write began.
    DateTime TimestampUTC() const { return _timestampUTC; }
    void SetTimestampUTC(DateTime time) { _timestampUTC = time; }
    std::string TimestampUTCString() const;
    void SetTimestampUTCString(std::string_view text);
    DateTime Timestamp() const { return _timestampUTC.ToLocalTime(); }

    /// When a save was last written, as the player is to read it. Each write is stamped after the one before it, so
    /// where the clock was put back since, the stamp lies ahead of now: then it is when the changes of that write
    /// began, and never later than now.
    static DateTime ShownSaveTimeUTC(DateTime writtenUTC, DateTime changedUTC);
    DateTime ShownSaveTimeUTC() const { return ShownSaveTimeUTC(GetSaveDataModifiedUTC(), _timestampUTC); }

    void OnSaveDataSaved(const std::string& filePath, const Ref<IManagedData>& saveData) override;

    /// Sums up any save, such as a copy from the cloud. The amounts are 0 while no configuration or no save is current.
    void Ingest(const Ref<PlayerSaveData>& playerSaveData);

private:
    void IngestAmounts(const PlayerSaveData& playerSaveData, const IGameConfig& config);

    SavedText _nickname;
    int _level = 0;
    int _xp = 0;
    int _coins = 0;
    int _coinType = 0;
    int _gems = 0;
    SavedText _avatar;
    DateTime _timestampUTC;
};

} // namespace Quill::FW2
