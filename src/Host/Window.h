#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Ref.h"
#include "Host/CommandLine.h"
#include "Host/WindowFit.h"

#include <chrono>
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
/// F11 and Alt+Enter switch it between the whole display and the window, which comes back at the size it had; the game
/// never hears of those keys. The whole display is the window manager's to give: where none gives it, as on a display
/// without a window manager, the window stays as it was and the game goes on drawing it at its size.
class Window final {
public:
    /// Without a size it is as large a portrait window as suits the display. A size larger than the display's usable
    /// area holds with the window manager's frame is made smaller to the same shape, and none is smaller than
    /// `WindowFit::SmallestSize` at the scale of the display's density; a size that was changed is told in the log at
    /// the size the window has. Throws `NoDisplayError` or `SdlError`.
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
    /// False while it is minimised or hidden, when nobody can see what it would draw.
    bool IsShown() const;
    bool IsFullscreen() const;
    /// In the window's own units, which its mouse events count in.
    std::pair<int, int> Size() const;

    /// Tells `Screen` the window's present size.
    void Measure();

    /// Hands each event that the display has sent since the last call to `handle`, in the order sent, and measures
    /// the window again once they say that its size has changed. The display is read once for them all: each of SDL's
    /// polls reads its socket anew. The keys that switch to the whole display and back are taken here.
    void HandleEvents(const Engine::Action<const SDL_Event&>& handle);

    /// Sleeps until the display sends an event, or until `until` at the latest.
    void AwaitEvent(std::chrono::steady_clock::time_point until) const;

    /// To the whole display and back, to the size that the window had.
    void SwitchFullscreen();

    /// Draws the frame and shows it, unless a drawing is missing from it until its raster is ready. Gives whether that
    /// changed what the window shows, or is to once the raster is ready, which it may have when drawn by SDL's
    /// renderer, since that shows each frame whole.
    bool Show();

    /// Says that the display has lost what the window showed, which the next `Show` shows again whole.
    void Expose();

private:
    bool TryAccelerate(RendererProbe* probe);
    bool ShowSoftwareFrame();
    /// Makes the window fit the display with its frame, which the window manager tells only once it is shown and
    /// takes away on the whole display, and keeps it from shrinking below what can be read. Gives whether it changed
    /// the window's size.
    bool FitToDisplay();
    void AnnounceFitting() const;
    /// Once the display has given the window the whole screen, or after `FullscreenAnswerTime` without it, when the
    /// window goes back to its size: SDL would otherwise draw for the whole display into the window as it was.
    void ConfirmFullscreen();

    /// The size that the player asked for, if any, to tell when the window could not have it.
    std::optional<WindowSize> _askedSize;
    /// The size of the window to come back to from the whole display.
    WindowSize _windowedSize;
    /// The frame that the window was last fitted with.
    WindowBorders _borders;
    /// When the window last asked for the whole display, until the display has given it or is taken to refuse it.
    std::optional<std::chrono::steady_clock::time_point> _fullscreenAskedAt;

    std::shared_ptr<SDL_Window> _window;
    Engine::Ref<SdlRenderDevice> _accelerated;
    Engine::Ref<SoftwareRenderDevice> _software;
    /// The window's surface that the last software frame went into.
    SDL_Surface* _shownSurface = nullptr;
    bool _isExposed = true;
};

} // namespace Quill::Host
