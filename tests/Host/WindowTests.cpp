/*
 * Checks how the window prepares the process, chooses its size, hands over events and switches to
 * the whole display. Tests of the window itself run on SDL's offscreen driver or on a virtual X
 * display, while the size arithmetic in `WindowFit` is tested on plain numbers. Environment
 * variables and SDL hints belong to the whole process, so guards and fixtures put them back for
 * the tests that follow. The last part ties the least window size to the smallest text found in
 * the content files.
 */
#include "Host/Window.h"

#include "Engine/Core/Json.h"
#include "Engine/Graphics/Screen.h"
#include "Host/Drawing/RendererProbe.h"
#include "Host/WindowFit.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Support/VirtualDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Testing {
namespace {

/// Sets a variable of the environment, or clears it, for as long as it lives, and puts back what was there.
class EnvironmentVariable final {
public:
    EnvironmentVariable(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied into a string before `Set` runs, as `setenv` may make the
        // pointer from `getenv` invalid.
        if (const char* was = std::getenv(name)) {
            _previous = was;
        }
        Set(value);
    }
    // A copy would put the old value back a second time, at its own end.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    // Where the variable was not set before, `_previous` is empty and `Set` clears it again.
    ~EnvironmentVariable() { Set(_previous); }

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

    // Just the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* _name;
    std::optional<std::string> _previous;
};

/// A socket listening at `path`, as a session bus does.
class ListeningSocket final {
public:
    explicit ListeningSocket(const std::string& path) : _socket(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the array is copied into a zeroed address, so the path stays
        // terminated; a longer one would be cut.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // Binding creates the socket's file at `path`, which is what tells this folder from one
        // without a bus.
        EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ~ListeningSocket() { close(_socket); }

private:
    int _socket;
};

TEST(WindowTest, AProcessThatWouldStartASessionBusAsksForNone) {
    const TemporaryFolder withBus("fizzwick-test");
    const ListeningSocket bus(withBus.Path() + "/bus");
    const TemporaryFolder withoutBus("fizzwick-test");
    const TemporaryFolder withAFileForBus("fizzwick-test");
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // case looks at it.
    std::ofstream(withAFileForBus.Path() + "/bus") << "not a socket";
    struct Case {
        std::optional<std::string> address;
        std::optional<std::string> runtimeFolder;
        // The bus address after `PrepareProcess`, where empty means still unset. An address
        // already given is kept, a socket named "bus" in the runtime folder leaves it unset, and a
        // plain file, an empty folder or no folder gives "disabled:".
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"unix:path=/somewhere", std::nullopt, "unix:path=/somewhere"},
        {std::nullopt, withBus.Path(), std::nullopt},
        {std::nullopt, withoutBus.Path(), "disabled:"},
        {std::nullopt, withAFileForBus.Path(), "disabled:"},
        {std::nullopt, std::nullopt, "disabled:"},
    };
    for (const Case& test : cases) {
        // Both guards end with the round. This one thereby also undoes what `PrepareProcess`
        // wrote, so no case starts from the result of the one before.
        const EnvironmentVariable address("DBUS_SESSION_BUS_ADDRESS", test.address);
        const EnvironmentVariable runtimeFolder("XDG_RUNTIME_DIR", test.runtimeFolder);
        Host::Window::PrepareProcess();
        const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        EXPECT_EQ(now ? std::optional<std::string>(now) : std::nullopt, test.expected)
            << test.address.value_or("no address") << ", " << test.runtimeFolder.value_or("no runtime folder");
    }
}

/// A window on SDL's offscreen display, which needs no display of the machine's.
class WindowEventsTest : public EngineTest {
protected:
    // The override priority wins over an `SDL_VIDEODRIVER` set in the environment. It is set in
    // the constructor, before a test body opens a window.
    WindowEventsTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
    // Otherwise a later test in the same process that needs an X display would still get the
    // offscreen one.
    ~WindowEventsTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    static void Send(int code) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        event.user.code = code;
        SDL_PushEvent(&event);
    }
};

TEST_F(WindowEventsTest, EachEventWaitingIsHandedOverOnceInTheOrderSent) {
    Host::Window window(Host::WindowSize{200, 300}, false, nullptr);
    std::string handed;
    const auto note = [&handed](const SDL_Event& event) {
        if (event.type == SDL_USEREVENT) {
            handed += std::to_string(event.user.code);
        }
    };
    // Empties the queue of what opening the window put there, before the numbered events are sent.
    window.HandleEvents(note);
    Send(1);
    Send(2);
    Send(3);
    window.HandleEvents(note);
    EXPECT_EQ(handed, "123") << "all that waited, in one frame";
    Send(4);
    window.HandleEvents(note);
    EXPECT_EQ(handed, "1234");
}

