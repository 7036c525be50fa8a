#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Enum.h"
#include "FW2/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Where a level of an authored level list stood.
enum class VenueLevelState { INVALID, UNAVAILABLE, AVAILABLE, SELECTED, HIDDEN, COMPLETED };
QUILL_ENUM(VenueLevelState, INVALID, UNAVAILABLE, AVAILABLE, SELECTED, HIDDEN, COMPLETED);

/// Where the chest of an authored level list stood.
enum class VenueChestState { LOCKED, UNLOCKED, OPENED };
QUILL_ENUM(VenueChestState, LOCKED, UNLOCKED, OPENED);

/// A rule or badge of a level, as the level list once showed it.
enum class LevelLimitation {
    BREAK,
    BURN,
    ESCAPE,
    NO_DEVOURVED,
    NO_MELTED,
    OVERBACK,
    OVERCARVE,
    OVERSTEEP,
    PATRON,
    SCAVENGE,
    SHAPESHIFT,
    STEAL,
    TRASH
};
QUILL_ENUM(LevelLimitation, BREAK, BURN, ESCAPE, NO_DEVOURVED, NO_MELTED, OVERBACK, OVERCARVE, OVERSTEEP, PATRON,
           SCAVENGE, SHAPESHIFT, STEAL, TRASH);

/// One level of an authored level list.
struct VenueLevelData {
    static void Describe(TypeBuilder<VenueLevelData>& type);

    int StarKeyIndex() const { return _starKeyIndex; }
    VenueLevelState State() const { return _state; }
    int CoinRewardAmount() const { return _coinRewardAmount; }
    int TimeLimit() const { return _timeLimit; }
    const std::vector<LevelLimitation>& LevelLimitationList() const { return _levelLimitationList; }

    int _starKeyIndex = 0;
    VenueLevelState _state = VenueLevelState::INVALID;
    int _coinRewardAmount = 0;
    int _timeLimit = 0;
    std::vector<LevelLimitation> _levelLimitationList;
};

/// The chest of an authored level list.
struct VenueChestData {
    static void Describe(TypeBuilder<VenueChestData>& type);

    int MaxKeyCount() const { return _maxKeyCount; }
    VenueChestState State() const { return _state; }

    int _maxKeyCount = 0;
    VenueChestState _state = VenueChestState::LOCKED;
};

/// The extra shift of an authored level list.
struct ExtraShiftData {
    static void Describe(TypeBuilder<ExtraShiftData>& type);

    int ExtraShiftIndex() const { return _extraShiftIndex; }
    int CoinRewardAmount() const { return _coinRewardAmount; }
    int TimeLimit() const { return _timeLimit; }
    const std::vector<LevelLimitation>& LevelLimitationList() const { return _levelLimitationList; }

    int _extraShiftIndex = 0;
    int _coinRewardAmount = 0;
    int _timeLimit = 0;
    std::vector<LevelLimitation> _levelLimitationList;
};

/// The endless mode of an authored level list.
struct EndlessModeData {
    static void Describe(TypeBuilder<EndlessModeData>& type);

    const std::vector<LevelLimitation>& LevelLimitationList() const { return _levelLimitationList; }
    const std::vector<LevelLimitation>& BadgesList() const { return _badgesList; }

    std::vector<LevelLimitation> _levelLimitationList;
    std::vector<LevelLimitation> _badgesList;
};

/// A limitation and the template that shows it.
struct LimitationData {
    static void Describe(TypeBuilder<LimitationData>& type);

    LevelLimitation Limitation() const { return _limitation; }
    const AssetReference& LimitationTemplate() const { return _limitationTemplate; }

    LevelLimitation _limitation = LevelLimitation::BREAK;
    AssetReference _limitationTemplate;
};

/// A venue's level list as authored: its levels, chest, extra shift and endless mode. Kept as data; the level list
/// itself is built from the chapter's configuration.
class VenueLevelListData final : public Asset {
public:
    static void Describe(TypeBuilder<VenueLevelListData>& type);

    const std::string& VenueName() const { return _venueName; }
    int ChestIndex() const { return _chestIndex; }
    const VenueChestData& ChestData() const { return _chestData; }
    const FW2::ExtraShiftData& ExtraShiftData() const { return _extraShiftData; }
    const FW2::EndlessModeData& EndlessModeData() const { return _endlessModeData; }
    const std::vector<VenueLevelData>& VenueLevelDataList() const { return _venueLevelDataList; }
    float LevelCoinMultiplier() const { return _levelCoinMultiplier; }
    float LevelTimeLimitMultiplier() const { return _levelTimeLimitMultiplier; }

private:
    std::string _venueName;
    int _chestIndex = 0;
    VenueChestData _chestData;
    FW2::ExtraShiftData _extraShiftData;
    FW2::EndlessModeData _endlessModeData;
    std::vector<VenueLevelData> _venueLevelDataList;
    float _levelCoinMultiplier = 0.0f;
    float _levelTimeLimitMultiplier = 0.0f;
};

/// The templates of the limitations, as authored.
class VenueLevelLimitationsData final : public Asset {
public:
    static void Describe(TypeBuilder<VenueLevelLimitationsData>& type);

    const std::vector<LimitationData>& LevelLimitationList() const { return _levelLimitationList; }

private:
    std::vector<LimitationData> _levelLimitationList;
};

} // namespace Quill::FW2
