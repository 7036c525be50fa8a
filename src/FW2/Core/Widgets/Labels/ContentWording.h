#pragma once

#include <string>

namespace Quill::FW2 {

/// What a screen shows for a text of the content that the player reads, such as an achievement's or a leaderboard's
/// name: content writes such a text as a key of the string tables, so that it reads in the player's language; a text
/// that no table holds, as a player's name, stands as it is written.
std::string ContentWording(const std::string& text);

} // namespace Quill::FW2
