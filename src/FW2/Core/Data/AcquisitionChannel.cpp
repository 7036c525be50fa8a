/*
 * Finds an acquisition channel by its id or its key with a linear search through one fixed table,
 * and turns a channel back into its id.
 */
#include "FW2/Core/Data/AcquisitionChannel.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Object.h"

#include <array>

namespace Quill::FW2::Constants {

namespace {

// Both lookups see only what is listed here, so a new channel must be added to be found. On a
// shared id or key the earlier entry wins.
constexpr std::array AllChannels = {
    &AcquisitionChannel::Unacquired,         &AcquisitionChannel::Default,
    &AcquisitionChannel::Migration,          &AcquisitionChannel::Party,
    &AcquisitionChannel::DailyQuestReward,   &AcquisitionChannel::LevelReward,
    &AcquisitionChannel::PlayerLevelReward,  &AcquisitionChannel::LevelLockReward,
    &AcquisitionChannel::RankReward,         &AcquisitionChannel::ToolUpgradeReward,
    &AcquisitionChannel::DailyLoginReward,   &AcquisitionChannel::QuestReward,
    &AcquisitionChannel::EpicReward,         &AcquisitionChannel::CharacterReward,
    &AcquisitionChannel::DailyFortuneReward, &AcquisitionChannel::PatronFulfillmentReward,
    &AcquisitionChannel::DecorationReward,   &AcquisitionChannel::Shop,
};

} // namespace

const AcquisitionChannel* AcquisitionChannel::FromId(int id) {
    return FirstOrDefault(AllChannels, [id](const AcquisitionChannel* channel) { return channel->_id == id; });
}

// Null is refused with a throw before the id is read, so check a lookup's result before passing it
// on.
int AcquisitionChannel::IdOf(const AcquisitionChannel* channel) {
    if (!channel) {
        ThrowNullReference();
    }
    return channel->_id;
}

const AcquisitionChannel* AcquisitionChannel::FromKey(std::string_view key) {
    return FirstOrDefault(AllChannels, [key](const AcquisitionChannel* channel) { return channel->_key == key; });
}

} // namespace Quill::FW2::Constants
