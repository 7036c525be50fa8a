#include "Host/Window.h"

#include "Engine/Graphics/Screen.h"
#include "Host/Drawing/RendererProbe.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace Quill::Testing {
namespace {

/// Sets a variable of the environment, or clears it, for as long as it lives, and puts back what was there.
class EnvironmentVariable final {
public:
    EnvironmentVariable(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* was = std::getenv(name)) {
            _previous = was;
        }
        Set(value);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { Set(_previous); }

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

    const char* _name;
    std::optional<std::string> _previous;
};

/// A socket listening at `path`, as a session bus does.
class ListeningSocket final {
public:
    explicit ListeningSocket(const std::string& path) : _socket(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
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
    std::ofstream(withAFileForBus.Path() + "/bus") << "not a socket";
    struct Case {
        std::optional<std::string> address;
        std::optional<std::string> runtimeFolder;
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
    WindowEventsTest() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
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

TEST_F(WindowEventsTest, AWindowLargerThanTheDisplayOpensAsLargeAsItHoldsInTheShapeAskedFor) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
    ASSERT_EQ(std::pair(display.w, display.h), std::pair(1024, 768)) << "SDL's offscreen display";
    const struct {
        Host::WindowSize asked;
        Host::WindowSize opened;
    } cases[] = {
        {{8192, 8192}, {768, 768}}, {{4096, 1024}, {1024, 256}}, {{540, 1920}, {216, 768}},
        {{1024, 768}, {1024, 768}}, {{300, 200}, {300, 200}},
    };
    for (const auto& [asked, opened] : cases) {
        const Host::Window window(asked, false, nullptr);
        const std::string name = std::to_string(asked.width) + "x" + std::to_string(asked.height);
        EXPECT_EQ(window.Size(), std::pair(opened.width, opened.height)) << name;
        EXPECT_EQ(Engine::Screen::Size(), Engine::Vec2(opened.width, opened.height)) << name;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(WindowEventsTest, TheScreenTakesTheWindowsNewSizeInTheFrameThatHearsOfIt) {
    Host::Window window(Host::WindowSize{200, 300}, false, nullptr);
    EXPECT_EQ(Engine::Screen::Size(), Engine::Vec2(200, 300));
    SDL_SetWindowSize(window.Native(), 240, 320);
    bool isSizeChange = false;
    window.HandleEvents([&isSizeChange](const SDL_Event& event) {
        isSizeChange |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    });
    EXPECT_TRUE(isSizeChange);
    EXPECT_EQ(Engine::Screen::Size(), Engine::Vec2(240, 320));
}

} // namespace
} // namespace Quill::Testing