TEST_F(WindowEventsTest, AWindowLargerThanTheDisplayOpensAsLargeAsItHoldsInTheShapeAskedForAndIsToldAtThatSize) {
    // Reading the display's bounds needs the video subsystem before a window exists. SDL counts
    // its users, so the windows below can come and go until the matching quit at the end.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
    ASSERT_EQ(std::pair(display.w, display.h), std::pair(1024, 768)) << "SDL's offscreen display";
    // No window is less than 393 wide or 699 high.
    const struct {
        Host::WindowSize asked;
        Host::WindowSize opened;
        // Part of the warning expected, or null where the window opens as asked and nothing is to
        // be told.
        const char* told;
    } cases[] = {
        {{8192, 8192},
         {768, 768},
         "room for a window of 1024x768 at most, so the window of 8192x8192 opens at 768x768."},
        {{4096, 1024}, {1024, 699}, "so the window of 4096x1024 opens at 1024x699."},
        {{8192, 100}, {1024, 699}, "so the window of 8192x100 opens at 1024x699."},
        {{540, 1920}, {393, 768}, "so the window of 540x1920 opens at 393x768."},
        {{1024, 768}, {1024, 768}, nullptr},
        {{300, 200},
         {393, 699},
         "The window of 300x200 opens at 393x699, the smallest at which the game's text can be"},
    };
    // The shape is kept first and the least size applied after: 4096x1024 shrinks by four to
    // 1024x256 and is raised to 699 high; 540x1920 shrinks to 216x768 and is raised to 393 wide.
    for (const auto& [asked, opened, told] : cases) {
        const std::string name = std::to_string(asked.width) + "x" + std::to_string(asked.height);
        // Warnings pile up over the cases, so each is judged by how many it adds.
        const size_t warnings = Warnings().size();
        const Host::Window window(asked, false, nullptr);
        EXPECT_EQ(window.Size(), std::pair(opened.width, opened.height)) << name;
        EXPECT_EQ(Engine::Screen::Size(), Engine::Vec2(opened.width, opened.height)) << name;
        if (told == nullptr) {
            EXPECT_EQ(Warnings().size(), warnings) << name;
        } else {
            ASSERT_EQ(Warnings().size(), warnings + 1) << name;
            EXPECT_THAT(Warnings().back(), testing::HasSubstr(told));
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(WindowFitTest, AWindowFitsTheDisplaysUsableAreaWithItsFrameAndNeverShrinksBelowItsReadableTextsSize) {
    using Host::WindowSize;
    const struct {
        WindowSize wanted;
        WindowSize usable;
        Host::WindowBorders borders;
        WindowSize fitted;
    } cases[] = {
        // The title bar of a window asked as high as the display would hang it below the screen.
        {{1100, 1100}, {1400, 1100}, {20, 0, 0, 0}, {1080, 1080}},
        {{1100, 1100}, {1400, 1100}, {}, {1100, 1100}},
        {{540, 960}, {1400, 1100}, {24, 2, 2, 2}, {540, 960}},
        {{1080, 1920}, {1280, 1024}, {30, 5, 5, 5}, {556, 989}},
        // The least that the text is readable at, on either side, where the display has room for it.
        {{1280, 160}, {1400, 1100}, {20, 0, 0, 0}, {1280, 699}},
        {{1280, 720}, {1400, 1100}, {20, 0, 0, 0}, {1280, 720}},
        {{160, 160}, {1400, 1100}, {}, {393, 699}},
        {{160, 160}, {1024, 600}, {20, 0, 0, 0}, {393, 580}},
    };
    for (const auto& [wanted, usable, borders, fitted] : cases) {
        // The borders come off the usable area first: 1280x1024 with borders of 30, 5, 5 and 5
        // leaves 1270x989, and 1080x1920 scaled to 989 high is 556 wide. In the last case the room
        // is just 580 high, so the least height of 699 gives way to it.
        const WindowSize room = Host::WindowFit::Room(usable, borders);
        EXPECT_EQ(Host::WindowFit::FittedSize(wanted, room, Host::WindowFit::SmallestSize(room)), fitted)
            << wanted.width << "x" << wanted.height << " on " << usable.width << "x" << usable.height;
    }
}

TEST(WindowFitTest, OnADenserDisplayTheLeastSizeGrowsWithTheDensity) {
    using Host::WindowSize;
    const struct {
        float dpi;
        // The scale is the density over 96, but not the bare quotient: 110 / 96 is about 1.15 and
        // gives 1.25. Densities below 96, zero, infinity and NaN give 1, so a useless reading from
        // the display cannot shrink or blow up the window.
        float scale;
        // The density is applied before rounding: doubling the rounded 699 would give 1398, where
        // 1397 is expected.
        WindowSize smallest;
    } cases[] = {
        {96.0f, 1.0f, {393, 699}},
        {144.0f, 1.5f, {590, 1048}},
        {192.0f, 2.0f, {786, 1397}},
        // A display of 1920 by 1080 pixels and 254 by 143 millimetres.
        {191.96f, 2.0f, {786, 1397}},
        {110.0f, 1.25f, {491, 873}},
        // A letter of fewer pixels than the readable least is no easier to read for being larger.
        {72.0f, 1.0f, {393, 699}},
        {0.0f, 1.0f, {393, 699}},
        {std::numeric_limits<float>::infinity(), 1.0f, {393, 699}},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, {393, 699}},
    };
    for (const auto& [dpi, scale, smallest] : cases) {
        EXPECT_EQ(Host::WindowFit::ScaleFor(dpi), scale) << dpi;
        EXPECT_EQ(Host::WindowFit::SmallestSize({8192, 8192}, Host::WindowFit::ScaleFor(dpi)), smallest) << dpi;
    }
    // At scale 2 the height would be 1397, and is cut to the 1024 that there are.
    EXPECT_EQ(Host::WindowFit::SmallestSize({1280, 1024}, 2.0f), (WindowSize{786, 1024})) << "no larger than the room";
}

/// A window on an X display of its own of a given density, which SDL reads from the server's own measures of its
/// screen, as it does where the display's outputs do not tell theirs.
class WindowOnADenseDisplayTest : public EngineTest {
protected:
    // Clears the variable for the test and puts the machine's own value back when the fixture
    // goes.
    EnvironmentVariable _display{"DISPLAY", std::nullopt};
    // With no driver named here, SDL is free to choose the one for the X display that the test
    // opens.
    EnvironmentVariable _videoDriver{"SDL_VIDEODRIVER", std::nullopt};
    EnvironmentVariable _audioDriver{"SDL_AUDIODRIVER", std::nullopt};
    EnvironmentVariable _outputs{"SDL_VIDEO_X11_XRANDR", "0"};
};

TEST_F(WindowOnADenseDisplayTest, TheDefaultAndTheLeastSizeOfTheWindowFollowTheDisplaysDensity) {
    const struct {
        int dpi;
        // Nine tenths of 4800 is 4320, above both expected heights, so the design's 1080x1920
        // decides: as it is at 96 dots an inch, doubled at 192.
        Host::WindowSize opened;
        Host::WindowSize smallest;
    } cases[] = {
        // Nine tenths of the display's height, but no larger than the design's screen would look at 96 dots an inch.
        {96, {1080, 1920}, {393, 699}},
        {192, {2160, 3840}, {786, 1397}},
    };
    for (const auto& [dpi, opened, smallest] : cases) {
        // Declared before the window, so it is destroyed after it, and the window closes while its
        // display still runs. The folder carries the density in its name, which keeps the two
        // displays apart.
        const VirtualDisplay display(UserFolder() + "/display" + std::to_string(dpi), "2400x4800", dpi);
        ASSERT_TRUE(display.IsOpen());
        // No size is asked for, which makes the window work out its default from the display.
        const Host::Window window(std::nullopt, false, nullptr);
        EXPECT_EQ(window.Size(), std::pair(opened.width, opened.height)) << dpi;
        Host::WindowSize least;
        SDL_GetWindowMinimumSize(window.Native(), &least.width, &least.height);
        EXPECT_EQ(least, smallest) << dpi;
    }
}

/// What a `Text` has without a size of its own.
constexpr float UnsizedFontSize = 36.0f;

/// The font sizes of the texts on the screens' canvases, which scale with the window; a text of the shop's world,
/// drawn by a `TextRenderer`, is measured in the world's units.
void CollectCanvasFontSizes(const Engine::Json& value, std::vector<float>& sizes) {
    // Walks the whole tree: an array passes on its items, an object is looked at and then passes
    // on its members, and a plain value ends the branch.
    if (value.IsArray()) {
        for (const Engine::Json& item : value.Items()) {
            CollectCanvasFontSizes(item, sizes);
        }
    }
    if (!value.IsObject()) {
        return;
    }
    const Engine::Json* text = value.Find("Text");
    // A `TextRenderer` beside the `Text` leaves out this one text; the loop below still goes down
    // into the object's members.
    if (text != nullptr && text->IsObject() && value.Find("TextRenderer") == nullptr) {
        const Engine::Json* size = text->Find("fontSize");
        sizes.push_back(size != nullptr ? size->AsFloat() : UnsizedFontSize);
    }
    for (const Engine::Json::Member& member : value.Members()) {
        CollectCanvasFontSizes(member.value, sizes);
    }
}

TEST(WindowFitTest, TheSmallestTextOfTheScreensIsTheOneThatTheWindowsLeastSizeKeepsReadable) {
    std::vector<float> sizes;
    for (const char* folder : {"content/scenes", "content/templates"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath(folder))) {
            if (entry.path().extension() == ".json") {
                std::ifstream file(entry.path());
                const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
                CollectCanvasFontSizes(Engine::Json::Parse(json), sizes);
            }
        }
    }
    // Stops the test if the folders gave too little, as the smallest element of an empty list must
    // not be read.
    ASSERT_GT(sizes.size(), 100u);
    // Equality works both ways: a smaller text in the content fails here, and so does a constant
    // left behind once the smallest text has grown.
    EXPECT_EQ(*std::ranges::min_element(sizes), static_cast<float>(Host::WindowFit::SmallestFontSize))
        << "a smaller text would not be readable in the smallest window";
    EXPECT_EQ(Host::WindowFit::SmallestSize({8192, 8192}), (Host::WindowSize{393, 699}));
}

TEST_F(WindowEventsTest, F11AndAltEnterSwitchToTheWholeDisplayAndBackToTheWindowsSizeAndTheGameHearsNeither) {
    // This size fits the offscreen display of 1024x768 and is above the least size, so the window
    // opens at it unchanged and can be expected back after each switch.
    Host::Window window(Host::WindowSize{500, 768}, false, nullptr);
    const auto press = [](SDL_Keycode key, Uint16 modifiers) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    };
    std::string heard;
    const auto note = [&heard](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN) {
            heard += SDL_GetKeyName(event.key.keysym.sym);
            heard += " ";
        }
    };
    window.HandleEvents(note);
    for (const auto& [key, modifiers] :
         {std::pair<SDL_Keycode, Uint16>{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}) {
        // The same keys switch there and back, and the new size must show right after the one call
        // that handles them.
        press(key, modifiers);
        window.HandleEvents(note);
        EXPECT_TRUE(window.IsFullscreen()) << SDL_GetKeyName(key);
        EXPECT_EQ(window.Size(), std::pair(1024, 768)) << SDL_GetKeyName(key);
        press(key, modifiers);
        window.HandleEvents(note);
        EXPECT_FALSE(window.IsFullscreen()) << SDL_GetKeyName(key);
        EXPECT_EQ(window.Size(), std::pair(500, 768)) << SDL_GetKeyName(key);
        EXPECT_EQ(Engine::Screen::Size(), Engine::Vec2(500, 768)) << SDL_GetKeyName(key);
    }
    press(SDLK_RETURN, KMOD_NONE);
    window.HandleEvents(note);
    // `heard` has gathered key names since the start, so a lone "Return " also proves that F11 and
    // Alt+Enter were kept from the game in both directions.
    EXPECT_EQ(heard, "Return ") << "Enter alone is the game's";
}

TEST_F(WindowEventsTest, TheScreenTakesTheWindowsNewSizeInTheFrameThatHearsOfIt) {
    Host::Window window(Host::WindowSize{500, 768}, false, nullptr);
    EXPECT_EQ(Engine::Screen::Size(), Engine::Vec2(500, 768));
    // The height of 600 is below the least of 699, so the window ends up 540x699.
    SDL_SetWindowSize(window.Native(), 540, 600);
    bool isSizeChange = false;
    window.HandleEvents([&isSizeChange](const SDL_Event& event) {
        // Gathered with `|=`, as other events may follow the size change in the same call and must
        // not wipe it out.
        isSizeChange |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    });
    EXPECT_TRUE(isSizeChange);
    EXPECT_EQ(Engine::Screen::Size(), Engine::Vec2(540, 699)) << "no lower than its text can be read at";
}

} // namespace
} // namespace Quill::Testing
