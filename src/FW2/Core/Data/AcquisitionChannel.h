/*
 * Defines a closed set of constant channel objects, each tying a text key, a numeric id and a
 * display name together. A channel is passed around by the address of its instance, so the class
 * forbids copies and every user of the header shares the same objects. `FromId` and `FromKey` lead
 * from stored data back to an instance, and `IdOf` leads from a pointer to the number that a
 * record stores. Ids and keys must therefore stay unique, or a lookup could not tell two channels
 * apart.
 */
#pragma once

#include "FW2/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2::Constants {

/// Where the player got something. Saves keep the id; code passes a pointer to one of the instances, or null.
class AcquisitionChannel {
public:
    // Only declared here, because the class is still incomplete inside its own body; the
    // `constexpr` definitions follow below it. A new channel needs both parts.
    static const AcquisitionChannel Unacquired;
    static const AcquisitionChannel Default;
    static const AcquisitionChannel Migration;
    static const AcquisitionChannel Party;
    static const AcquisitionChannel DailyQuestReward;
    static const AcquisitionChannel LevelReward;
    static const AcquisitionChannel PlayerLevelReward;
    static const AcquisitionChannel LevelLockReward;
    static const AcquisitionChannel RankReward;
    static const AcquisitionChannel ToolUpgradeReward;
    static const AcquisitionChannel DailyLoginReward;
    static const AcquisitionChannel QuestReward;
    static const AcquisitionChannel EpicReward;
    static const AcquisitionChannel CharacterReward;
    static const AcquisitionChannel DailyFortuneReward;
    static const AcquisitionChannel PatronFulfillmentReward;
    static const AcquisitionChannel DecorationReward;
    static const AcquisitionChannel Shop;

    // Keeps the pointers and copies no text, so `key` and `name` must outlive the channel, as
    // string literals do. Being `constexpr`, it lets the instances be built at compile time, so
    // they are ready before any dynamic initializer runs.
    constexpr AcquisitionChannel(const char* key, int id, const char* name) : _key(key), _id(id), _name(name) {}
    // A copy would have the same id but another address, and comparing pointers would then take
    // the two for different channels.
    AcquisitionChannel(const AcquisitionChannel&) = delete;

    /// Null when no channel has it.
    static const AcquisitionChannel* FromId(int id);
    static const AcquisitionChannel* FromKey(std::string_view key);
    /// The id that a record stores; throws `NullReferenceError` for no channel, which no record may store.
    static int IdOf(const AcquisitionChannel* channel);

    // Builds a new string on each call, so the caller owns the result.
    std::string Key() const { return _key; }
    constexpr int Id() const { return _id; }
    std::string Name() const { return _name; }

private:
    const char* _key;
    int _id;
    const char* _name;
};

// `inline` gives each instance a single address across all translation units that include this
// header. The id is -1, so it differs from `Default`, whose id is 0.
inline constexpr AcquisitionChannel AcquisitionChannel::Unacquired{"unacquired", -1, "Unacquired"};
inline constexpr AcquisitionChannel AcquisitionChannel::Default{"default", 0, "Default"};
inline constexpr AcquisitionChannel AcquisitionChannel::Migration{"migration", 1, "Migration"};
inline constexpr AcquisitionChannel AcquisitionChannel::Party{"party", 10, "Party"};
inline constexpr AcquisitionChannel AcquisitionChannel::DailyQuestReward{"daily_quest_reward", 20,
                                                                         "Daily Quest Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::LevelReward{"level_reward", 21, "Level Reward"};
// The key does not follow the member's name: it is "xp_level_reward", not "player_level_reward".
// `DailyFortuneReward` and `PatronFulfillmentReward` likewise have keys without "_reward".
inline constexpr AcquisitionChannel AcquisitionChannel::PlayerLevelReward{"xp_level_reward", 22, "Player Level Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::LevelLockReward{"level_lock_reward", 23, "Level Lock Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::RankReward{"rank_reward", 24, "Rank Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::ToolUpgradeReward{"tool_upgrade_reward", 25,
                                                                          "Tool Upgrade Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::DailyLoginReward{"daily_login_reward", 26,
                                                                         "Daily Login Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::QuestReward{"quest_reward", 27, "Quest Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::EpicReward{"epic_reward", 28, "Epic Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::CharacterReward{"character_reward", 29, "Character Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::DailyFortuneReward{"daily_fortune", 30, "Daily Fortune Reward"};
// Ids are set by hand and leave gaps, here from 30 to 50, so a channel can be added without
// renumbering its neighbours.
inline constexpr AcquisitionChannel AcquisitionChannel::PatronFulfillmentReward{"patron_fulfillment", 50,
                                                                                "Patron Fulfillment Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::DecorationReward{"decoration_reward", 51, "Decoration Reward"};
inline constexpr AcquisitionChannel AcquisitionChannel::Shop{"shop", 100, "Shop"};

} // namespace Quill::FW2::Constants
