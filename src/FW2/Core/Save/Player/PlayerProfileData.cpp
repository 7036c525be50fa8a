/*
 * Saves the nickname and the three equipped keys, and gives each new profile a generated name.
 */
#include "FW2/Core/Save/Player/PlayerProfileData.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerProfileData, BaseVersionedMessagePackMap);

void PlayerProfileData::Describe(TypeBuilder<PlayerProfileData>& type) {
    KeyTable(type)
        .Row<&PlayerProfileData::_nickname>("name")
        .Row<&PlayerProfileData::_equippedAvatar>("avatar")
        .Row<&PlayerProfileData::_equippedBadge>("badge")
        .Row<&PlayerProfileData::_equippedTitle>("title");
}

// The number fills the placeholder, so 4711 gives "Alchemist_4711". The equipped keys are left
// absent.
PlayerProfileData::PlayerProfileData() : _nickname(Format("Alchemist_{0}", Random().Next())) {}

} // namespace Quill::FW2
