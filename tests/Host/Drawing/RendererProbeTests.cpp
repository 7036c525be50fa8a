#include "Host/Drawing/RendererProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quill::Testing {
namespace {

using Verdict = Host::RendererProbe::Verdict;

/// A probe that runs `script` in the shell in place of the game's own program.
Host::RendererProbe::Answer AnswerOf(const std::string& script) {
    Host::RendererProbe probe({"/bin/sh", "-c", script});
    return probe.Wait();
}

TEST(RendererProbeTest, ReadsTheProbesLineAndTakesNothingElseForAnAnswer) {
    const struct {
        const char* script;
        Verdict verdict;
        const char* rasterizer;
    } cases[] = {
        {"printf card", Verdict::GraphicsCard, ""},
        {"printf 'processor llvmpipe (LLVM 15.0.6, 256 bits)'", Verdict::Processor, "llvmpipe (LLVM 15.0.6, 256 bits)"},
        {"printf nothing", Verdict::Nothing, ""},
        // A driver that crashes the probe, or a probe that says something else, leaves the game to ask itself.
        {"kill -SEGV $$", Verdict::Unknown, ""},
        {"printf card; kill -SEGV $$", Verdict::GraphicsCard, ""},
        {"printf 'Segmentation fault'", Verdict::Unknown, ""},
        {"exit 1", Verdict::Unknown, ""},
    };
    for (const auto& [script, verdict, rasterizer] : cases) {
        const Host::RendererProbe::Answer answer = AnswerOf(script);
        EXPECT_EQ(answer.verdict, verdict) << script;
        EXPECT_EQ(answer.rasterizer, rasterizer) << script;
    }
}

TEST(RendererProbeTest, AnAnswerIsWholeOnceTheProbeClosesItsOutputAndTheProbeIsThenEnded) {
    // Were the game to wait for the probe's end, it would wait out the probe's patience here.
    EXPECT_EQ(AnswerOf("printf card; exec >&-; exec sleep 600").verdict, Verdict::GraphicsCard);
}

TEST(RendererProbeTest, AProbeThatCannotStartOrIsNotWaitedForHoldsNothingUp) {
    Host::RendererProbe missing({"/nonexistent/fizzwick", std::string(Host::RendererProbe::ProbeFlag)});
    EXPECT_EQ(missing.Wait().verdict, Verdict::Unknown);
    // Gone before it answers: the probe is ended rather than waited for.
    const Host::RendererProbe hanging({"/bin/sh", "-c", "exec sleep 600"});
}

} // namespace
} // namespace Quill::Testing
