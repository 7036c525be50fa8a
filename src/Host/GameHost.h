#pragma once

#include "Engine/Application.h"
#include "Engine/Core/Function.h"
#include "Host/CommandLine.h"
#include "Host/Drawing/RendererProbe.h"
#include "Host/FramePacer.h"
#include "Host/FrameTimes.h"
#include "Host/Input/SdlInput.h"
#include "Host/Play/PlayDriver.h"
#include "Host/Window.h"

#include <memory>
#include <optional>
#include <span>

namespace Quill::Host {

/// Runs the application on this machine: gives it its ports, and steps it in a window or without one.
class GameHost final {
public:
    /// Throws if the content cannot start (see `ContentCheck`), or if there is to be a window and it cannot be opened.
    explicit GameHost(const LaunchOptions& options);

    /// Boots the game and steps it until it is asked to quit.
    void Run();

private:
    void StepInWindow();
    void HandleWindowEvents();
    void EndFrameTimes();
    /// Ends the program with a sentence that names the file at fault, when the content has turned out unable to run:
    /// the game refused to start, or a configuration file holds a value that does not read.
    void RefuseBrokenContent();

    /// First, so that it runs beside the application's start.
    std::unique_ptr<RendererProbe> _rendererProbe;
    Engine::Application _application;
    std::optional<Window> _window;
    SdlInput _input;
    FramePacer _pacer;
    FrameTimes _frameTimes;
    /// Whether the last frame in the window changed nothing that it shows.
    bool _wasStill = false;
    Engine::Ref<PlayDriver> _playDriver;
};

/// The whole program. `provideServices` plugs in the ports that are not the host's, just before the game boots.
ExitCode RunProgram(std::span<const char* const> arguments,
                    const Engine::Action<const LaunchOptions&>& provideServices);

} // namespace Quill::Host
