#include "Host/Window.h"
#include "Support/TemporaryFolder.h"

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

} // namespace
} // namespace Quill::Testing
