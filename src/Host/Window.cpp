#include "Host/Window.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Graphics/Screen.h"
#include "Host/Drawing/RendererProbe.h"
#include "Host/Drawing/SdlRenderDevice.h"
#include "Host/Drawing/SoftwareRenderDevice.h"
#include "Host/SdlError.h"
#include "Host/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/stat.h>
// Without Xlib's headers, whose macros (None, Success, Bool...) would reach every file compiled after this one: the
// window's X11 identity is read by the layout that SDL keeps stable.
#pragma push_macro("SDL_VIDEO_DRIVER_X11")
#undef SDL_VIDEO_DRIVER_X11
#include <SDL_syswm.h>
#pragma pop_macro("SDL_VIDEO_DRIVER_X11")

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Quill::Host {

using namespace Engine;

namespace {

/// Copies a box of the frame into the window's surface, at the same place.
void CopyToSurface(const PixelSurface& frame, const PixelBox& box, SDL_Surface& surface) {
    const PackedPixel* from = frame.pixels.data() + static_cast<ptrdiff_t>(box.top) * frame.width + box.left;
    const uint32_t format = surface.format->format;
    // The usual surface of a window, which SDL's general conversion copies several times slower.
    if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && surface.pitch % 4 == 0) {
        const ptrdiff_t stride = surface.pitch / 4;
        CopyWithRedAndBlueExchanged(from, frame.width,
                                    static_cast<uint32_t*>(surface.pixels) + box.top * stride + box.left, stride,
                                    box.Width(), box.Height(), format == SDL_PIXELFORMAT_ARGB8888);
        return;
    }
    SDL_ConvertPixels(box.Width(), box.Height(), SDL_PIXELFORMAT_RGBA32, from, frame.width * int{sizeof(PackedPixel)},
                      format,
                      static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(box.top) * surface.pitch +
                          static_cast<ptrdiff_t>(box.left) * surface.format->BytesPerPixel,
                      surface.pitch);
}

// The graphics driver and D-Bus lose some of what they allocate while starting.
#if __has_feature(address_sanitizer)
using DriverStartup = __lsan::ScopedDisabler;
#else
struct DriverStartup {};
#endif

/// Larger than any display; a size that no display's area holds is not limited by it.
constexpr int LongestWindowSide = 1 << 16;

/// The scale of a display's density (see `WindowFit::ScaleFor`), 1 where the display does not tell it.
float DisplayScale(int display) {
    float dpi = 0.0f;
    return SDL_GetDisplayDPI(std::max(0, display), &dpi, nullptr, nullptr) == 0 ? WindowFit::ScaleFor(dpi) : 1.0f;
}

/// Nine tenths of the display's height, but no larger than the design's screen would look on a display of standard
/// density.
WindowSize DefaultWindowSize(float scale) {
    SDL_Rect desktop{};
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int designHeight = static_cast<int>(static_cast<float>(Screen::DesignHeight) * scale);
    const int height = isKnown ? std::min(desktop.h * 9 / 10, designHeight) : designHeight / 2;
    return {height * Screen::DesignWidth / Screen::DesignHeight, height};
}

/// The display's area that windows may take, less its panels; the first display's before the window is on one.
WindowSize UsableArea(SDL_Window* window) {
    SDL_Rect usable{};
    const int display = window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {LongestWindowSide, LongestWindowSide};
    }
    return {usable.w, usable.h};
}

/// The window manager's frame, which it tells once the window is shown; none without a window manager.
WindowBorders BordersOf(SDL_Window* window) {
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) {
        return {};
    }
    return borders;
}

bool IsFullscreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return false;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    const bool isEnter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (isEnter && (event.key.keysym.mod & KMOD_ALT) != 0);
}

/// How long a window manager may take to give the window the whole display before the game takes it as refused.
constexpr std::chrono::milliseconds FullscreenAnswerTime{1000};

