#pragma once

#include "FW2/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2::Constants {

/// One of the ways a level is played: for a star or as an extra shift, normal or hard. A value, compared by key.
class LevelVariantType {
public:
    static constexpr char Star1Key[] = "v1";
    static constexpr char Star2Key[] = "v2";
    static constexpr char Star3Key[] = "v3";
    static constexpr char ExtraShiftKey[] = "v0";
    static constexpr char HardStar1Key[] = "h1";
    static constexpr char HardStar2Key[] = "h2";
    static constexpr char HardStar3Key[] = "h3";
    static constexpr char HardExtraShiftKey[] = "h0";

    static const LevelVariantType Star1;
    static const LevelVariantType Star2;
    static const LevelVariantType Star3;
    static const LevelVariantType ExtraShift;
    static const LevelVariantType HardStar1;
    static const LevelVariantType HardStar2;
    static const LevelVariantType HardStar3;
    static const LevelVariantType HardExtraShift;

    /// The unknown variant.
    constexpr LevelVariantType() = default;
    constexpr LevelVariantType(const char* key, int star, const char* name) : _key(key), _star(star), _name(name) {}

    /// The extra shift for any star but 1, 2 and 3.
    static LevelVariantType VariantForStar(int star, bool isHard);
    /// The unknown variant for any other key.
    static LevelVariantType VariantForKey(std::string_view key);

    std::string Key() const { return _key; }
    /// The star that it is played for; 0 for an extra shift.
    constexpr int Star() const { return _star; }
    std::string Name() const { return _name; }

    bool operator==(const LevelVariantType& other) const { return Key() == other.Key(); }

private:
    const char* _key = "??";
    int _star = -1;
    const char* _name = "Unknown";
};

inline constexpr LevelVariantType LevelVariantType::Star1{Star1Key, 1, "Star 1"};
inline constexpr LevelVariantType LevelVariantType::Star2{Star2Key, 2, "Star 2"};
inline constexpr LevelVariantType LevelVariantType::Star3{Star3Key, 3, "Star 3"};
inline constexpr LevelVariantType LevelVariantType::ExtraShift{ExtraShiftKey, 0, "Extra Shift"};
inline constexpr LevelVariantType LevelVariantType::HardStar1{HardStar1Key, 1, "Star 1 (Hard)"};
inline constexpr LevelVariantType LevelVariantType::HardStar2{HardStar2Key, 2, "Star 2 (Hard)"};
inline constexpr LevelVariantType LevelVariantType::HardStar3{HardStar3Key, 3, "Star 3 (Hard)"};
inline constexpr LevelVariantType LevelVariantType::HardExtraShift{HardExtraShiftKey, 0, "Extra Shift (Hard)"};

/// One of a tool's upgrade levels. A value, compared by key.
class ToolUpgradeLevelVariantType {
public:
    static constexpr char UpgradeLevel1Key[] = "v1";
    static constexpr char UpgradeLevel2Key[] = "v2";
    static constexpr char UpgradeLevel3Key[] = "v3";

    static const ToolUpgradeLevelVariantType UpgradeLevel1;
    static const ToolUpgradeLevelVariantType UpgradeLevel2;
    static const ToolUpgradeLevelVariantType UpgradeLevel3;

    /// The unknown variant, which both look-ups give for a miss.
    constexpr ToolUpgradeLevelVariantType() = default;
    constexpr ToolUpgradeLevelVariantType(const char* key, int level, const char* name)
        : _key(key), _level(level), _name(name) {}

    static ToolUpgradeLevelVariantType VariantForLevel(int level);
    static ToolUpgradeLevelVariantType VariantForKey(std::string_view key);

    std::string Key() const { return _key; }
    constexpr int Level() const { return _level; }
    std::string Name() const { return _name; }

    bool operator==(const ToolUpgradeLevelVariantType& other) const { return Key() == other.Key(); }

private:
    const char* _key = "??";
    int _level = -1;
    const char* _name = "Unknown";
};

inline constexpr ToolUpgradeLevelVariantType ToolUpgradeLevelVariantType::UpgradeLevel1{UpgradeLevel1Key, 1, "Level 1"};
inline constexpr ToolUpgradeLevelVariantType ToolUpgradeLevelVariantType::UpgradeLevel2{UpgradeLevel2Key, 2, "Level 2"};
inline constexpr ToolUpgradeLevelVariantType ToolUpgradeLevelVariantType::UpgradeLevel3{UpgradeLevel3Key, 3, "Level 3"};

/// Which of a thing's prices applies. Code passes a pointer to one of the two instances, or null for no group.
class PriceGroup {
public:
    static const PriceGroup Main;
    static const PriceGroup Alt;

    constexpr PriceGroup(const char* key, const char* name) : _key(key), _name(name) {}
    PriceGroup(const PriceGroup&) = delete;

    /// Null for any other key.
    static const PriceGroup* FromKey(std::string_view key);

    std::string Key() const { return _key; }
    std::string Name() const { return _name; }

private:
    const char* _key;
    const char* _name;
};

inline constexpr PriceGroup PriceGroup::Main{"main", "Main"};
inline constexpr PriceGroup PriceGroup::Alt{"alt", "Alternate"};

/// A named difficulty value.
class Difficulty {
public:
    static const Difficulty Easy;
    static const Difficulty Medium;
    static const Difficulty Hard;
    static const Difficulty Insant;

    constexpr Difficulty(const char* name, int value) : _name(name), _value(value) {}
    Difficulty(const Difficulty&) = delete;

    /// Null for any other value.
    static const Difficulty* FromValue(int value);

    std::string Name() const { return _name; }
    constexpr int Value() const { return _value; }

private:
    const char* _name;
    int _value;
};

inline constexpr Difficulty Difficulty::Easy{"Easy", 1};
inline constexpr Difficulty Difficulty::Medium{"Medium", 2};
inline constexpr Difficulty Difficulty::Hard{"Hard", 3};
inline constexpr Difficulty Difficulty::Insant{"Insane", 4};

} // namespace Quill::FW2::Constants
