#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Host {

enum class PlayVerb {
    Wait,
    WaitFor,
    Pace,
    ReadLines,
    Tap,
    Hold,
    Drag,
    Type,
    ExpectText,
    RandomTaps,
    Tree,
    Texts,
    Screenshot,
    Focus,
    Key,
    Wheel,
    StandIn,
    Quit,
    Play
};

/// One line of a play file.
struct PlayCommand {
    /// The file that the line is in, when it is not the one being played.
    std::string file;
    int line = 0;
    PlayVerb verb = PlayVerb::Quit;
    /// The targets, text or file name, in the order written.
    std::vector<std::string> words;
    /// The seconds or the count, for the verbs that take one.
    float amount = 0.0f;
};

/// A line of a play file that cannot be read or carried out.
class PlayError final : public std::runtime_error {
public:
    PlayError(int line, const std::string& message);
};

/// Reads a whole play file, so that a slip on its last line shows before the first is played. Throws `PlayError`.
std::vector<PlayCommand> ParsePlayScript(std::string_view text);

} // namespace Quill::Host
