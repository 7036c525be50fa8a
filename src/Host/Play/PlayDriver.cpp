#include "Host/Play/PlayDriver.h"

#include "Engine/Application.h"
#include "Engine/Async/Wait.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/IO/Files.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Net/StandInControls.h"
#include "Engine/Scene/FrameLoop.h"
#include "Host/Play/PlayTargets.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <sstream>

namespace Quill::Host {

using namespace Engine;

// The routines here are stepped by hand, once a frame, so the only thing that they wait for is the next frame.

namespace {

constexpr int FramesToDrag = 12;
/// How long a press lasts, and how long the game is given to answer a release.
constexpr int FramesToSettle = 3;

Routine PassFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
    }
}

Routine PassSeconds(float seconds) {
    const double end = Time::PreciseUnscaled() + seconds;
    while (Time::PreciseUnscaled() < end) {
        co_await NextFrame();
    }
}

/// The clock of the play's pace and of its reading: the game's own, which a stalled frame moves by a third of a second
/// at most, as it moves the shop's. A play on a loaded machine keeps the shop's time, where the real clock ran past it.
double PaceClock() {
    return Time::PreciseNow();
}

/// A glance at the line's box, then its words at three a second, its markup left out.
double ReadingSecondsOf(const std::string& line) {
    constexpr double GlanceSeconds = 0.5;
    constexpr double WordsPerSecond = 3.0;
    int words = 0;
    bool inMarkup = false;
    bool inWord = false;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (inMarkup || c == '<') {
            inMarkup = c != '>';
        } else if (std::isspace(byte) != 0) {
            inWord = false;
        } else if (!inWord && (std::isalnum(byte) != 0 || byte >= 0x80)) {
            // A mark that stands alone, as French sets its "!" apart, is no word to read; a letter beyond ASCII is.
            ++words;
            inWord = true;
        }
    }
    return GlanceSeconds + words / WordsPerSecond;
}

Routine PressAt(Vec2 place) {
    InputFeed::MoveMouse(place);
    InputFeed::PressMouse();
    co_await PassFrames(FramesToSettle);
}

Routine LetGo() {
    InputFeed::ReleaseMouse();
    co_await PassFrames(FramesToSettle);
}

Routine TapAt(Vec2 place) {
    co_await PressAt(place);
    co_await LetGo();
}

Routine DragBetween(Vec2 from, Vec2 to) {
    co_await PressAt(from);
    for (int frame = 1; frame <= FramesToDrag; ++frame) {
        InputFeed::MoveMouse(glm::mix(from, to, static_cast<float>(frame) / FramesToDrag));
        co_await NextFrame();
    }
    co_await LetGo();
}

/// The end of a wait for what the game shows. Without a window the game's clock runs ahead of the real one, while
/// what a screen waits for may be work outside the frame (a worker thread's job, an answer from the network) that
/// takes real time; so a wait is over only once both clocks have passed its length.
class WaitLimit {
public:
    explicit WaitLimit(double seconds)
        : _gameEnd(Time::PreciseUnscaled() + seconds),
          _realEnd(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(seconds))) {}

    bool IsPassed() const {
        return Time::PreciseUnscaled() >= _gameEnd && std::chrono::steady_clock::now() >= _realEnd;
    }

private:
    double _gameEnd;
    std::chrono::steady_clock::time_point _realEnd;
};

/// The longest start of the target's path that is there, so that a wait that fails tells how far the screen got.
std::string PresentStartOf(const std::string& target) {
    for (std::size_t end = target.rfind('/'); end != std::string::npos && end > 0; end = target.rfind('/', end - 1)) {
        std::string start = target.substr(0, end);
        if (PlayTargets::Exists(start)) {
            return start;
        }
    }
    return {};
}

Routine WaitForTarget(std::string target, float seconds) {
    const WaitLimit limit(seconds);
    while (!PlayTargets::Exists(target)) {
        if (limit.IsPassed()) {
            const std::string present = PresentStartOf(target);
            throw InvalidOperationError(fmt::format("\"{}\" did not appear within {} s{}", target, seconds,
                                                    present.empty() ? "" : fmt::format(" (\"{}\" did)", present)));
        }
        co_await NextFrame();
    }
}

