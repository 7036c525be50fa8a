#pragma once

#include <string>
#include <sys/types.h>

struct SDL_Renderer;

namespace Quill::Host {

/// Finds out, in a child process, what SDL's accelerated renderer draws on, before the game's window is open. Asking
/// means loading the graphics driver, which on a machine that has none but OpenGL on the processor is some 60 MB that
/// stay loaded for good: in the child, they weigh on the game only where it then draws with that renderer.
class RendererProbe final {
public:
    /// What the accelerated renderer would draw on.
    enum class Verdict { GraphicsCard, Processor, Nothing, Unknown };

    struct Answer {
        Verdict verdict = Verdict::Unknown;
        /// What draws on the processor, as the driver names it.
        std::string rasterizer;
    };

    /// Starts the child, which opens a hidden window of its own on the display that the game is about to use.
    RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    /// Ends the child if it has not answered.
    ~RendererProbe();

    /// Waits for the child's answer, for a few seconds at most. `Unknown` if it gave none, as when the driver crashed.
    Answer Wait();

    /// The name of the rasteriser behind an accelerated renderer when it draws on the processor after all; empty when
    /// it draws on a graphics card. An OpenGL renderer must have just made its context the current one.
    static std::string SoftwareRasterizerOf(SDL_Renderer& renderer);

private:
    pid_t _child = -1;
    int _answer = -1;
};

} // namespace Quill::Host