/// The size that the X server gives the window, which SDL does not ask it: SDL takes the window to cover the display as
/// soon as it asks for that, though only a window manager can grant it. Nothing on another display, or where the
/// server cannot say.
std::optional<WindowSize> SizeOnTheServer(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    // The first member of SDL's union on X11: the display's connection and the window's id.
    struct X11Window {
        void* display;
        unsigned long window;
    };
    static_assert(sizeof(info.info) >= sizeof(X11Window));
    X11Window x11{};
    std::memcpy(&x11, &info.info, sizeof(x11));
    // Xlib is SDL's to link; its XGetGeometry is reached through the program's libraries.
    using GetGeometry =
        int (*)(void*, unsigned long, unsigned long*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    static const auto getGeometry = reinterpret_cast<GetGeometry>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
    unsigned long root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (getGeometry == nullptr ||
        getGeometry(x11.display, x11.window, &root, &x, &y, &width, &height, &border, &depth) == 0) {
        return std::nullopt;
    }
    return WindowSize{static_cast<int>(width), static_cast<int>(height)};
}

/// With no display to be found, SDL falls back on a driver whose windows nobody can see.
bool HasFallenBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The driver that the player names in SDL's own variable; empty if none is named.
std::string_view NamedRenderDriver() {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return named != nullptr ? named : "";
}

/// Whether `driver` is the one named in SDL's own variable, which SDL reads regardless of case. SDL takes another
/// where the one named is not to be had, and that one is the player's choice no more than any other.
bool IsNamedByPlayer(std::string_view driver) {
    const auto lower = [](char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); };
    return std::ranges::equal(NamedRenderDriver(), driver, {}, lower, lower);
}

/// Whether D-Bus can find a session bus without starting one: one named in the environment, or the user's own bus in
/// the runtime folder, which D-Bus looks for next.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
        return true;
    }
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    struct stat status{};
    return runtimeFolder != nullptr && *runtimeFolder == '/' &&
           stat((std::string(runtimeFolder) + "/bus").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

/// The game's icon in its content, a square drawing, which the desktop's menu entry shows too.
constexpr std::string_view IconFile = "art/icon.svg";
/// SDL gives a window one picture for its frame, the panel and the switcher between windows, which scale it down to
/// the sizes that they show, up to this one.
constexpr int IconSide = 128;

/// Without an icon in the content, the window keeps the one that the display gives every window.
void ShowIcon(SDL_Window* window) {
    const std::optional<std::string> drawing = Global<AssetStore>().ReadFile(IconFile);
    if (!drawing) {
        Log::Info(fmt::format("The content has no {}, so the window shows no icon of the game's.", IconFile));
        return;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(drawing->data(), static_cast<int>(drawing->size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        stream != nullptr ? IMG_LoadSizedSVG_RW(stream, IconSide, IconSide) : nullptr, SDL_FreeSurface);
    SDL_FreeRW(stream);
    if (!icon) {
        Log::Warning(fmt::format("The window shows no icon: {} cannot be drawn ({}).", IconFile, SDL_GetError()));
        return;
    }
    SDL_SetWindowIcon(window, icon.get());
}

/// The video subsystem runs for as long as the window is held. Gives the size that it has as a window, which the
/// whole display may cover from the start.
std::pair<std::shared_ptr<SDL_Window>, WindowSize> OpenWindow(std::optional<WindowSize> wantedSize, bool fullscreen) {
    [[maybe_unused]] const DriverStartup startup;
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own surface is used only when the engine draws in software. SDL would otherwise show it through an
    // OpenGL texture, which there is a second software renderer with threads of its own: it doubled the CPU time and
    // the memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (StartSdlVideo() != 0) {
        throw SdlError("Cannot use the display");
    }
    const std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
    if (HasFallenBackToNoDisplay()) {
        throw NoDisplayError("There is no display to open a window on; --headless runs without one.");
    }
    // The frame is not known until the window is shown, and `FitToDisplay` takes it off then.
    const WindowSize room = UsableArea(nullptr);
    const float scale = DisplayScale(0);
    const WindowSize smallest = WindowFit::SmallestSize(room, scale);
    const WindowSize size = WindowFit::FittedSize(wantedSize.value_or(DefaultWindowSize(scale)), room, smallest);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow("Fizzwick 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) {
        throw SdlError("Cannot open a window");
    }
    SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
    ShowIcon(window);
    return {{window, [video](SDL_Window* owned) { SDL_DestroyWindow(owned); }}, size};
}

} // namespace

void Window::PrepareProcess() {
    if (!HasSessionBus()) {
        // D-Bus's own word for an address that it is not to connect to, nor start a bus for.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
}

std::unique_ptr<RendererProbe> Window::ProbeRenderer() {
    return NamedRenderDriver().empty() ? std::make_unique<RendererProbe>() : nullptr;
}

Window::Window(std::optional<WindowSize> size, bool fullscreen, std::unique_ptr<RendererProbe> probe)
    : _askedSize(size) {
    std::tie(_window, _windowedSize) = OpenWindow(size, fullscreen);
    if (fullscreen) {
        _fullscreenAskedAt = std::chrono::steady_clock::now();
    }
    // The window manager tells its frame in a property of the window that it has just framed, which SDL reads as it
    // takes in the display's events; they stay queued for `HandleEvents`.
    SDL_PumpEvents();
    FitToDisplay();
    AnnounceFitting();
    if (TryAccelerate(probe.get())) {
        ProvidePort<IRenderDevice>(_accelerated);
    } else {
        _software = New<SoftwareRenderDevice>(true);
        ProvidePort<IRenderDevice>(_software);
    }
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Native()), &dpi, nullptr, nullptr) == 0) {
        Screen::SetDpi(dpi);
    }
    Measure();
    // The player sees only the frames that the window shows, and not one that it keeps back.
    Rendering::CountShownFrames();
}