/// How long a control is given to stand still once it is on screen: a screen that opens moves and words its controls
/// for a moment after it shows, and a control whose words change on and on never stands.
constexpr double StandSeconds = 5;

/// A person presses a control that they aim at once they have seen it.
Routine WaitUntilStood(std::string target) {
    const WaitLimit limit(StandSeconds);
    while (!PlayTargets::HasStood(target)) {
        if (limit.IsPassed()) {
            throw InvalidOperationError(
                fmt::format("\"{}\" did not stand still for as long as a player takes to see it within {} s", target,
                            StandSeconds));
        }
        co_await NextFrame();
    }
}

/// How long a text is given to come: a screen that has just opened may fill its texts a few frames after it shows,
/// and later still in a window on a busy machine.
constexpr double TextSettleSeconds = 5;

Routine ExpectText(std::string target, std::string expected) {
    const WaitLimit limit(TextSettleSeconds);
    for (std::string text = PlayTargets::TextOf(target); text != expected; text = PlayTargets::TextOf(target)) {
        if (limit.IsPassed()) {
            throw InvalidOperationError(fmt::format("\"{}\" reads \"{}\", not \"{}\"", target, text, expected));
        }
        co_await NextFrame();
    }
}

std::string LookOfScreen() {
    std::ostringstream tree;
    PlayTargets::PrintTree(tree);
    return std::move(tree).str();
}

/// As the window's host gives the keyboard's keys: Escape is the back key, and a space is also typed.
void PressKeyOfKeyboard(const std::string& name) {
    if (name == "Escape") {
        InputFeed::PressKey(Key::Back);
    } else if (name == "Enter") {
        InputFeed::PressKey(Key::Enter);
    } else {
        InputFeed::PressKey(Key::Space);
        InputFeed::TypeText(" ");
    }
}

/// One notch of the wheel with the pointer over `place`, as a mouse gives it: up and right are positive.
Routine TurnWheelAt(Vec2 place, std::string direction) {
    InputFeed::MoveMouse(place);
    co_await NextFrame();
    const Vec2 notch = direction == "up"     ? Vec2(0.0f, 1.0f)
                       : direction == "down" ? Vec2(0.0f, -1.0f)
                       : direction == "left" ? Vec2(-1.0f, 0.0f)
                                             : Vec2(1.0f, 0.0f);
    InputFeed::TurnWheel(notch);
    co_await PassFrames(FramesToSettle);
}

void SaveScreenshot(const std::string& path) {
    const Bytes png = GetPort<IImageCodec>().EncodePng(Rendering::CaptureFrame());
    if (png.empty()) {
        throw IOError("cannot encode the screenshot");
    }
    Files::WriteBytes(path, png);
}

/// The commands of a play file, with those of the files that it plays in their place. A file is named from the folder
/// of the one that plays it.
std::vector<PlayCommand> ReadPlay(const std::string& path, int depth) {
    constexpr int DeepestPlay = 8;
    std::vector<PlayCommand> commands;
    try {
        commands = ParsePlayScript(Files::ReadText(path));
    } catch (const PlayError& error) {
        throw FormatError(fmt::format("{}, {}", path, error.what()));
    }
    std::vector<PlayCommand> played;
    for (PlayCommand& command : commands) {
        if (command.verb != PlayVerb::Play) {
            played.push_back(std::move(command));
            continue;
        }
        if (depth >= DeepestPlay) {
            throw FormatError(
                fmt::format("{}, line {}: plays are played within each other too deeply", path, command.line));
        }
        const std::string folder = path.substr(0, path.find_last_of('/') + 1);
        const std::string inner =
            command.words.front().starts_with('/') ? command.words.front() : folder + command.words.front();
        for (PlayCommand& innerCommand : ReadPlay(inner, depth + 1)) {
            if (innerCommand.file.empty()) {
                innerCommand.file = inner;
            }
            played.push_back(std::move(innerCommand));
        }
    }
    return played;
}

} // namespace

