#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Host/Play/PlayScript.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Quill::Host {

/// Plays the game from a play file. It has only what a person has: the mouse, and what is on screen.
class PlayDriver final : public Engine::Object {
public:
    /// Throws if the file cannot be read or has a bad line.
    PlayDriver(std::string path, std::ostream& output);

    /// To be called after each frame. It waits for the worker thread's jobs, so that the next frame hands them back.
    /// When the play is over, or a command has failed with an error in the log, it asks the game to quit.
    void Advance();

    /// The line of the command in progress in the file that holds it, or 0 once the play is over.
    int CurrentLine() const;

private:
    /// False once there is nothing more to play.
    bool TakeStep();
    void FailIfChecksRemain();

    Engine::Routine Perform(PlayCommand command);
    Engine::Routine TapAtRandom(int count);
    Engine::Vec2 PickRandomPlace(const std::vector<Engine::Vec2>& livePlaces);

    std::string _path;
    std::ostream& _output;
    std::vector<PlayCommand> _commands;
    std::size_t _current = 0;
    Engine::Routine _performance;
    Engine::Random _random;
};

} // namespace Quill::Host