Window::~Window() = default;

bool Window::IsShown() const {
    return (SDL_GetWindowFlags(Native()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(Native()) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::FitToDisplay() {
    if (IsFullscreen()) {
        return false;
    }
    _borders = BordersOf(Native());
    const WindowSize room = WindowFit::Room(UsableArea(Native()), _borders);
    const WindowSize smallest = WindowFit::SmallestSize(room, DisplayScale(SDL_GetWindowDisplayIndex(Native())));
    SDL_SetWindowMinimumSize(Native(), smallest.width, smallest.height);
    const auto [width, height] = Size();
    const WindowSize fitted = WindowFit::FittedSize({width, height}, room, smallest);
    _windowedSize = fitted;
    if (fitted == WindowSize{width, height}) {
        return false;
    }
    SDL_SetWindowSize(Native(), fitted.width, fitted.height);
    // In the middle of the usable area, frame and all, where SDL would centre it on the whole display.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(Native())), &usable) == 0) {
        SDL_SetWindowPosition(Native(), usable.x + _borders.left + (room.width - fitted.width) / 2,
                              usable.y + _borders.top + (room.height - fitted.height) / 2);
    }
    return true;
}

void Window::AnnounceFitting() const {
    if (!_askedSize || *_askedSize == _windowedSize) {
        return;
    }
    const WindowSize room = WindowFit::Room(UsableArea(Native()), BordersOf(Native()));
    const WindowSize asked = *_askedSize;
    if (asked.width <= room.width && asked.height <= room.height) {
        Log::Warning(
            fmt::format("The window of {}x{} opens at {}x{}, the smallest at which the game's text can be read.",
                        asked.width, asked.height, _windowedSize.width, _windowedSize.height));
        return;
    }
    Log::Warning(
        fmt::format("The display has room for a window of {}x{} at most, so the window of {}x{} opens at {}x{}.",
                    room.width, room.height, asked.width, asked.height, _windowedSize.width, _windowedSize.height));
}

void Window::SwitchFullscreen() {
    const bool toWindow = IsFullscreen();
    if (!toWindow) {
        std::tie(_windowedSize.width, _windowedSize.height) = Size();
    }
    if (SDL_SetWindowFullscreen(Native(), toWindow ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(fmt::format("Cannot switch {}: {}", toWindow ? "back to the window" : "to the whole display",
                                 SDL_GetError()));
        return;
    }
    if (toWindow) {
        _fullscreenAskedAt.reset();
        SDL_SetWindowSize(Native(), _windowedSize.width, _windowedSize.height);
        FitToDisplay();
    } else {
        _fullscreenAskedAt = std::chrono::steady_clock::now();
    }
}

void Window::ConfirmFullscreen() {
    if (!_fullscreenAskedAt) {
        return;
    }
    const std::optional<WindowSize> granted = SizeOnTheServer(Native());
    const auto [width, height] = Size();
    if (!IsFullscreen() || !granted || *granted == WindowSize{width, height}) {
        _fullscreenAskedAt.reset();
        return;
    }
    if (std::chrono::steady_clock::now() - *_fullscreenAskedAt < FullscreenAnswerTime) {
        return;
    }
    _fullscreenAskedAt.reset();
    Log::Warning(fmt::format("The display has not given the window the whole screen, so it stays a window of {}x{}.",
                             granted->width, granted->height));
    SDL_SetWindowFullscreen(Native(), 0);
    SDL_SetWindowSize(Native(), _windowedSize.width, _windowedSize.height);
    FitToDisplay();
    Measure();
}

void Window::AwaitEvent(std::chrono::steady_clock::time_point until) const {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (wait.count() > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait.count(), 1000)));
    }
}

std::pair<int, int> Window::Size() const {
    std::pair<int, int> size;
    SDL_GetWindowSize(Native(), &size.first, &size.second);
    return size;
}