PlayDriver::PlayDriver(std::string path, std::ostream& output) : _path(std::move(path)), _output(output) {
    _commands = ReadPlay(_path, 0);
    InputFeed::SetMousePresent(true);
}

void PlayDriver::Advance() {
    // As a player waits for what the screen is loading. Without a window the frames run far ahead of the real clock,
    // so a screen that waits on the worker thread would otherwise pass many seconds of the game's clock on a busy
    // machine, and the random taps would take it for one that has stopped answering; waiting here also hands each job
    // back in the same frame however slow the machine.
    WaitForWorkerThread();
    FrameLoop& frameLoop = Global<FrameLoop>();
    try {
        if (TakeStep() && !frameLoop.IsQuitRequested()) {
            return;
        }
        FailIfChecksRemain();
    } catch (const std::exception& error) {
        const PlayCommand& command = _commands[_current];
        Log::Error(
            fmt::format("{}, line {}: {}", command.file.empty() ? _path : command.file, command.line, error.what()));
    }
    // The routine keeps this driver alive.
    _performance = {};
    frameLoop.RequestQuit();
}

int PlayDriver::CurrentLine() const {
    return _current < _commands.size() ? _commands[_current].line : 0;
}

bool PlayDriver::TakeStep() {
    while (_current < _commands.size()) {
        if (_reading || (CanBreakOff() && HasLineToRead())) {
            // A wait that a line broke off begins again once the line is read.
            if (!_reading) {
                _performance = {};
                _reading = ReadLine();
            }
            if (_reading.Advance()) {
                return true;
            }
            _reading = {};
            continue;
        }
        if (!_performance) {
            _performance = Perform(_commands[_current]);
        }
        if (_performance.Advance()) {
            return true;
        }
        _performance = {};
        ++_current;
    }
    return false;
}

bool PlayDriver::CanBreakOff() const {
    const PlayVerb verb = _commands[_current].verb;
    return !_performance || verb == PlayVerb::Wait || verb == PlayVerb::WaitFor || verb == PlayVerb::Pace;
}

bool PlayDriver::HasLineToRead() {
    if (!_lines) {
        return false;
    }
    if (!PlayTargets::Exists(_lines->line)) {
        _lineRead.clear();
        return false;
    }
    const std::string words = PlayTargets::TextOf(_lines->line);
    return !words.empty() && words != _lineRead;
}

Routine PlayDriver::PassPace(float seconds) {
    while (PaceClock() < _lastActionAt + seconds) {
        co_await NextFrame();
    }
}

Routine PlayDriver::ReadLine() {
    const LinesToRead lines = *_lines;
    const std::string words = PlayTargets::TextOf(lines.line);
    _lineRead = words;
    _output << "read " << Json(words).Dump() << '\n';
    const double end = PaceClock() + ReadingSecondsOf(words);
    while (PaceClock() < end) {
        co_await NextFrame();
    }
    co_await PassPace(lines.pace);
    // A line that went or gave way to the next meanwhile takes no tap: the next is read in its turn.
    if (!PlayTargets::Exists(lines.line) || PlayTargets::TextOf(lines.line) != words) {
        co_return;
    }
    if (lines.printsTexts) {
        PlayTargets::PrintShownTexts(_output);
        PlayTargets::PrintTree(_output);
    }
    // A line that asks for an act takes the tap on its box for nothing, and the play goes on to the act.
    co_await WaitUntilStood(lines.box);
    BeginAction();
    co_await TapAt(PlayTargets::PlaceOf(lines.box));
    co_await PassPace(lines.pace);
}

void PlayDriver::BeginAction() {
    _lastActionAt = PaceClock();
}

// A play may well end by tapping the game's own way out, but one that is cut short of its checks has not passed them.
void PlayDriver::FailIfChecksRemain() {
    for (; _current < _commands.size(); ++_current) {
        const PlayVerb verb = _commands[_current].verb;
        if (verb == PlayVerb::WaitFor || verb == PlayVerb::ExpectText) {
            throw InvalidOperationError("the game quit before this was checked");
        }
    }
}

