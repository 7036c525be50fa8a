#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Ref.h"
#include "Host/CommandLine.h"

#include <memory>
#include <optional>
#include <utility>

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace Quill::Host {

class RendererProbe;
class SdlRenderDevice;
class SoftwareRenderDevice;

/// There is no display to open a window on, rather than one that failed.
class NoDisplayError final : public Engine::InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

/// The game's window. It provides the render device that draws into it, and keeps `Screen` at its size in pixels.
class Window final {
public:
    /// Without a size it is as large a portrait window as suits the display, and a size larger than the display is
    /// made smaller to the same shape. Throws `NoDisplayError` or `SdlError`.
    ///
    /// It draws with SDL's accelerated renderer where that draws on a graphics card, as `probe` found, and otherwise
    /// with the engine's own, which draws only what changed. A render driver named in `SDL_RENDER_DRIVER` is taken as
    /// named, but for SDL's software one, which the engine's own drawing replaces.
    Window(std::optional<WindowSize> size, bool fullscreen, std::unique_ptr<RendererProbe> probe);
    Window(const Window&) = delete;
    ~Window();

    /// Readies the process for a window; to be called before it starts any thread, since it may set the environment.
    /// Where no session bus is to be found, D-Bus would start one for the display as SDL's video asks for the screen
    /// saver and the input method: it forks the whole game to run dbus-launch, and a bus started for the game has
    /// neither. So then the game asks for no session bus at all.
    static void PrepareProcess();

    /// Starts asking what SDL's accelerated renderer draws on, unless the player named a renderer. The sooner it
    /// starts the less of it the start waits for.
    static std::unique_ptr<RendererProbe> ProbeRenderer();

    SDL_Window* Native() const { return _window.get(); }
    bool IsMinimized() const;
    /// In the window's own units, which its mouse events count in.
    std::pair<int, int> Size() const;

    /// Tells `Screen` the window's present size.
    void Measure();

    /// Hands each event that the display has sent since the last call to `handle`, in the order sent, and measures
    /// the window again once they say that its size has changed. The display is read once for them all: each of SDL's
    /// polls reads its socket anew.
    void HandleEvents(const Engine::Action<const SDL_Event&>& handle);

    /// Draws the frame and shows it. Gives whether that changed what the window shows, which it may have when drawn by
    /// SDL's renderer, since that shows each frame whole.
    bool Show();

    /// Says that the display has lost what the window showed, which the next `Show` shows again whole.
    void Expose();

private:
    bool TryAccelerate(RendererProbe* probe);
    bool ShowSoftwareFrame();

    std::shared_ptr<SDL_Window> _window;
    Engine::Ref<SdlRenderDevice> _accelerated;
    Engine::Ref<SoftwareRenderDevice> _software;
    /// The window's surface that the last software frame went into.
    SDL_Surface* _shownSurface = nullptr;
    bool _isExposed = true;
};

} // namespace Quill::Host