void Window::HandleEvents(const Action<const SDL_Event&>& handle) {
    SDL_PumpEvents();
    bool isResized = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        // A move to a display of another density may change the size in pixels alone.
        isResized |= event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                       event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED);
        if (IsFullscreenKey(event)) {
            LogFailureOf(nullptr, [this] { SwitchFullscreen(); });
        } else {
            handle(event);
        }
    }
    ConfirmFullscreen();
    // A frame that the window manager puts on only after the window is shown, as on the way back from the whole
    // display, can leave the window hanging off the screen.
    if (!IsFullscreen() && BordersOf(Native()) != _borders && FitToDisplay()) {
        AnnounceFitting();
    }
    if (isResized) {
        LogFailureOf(nullptr, [this] { Measure(); });
    }
}

void Window::Measure() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(Native(), &width, &height);
    Screen::SetSize(width, height);
}

void Window::Expose() {
    _isExposed = true;
}

bool Window::Show() {
    // A frame that misses a drawing whose raster is still being made is not shown, and the window goes on showing
    // the last one; the frame after it is taken as shown, so that the frames keep the window's rate meanwhile.
    if (!Rendering::DrawFrame() && (_accelerated || _software->TryDiscardFrame())) {
        return true;
    }
    Rendering::NoteFrameShown();
    if (_accelerated) {
        _accelerated->Present();
        return true;
    }
    return ShowSoftwareFrame();
}

bool Window::TryAccelerate(RendererProbe* probe) {
    if (probe != nullptr) {
        const RendererProbe::Answer answer = probe->Wait();
        if (answer.verdict == RendererProbe::Verdict::Processor) {
            Log::Info("SDL's accelerated renderer draws on the processor here (" + answer.rasterizer +
                      "); the engine draws instead.");
            return false;
        }
        if (answer.verdict == RendererProbe::Verdict::Nothing) {
            Log::Info("There is no accelerated renderer; drawing in software.");
            return false;
        }
    }
    [[maybe_unused]] const DriverStartup startup;
    // Naming a render driver in the environment would otherwise switch batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* created = SDL_CreateRenderer(Native(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!created) {
        Log::Info("There is no accelerated renderer; drawing in software.");
        return false;
    }
    const std::shared_ptr<SDL_Renderer> renderer(
        created, [window = _window](SDL_Renderer* owned) { SDL_DestroyRenderer(owned); });
    const std::string rasterizer = RendererProbe::SoftwareRasterizerOf(*renderer);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        Log::Info("SDL's renderer is its software one; the engine draws instead.");
        return false;
    }
    if (!SdlRenderDevice::Supports(*renderer)) {
        Log::Info("The accelerated renderer lacks what the game draws with; drawing in software.");
        return false;
    }
    // Where the probe could not tell. A renderer that the player names is taken as named, even one that draws on the
    // processor.
    const std::string_view driver = info.name != nullptr ? info.name : "";
    const bool isNamed = IsNamedByPlayer(driver);
    if (!isNamed && !NamedRenderDriver().empty()) {
        Log::Info(fmt::format("SDL has no renderer \"{}\" here, and took {}.", NamedRenderDriver(), driver));
    }
    if (!isNamed && !rasterizer.empty()) {
        Log::Info("SDL's accelerated renderer draws on the processor here (" + rasterizer +
                  "); the engine draws instead.");
        return false;
    }
    Log::Info(fmt::format("Drawing with SDL's {} renderer{}.", driver,
                          rasterizer.empty() ? std::string() : ", on the processor (" + rasterizer + ")"));
    _accelerated = New<SdlRenderDevice>(renderer);
    return true;
}

bool Window::ShowSoftwareFrame() {
    std::vector<PixelBox> changed = _software->FinishFrame();
    const PixelSurface& frame = _software->ScreenSurface();
    SDL_Surface* shown = SDL_GetWindowSurface(Native());
    if (!shown) {
        throw SdlError("Cannot draw into the window");
    }
    // A surface of the window's that is new, or of another size, holds none of the earlier frames.
    if (std::exchange(_shownSurface, shown) != shown || shown->w != frame.width || shown->h != frame.height) {
        changed = {frame.Area()};
    }
    std::vector<SDL_Rect> areas;
    for (const PixelBox& box : changed) {
        const PixelBox within = box.Intersection({0, 0, shown->w, shown->h});
        if (!within.IsEmpty()) {
            CopyToSurface(frame, within, *shown);
            areas.push_back({within.left, within.top, within.Width(), within.Height()});
        }
    }
    // What the window showed may have been covered and lost meanwhile, and then it is shown whole; otherwise each
    // update waits on the display, for nothing when nothing has changed.
    if (std::exchange(_isExposed, false)) {
        SDL_UpdateWindowSurface(Native());
    } else if (!areas.empty()) {
        SDL_UpdateWindowSurfaceRects(Native(), areas.data(), static_cast<int>(areas.size()));
    }
    return !areas.empty();
}

} // namespace Quill::Host