Routine PlayDriver::Perform(PlayCommand command) {
    const std::vector<std::string>& words = command.words;
    switch (command.verb) {
    case PlayVerb::Wait:
        co_await PassSeconds(command.amount);
        break;
    case PlayVerb::WaitFor:
        co_await WaitForTarget(words[0], command.amount);
        break;
    case PlayVerb::Pace:
        co_await PassPace(command.amount);
        break;
    case PlayVerb::ReadLines:
        _lines = LinesToRead{words[0], words[1], command.amount, words.size() > 2};
        break;
    case PlayVerb::Tap:
        co_await WaitUntilStood(words[0]);
        BeginAction();
        co_await TapAt(PlayTargets::PlaceOf(words[0]));
        break;
    case PlayVerb::Hold:
        co_await WaitUntilStood(words[0]);
        BeginAction();
        co_await PressAt(PlayTargets::PlaceOf(words[0]));
        co_await PassSeconds(command.amount);
        co_await LetGo();
        break;
    case PlayVerb::Drag:
        co_await WaitUntilStood(words[0]);
        BeginAction();
        co_await DragBetween(PlayTargets::PlaceOf(words[0]), PlayTargets::PlaceOf(words[1]));
        break;
    case PlayVerb::Type:
        // Keys go to whatever has the focus, as a tap on a text field gives it.
        BeginAction();
        InputFeed::TypeText(words[0]);
        co_await NextFrame();
        break;
    case PlayVerb::ExpectText:
        co_await ExpectText(words[0], words[1]);
        break;
    case PlayVerb::RandomTaps:
        co_await TapAtRandom(static_cast<int>(command.amount));
        break;
    case PlayVerb::Tree:
        PlayTargets::PrintTree(_output);
        break;
    case PlayVerb::Texts:
        PlayTargets::PrintShownTexts(_output);
        break;
    case PlayVerb::Screenshot:
        SaveScreenshot(words[0]);
        break;
    case PlayVerb::Focus:
        SetApplicationFocus(words[0] == "gained");
        break;
    case PlayVerb::Key:
        BeginAction();
        PressKeyOfKeyboard(words[0]);
        co_await NextFrame();
        break;
    case PlayVerb::Wheel:
        BeginAction();
        co_await TurnWheelAt(PlayTargets::PlaceOf(words[0]), words[1]);
        break;
    case PlayVerb::StandIn:
        ControlStandIn(words);
        break;
    case PlayVerb::Quit:
        _commands.resize(_current + 1);
        break;
    case PlayVerb::Play:
        // Read in the place of the line as the file was read.
        break;
    }
}

Routine PlayDriver::TapAtRandom(int count) {
    constexpr float DragShare = 0.25f;
    constexpr int LongestPauseFrames = 8;
    // A screen has stopped answering when it offers nothing to press, and nothing on it changes, for this long.
    constexpr double SilentSeconds = 30.0;
    std::string lastLook;
    double lastAnswer = Time::PreciseUnscaled();
    for (int done = 0; done < count; ++done) {
        const std::vector<Vec2> livePlaces = PlayTargets::LivePlaces();
        std::string look = livePlaces.empty() ? LookOfScreen() : std::string();
        if (!livePlaces.empty() || look != lastLook) {
            lastAnswer = Time::PreciseUnscaled();
            lastLook = std::move(look);
        } else if (Time::PreciseUnscaled() - lastAnswer >= SilentSeconds) {
            throw InvalidOperationError(fmt::format("the screen has not answered for {} s of taps", SilentSeconds));
        }
        const Vec2 place = PickRandomPlace(livePlaces);
        if (_random.Value() < DragShare) {
            co_await DragBetween(place, PickRandomPlace(livePlaces));
        } else {
            co_await TapAt(place);
        }
        co_await PassFrames(_random.Next(LongestPauseFrames + 1));
    }
}

Vec2 PlayDriver::PickRandomPlace(const std::vector<Vec2>& livePlaces) {
    constexpr float LiveShare = 0.85f;
    if (!livePlaces.empty() && _random.Value() < LiveShare) {
        return _random.Pick(livePlaces);
    }
    return Vec2{_random.Value(), _random.Value()} * Screen::Size();
}

} // namespace Quill::Host
