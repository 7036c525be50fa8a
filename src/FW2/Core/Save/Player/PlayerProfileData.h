#pragma once

#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

#include <string>
#include <utility>

namespace Quill::FW2 {

/// How the player appears: a name, and the keys of what is equipped, which are empty until something is.
class PlayerProfileData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerProfileData>& type);

    /// With a random nickname.
    PlayerProfileData();

    std::string Nickname() const { return _nickname.value_or(""); }
    void SetNickname(std::string nickname) { Change(_nickname, std::move(nickname)); }
    std::string EquippedAvatar() const { return _equippedAvatar.value_or(""); }
    void SetEquippedAvatar(std::string key) { ChangeAndAnnounce(_equippedAvatar, std::move(key), "EquippedAvatar"); }
    std::string EquippedBadge() const { return _equippedBadge.value_or(""); }
    void SetEquippedBadge(std::string key) { Change(_equippedBadge, std::move(key)); }
    std::string EquippedTitle() const { return _equippedTitle.value_or(""); }
    void SetEquippedTitle(std::string key) { Change(_equippedTitle, std::move(key)); }

private:
    SavedText _nickname;
    SavedText _equippedAvatar;
    SavedText _equippedBadge;
    SavedText _equippedTitle;
};

} // namespace Quill::FW2
