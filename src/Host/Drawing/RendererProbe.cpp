#include "Host/Drawing/RendererProbe.h"

#include "Host/SdlVideo.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string_view>
#include <vector>

namespace Quill::Host {

namespace {

/// The name of the OpenGL renderer of the current context when it is a rasteriser on the processor; empty otherwise.
std::string SoftwareRasterizerOfCurrentContext() {
    constexpr unsigned RendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(RendererName) : nullptr;
    if (name == nullptr) {
        return {};
    }
    const std::string text = reinterpret_cast<const char*>(name);
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"}) {
        if (text.find(software) != std::string::npos) {
            return text;
        }
    }
    return {};
}

/// Long enough for a slow driver on a busy machine; a driver that hangs is asked again in the game itself.
constexpr int PatienceMilliseconds = 5000;

constexpr std::string_view GraphicsCardWord = "card";
constexpr std::string_view ProcessorWord = "processor ";
constexpr std::string_view NothingWord = "nothing";

/// The driver that SDL's accelerated renderer takes: the first that it lists as accelerated.
std::string AcceleratedDriver() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0) {
            return info.name;
        }
    }
    return {};
}

/// What draws OpenGL here, from a context alone: the renderer's own set-up compiles its shaders, which a rasteriser
/// on the processor takes as long again to do. Empty if there is no context to be had.
std::string ProbeOpenGl(std::string_view driver) {
    if (driver == "opengles2") {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    }
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        return {};
    }
    const std::string rasterizer = SoftwareRasterizerOfCurrentContext();
    return rasterizer.empty() ? std::string(GraphicsCardWord) : std::string(ProcessorWord) + rasterizer;
}

/// What the probe finds, as one line for the program that asked.
std::string Probe() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (StartSdlVideo() != 0) {
        return std::string(NothingWord);
    }
    const std::string driver = AcceleratedDriver();
    if (driver.empty()) {
        return std::string(NothingWord);
    }
    if (driver.starts_with("opengl")) {
        if (std::string line = ProbeOpenGl(driver); !line.empty()) {
            return line;
        }
    }
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        return std::string(NothingWord);
    }
    const std::string rasterizer = RendererProbe::SoftwareRasterizerOf(*renderer);
    return rasterizer.empty() ? std::string(GraphicsCardWord) : std::string(ProcessorWord) + rasterizer;
}

void WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
}

RendererProbe::Answer Read(std::string_view line) {
    if (line == GraphicsCardWord) {
        return {RendererProbe::Verdict::GraphicsCard, {}};
    }
    if (line == NothingWord) {
        return {RendererProbe::Verdict::Nothing, {}};
    }
    if (line.starts_with(ProcessorWord)) {
        return {RendererProbe::Verdict::Processor, std::string(line.substr(ProcessorWord.size()))};
    }
    return {};
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::vector<std::string> RendererProbe::OwnCommand() {
    return {"/proc/self/exe", std::string(ProbeFlag)};
}

RendererProbe::RendererProbe(std::vector<std::string> command) {
    std::array<int, 2> pipe{-1, -1};
    // Close-on-exec, so that no other program that the game starts holds the answer's pipe open.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::vector<char*> arguments = PointersTo(command);
    const int error = posix_spawn(&_child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (error != 0) {
        _child = -1;
        close(pipe[0]);
        return;
    }
    _answer = pipe[0];
}

RendererProbe::~RendererProbe() {
    if (_answer >= 0) {
        close(_answer);
    }
    if (_child > 0) {
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
    }
}

RendererProbe::Answer RendererProbe::Wait() {
    std::string line;
    pollfd waiting{.fd = _answer, .events = POLLIN, .revents = 0};
    while (_answer >= 0 && poll(&waiting, 1, PatienceMilliseconds) > 0) {
        std::array<char, 256> buffer{};
        const ssize_t count = read(_answer, buffer.data(), buffer.size());
        if (count <= 0) {
            break;
        }
        line.append(buffer.data(), static_cast<size_t>(count));
    }
    if (_child > 0) {
        kill(_child, SIGKILL);
        int status = 0;
        waitpid(_child, &status, 0);
        _child = -1;
    }
    return Read(line);
}

int RendererProbe::AnswerAsProbe() {
    WriteAll(STDOUT_FILENO, Probe());
    // The answer is whole once the pipe closes; the program that asked ends this one then, before SDL's shutdown.
    close(STDOUT_FILENO);
    return 0;
}

std::string RendererProbe::SoftwareRasterizerOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) {
        return {};
    }
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return info.name;
    }
    if (!std::string_view(info.name).starts_with("opengl")) {
        return {};
    }
    return SoftwareRasterizerOfCurrentContext();
}

} // namespace Quill::Host
