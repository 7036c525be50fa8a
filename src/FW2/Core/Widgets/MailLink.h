#pragma once

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// The "mailto:" links with which the game asks the player's mail program for a message to its makers.
namespace MailLink {

/// Escapes a subject as mail programs read it: web-form escaping with lower-case hex digits, then "%20" for each
/// space, since a mail program leaves a "+" as it is.
std::string EscapeText(std::string_view text);

/// "mailto:" the recipient, with the subject escaped.
std::string Compose(std::string_view recipient, std::string_view subject);

} // namespace MailLink

} // namespace Quill::FW2
