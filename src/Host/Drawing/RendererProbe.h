#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct SDL_Renderer;

namespace Quill::Host {

/// Finds out, in a program of its own, what SDL's accelerated renderer draws on, while the game starts. Asking means
/// loading the graphics driver, which on a machine that has none but OpenGL on the processor is some 60 MB that stay
/// loaded for good: in the probe, they weigh on the game only where it then draws with that renderer. The probe is the
/// game's own program started anew, never a copy of the running one, whose other threads may hold locks that a copy
/// would wait on for ever.
class RendererProbe final {
public:
    /// What the accelerated renderer would draw on.
    enum class Verdict { GraphicsCard, Processor, Nothing, Unknown };

    struct Answer {
        Verdict verdict = Verdict::Unknown;
        /// What draws on the processor, as the driver names it.
        std::string rasterizer;
    };

    /// The argument that makes the program answer as a probe, rather than play.
    static constexpr std::string_view ProbeFlag = "--probe-renderer";

    /// This program, with `ProbeFlag`.
    static std::vector<std::string> OwnCommand();

    /// Starts `command`, which opens a hidden window of its own on the display that the game is about to use and
    /// writes its answer on its standard output.
    explicit RendererProbe(std::vector<std::string> command = OwnCommand());
    RendererProbe(const RendererProbe&) = delete;
    /// Ends the probe if it has not answered.
    ~RendererProbe();

    /// Waits for the probe's answer, for a few seconds at most. `Unknown` if it gave none, as when the driver crashed.
    Answer Wait();

    /// What the program does with `ProbeFlag`: asks SDL and writes the answer on its standard output. Its exit code.
    static int AnswerAsProbe();

    /// The name of the rasteriser behind an accelerated renderer when it draws on the processor after all; empty when
    /// it draws on a graphics card. An OpenGL renderer must have just made its context the current one.
    static std::string SoftwareRasterizerOf(SDL_Renderer& renderer);

private:
    pid_t _child = -1;
    int _answer = -1;
};

} // namespace Quill::Host
