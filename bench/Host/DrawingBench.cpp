/*
 * Builds one scene of sprites and labels in memory and times its frames four ways. Three of the
 * benchmarks run frames through the engine: with the device the window leaves installed, with a
 * device that draws nothing, and after the drawing ports are provided anew. The baseline captures
 * the draw calls of a single frame and replays them through SDL alone. All four share the render
 * device port, so the order in which devices are installed and put back decides what is measured
 * and whether the renderer can be reached.
 */
#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Rendering.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Drawing/RendererProbe.h"
#include "Host/Drawing/SdlRenderDevice.h"
#include "Host/Window.h"
#include "Support/SourceTree.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

// A whole frame of 150 sprites and 30 labels must cost at most 1.5 times its quads handed straight to SDL.
namespace Quill::Host {
namespace {

using namespace Engine;

constexpr int SpriteCount = 150;
constexpr int LabelCount = 30;
constexpr WindowSize BenchSize{540, 960};
constexpr float FrameSeconds = 1.0f / 60.0f;

std::string BusyScene() {
    const char* const pictures[] = {"potion", "heart", "star"};
    std::string scene = R"({"/Camera": {"Camera": {"size": 9.6}},)";
    for (int index = 0; index < SpriteCount; ++index) {
        // Ten to a row, from the bottom up: sprite 149 has column 9 and row 14, so it stands at
        // 4.5, 8.4 with the third picture. The division by ten must stay a whole-number one, or
        // the rows would slant.
        scene += Format(R"("/Sprite{0}": {{"position": [{1}, {2}], "SpriteRenderer": "@gallery/art/{3}.svg"}},)", index,
                        index % 10 - 4.5f, index / 10 * 1.2f - 8.4f, pictures[index % 3]);
    }
    // The canvas object is left open so that the labels nest inside it. Each label therefore
    // begins with a comma, and the final two braces close the canvas and the whole scene.
    scene += R"("/Canvas": {"Canvas": {})";
    for (int index = 0; index < LabelCount; ++index) {
        scene += Format(R"(, "/Label{0}": {{"position": [0, {1}], "size": [400, 30],
                              "Text": {{"text": "Order {0}: two potions", "fontSize": 24}}}})",
                        index, index * 30 - 435);
    }
    return scene + "}}";
}

/// The application that both sides of the comparison run in, in a window that nobody sees.
class BusyShop {
public:
    BusyShop() {
        // SDL reads both hints when it makes the window and renderer, so they come first. With
        // vsync on, a frame could wait for the display and hide its own cost.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        ProvideDrawingPorts();
        _window.emplace(BenchSize, false, nullptr);
        Global<AssetStore>().AddFile("Busy.json", BusyScene());
        _application.Boot("Busy");
    }

    /// None on a machine without OpenGL.
    SDL_Renderer* Accelerated() const {
        // Looks at the port installed at this moment, so it also gives null while a QuadRecorder
        // stands in for the real device.
        return FindPort<IRenderDevice>().Is<SdlRenderDevice>() ? SDL_GetRenderer(_window->Native()) : nullptr;
    }

    void RunFrame() {
        _application.Step(FrameSeconds);
        Rendering::DrawFrame();
    }

    /// Reading a pixel waits for all drawing, which would otherwise pile up outside the measurement.
    void AwaitDrawing() const {
        // One pixel is enough, since SDL must flush its queued commands before it can read. The
        // SDL device has to be the installed port here.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(Accelerated(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    Application _application{{.contentFolders = {Testing::SourcePath("tests/data")}, .userFolder = "/tmp"}};
    // Optional because it has to wait for the hints and ports set in the constructor's body.
    // Declared last, it is destroyed before the application.
    std::optional<Window> _window;
};

/// Draws nothing. While recording, it keeps what it is given as SDL's own textures and vertices.
class QuadRecorder final : public IRenderDevice {
public:
    explicit QuadRecorder(SDL_Renderer* renderer) : _renderer(renderer) {}

    Ref<DeviceTexture> CreateTexture(const Bitmap& pixels) override {
        const Ref<PlainTexture> texture = New<PlainTexture>();
        texture->native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width(),
                                            pixels.Height());
        // The pitch is in bytes, four to a pixel: a picture 64 wide has rows of 256.
        SDL_UpdateTexture(texture->native, nullptr, pixels.Data(), pixels.Width() * 4);
        SDL_SetTextureBlendMode(texture->native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture->native, SDL_ScaleModeLinear);
        return texture;
    }

    void Update(DeviceTexture& texture, const Bitmap& pixels, int column, int row) override {
        const SDL_Rect area{column, row, pixels.Width(), pixels.Height()};
        SDL_UpdateTexture(static_cast<PlainTexture&>(texture).native, &area, pixels.Data(), pixels.Width() * 4);
    }

    void Draw(const DrawCall& call) override {
        if (!isRecording) {
            return;
        }
        // While recording, a call must carry a texture from CreateTexture, because the cast is
        // unchecked.
        Batch& batch = _batches.emplace_back(static_cast<PlainTexture*>(call.texture)->native);
        for (const DeviceVertex& vertex : call.vertices) {
            // Vertices are copied, as the replay comes long after the call. Tints are replaced by
            // white, and the clip is not kept.
            batch.vertices.push_back({{vertex.x, vertex.y}, {255, 255, 255, 255}, {vertex.u, vertex.v}});
        }
        batch.indices.assign(call.indices.begin(), call.indices.end());
    }

    Ref<DeviceTexture> CreateTarget(int, int) override { return nullptr; }
    void Clear(DeviceTexture*, const PixelBox&, Color32) override {}
    Bitmap Read(DeviceTexture&) override { return {}; }

    void Replay() const {
        SDL_RenderClear(_renderer);
        for (const Batch& batch : _batches) {
            SDL_RenderGeometry(_renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size()));
        }
    }

    bool isRecording = false;

private:
    /// The renderer frees it.
    struct PlainTexture final : DeviceTexture {
        SDL_Texture* native = nullptr;
    };

    struct Batch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Renderer* _renderer;
    // One batch for each recorded call, in drawing order. Nothing empties the list, so a second
    // recorded frame would be replayed on top of the first.
    std::vector<Batch> _batches;
};

void QuadsStraightToSdl(benchmark::State& state) {
    BusyShop shop;
    if (!shop.Accelerated()) {
        state.SkipWithError("There is no accelerated renderer.");
        return;
    }
    const Ref<IRenderDevice> real = FindPort<IRenderDevice>();
    const Ref<QuadRecorder> recorder = New<QuadRecorder>(shop.Accelerated());
    ProvidePort<IRenderDevice>(recorder);
    // This frame goes unrecorded, so that first-time work such as making textures is over before
    // the one that is kept.
    shop.RunFrame();
    recorder->isRecording = true;
    shop.RunFrame();
    // The real device must be back before the loop, since AwaitDrawing finds the renderer through
    // it.
    ProvidePort<IRenderDevice>(real);
    for (auto _ : state) {
        recorder->Replay();
        shop.AwaitDrawing();
    }
}

void WholeFrame(benchmark::State& state) {
    BusyShop shop;
    if (!shop.Accelerated()) {
        state.SkipWithError("There is no accelerated renderer.");
        return;
    }
    shop.RunFrame();
    for (auto _ : state) {
        shop.RunFrame();
        shop.AwaitDrawing();
    }
}

/// The engine's own share, which is what remains on a fast graphics card.
void WholeFrameWithoutDevice(benchmark::State& state) {
    BusyShop shop;
    // The renderer is looked up before the port changes hands. Recording stays off, so Draw
    // returns at once.
    ProvidePort<IRenderDevice>(New<QuadRecorder>(shop.Accelerated()));
    shop.RunFrame();
    for (auto _ : state) {
        shop.RunFrame();
    }
}

void WholeFrameInSoftware(benchmark::State& state) {
    BusyShop shop;
    ProvideDrawingPorts();
    shop.RunFrame();
    for (auto _ : state) {
        shop.RunFrame();
    }
}

// Real time counts the wait for the graphics card, which processor time would miss. If the quads
// took 200 microseconds, the whole frame could take 300.
BENCHMARK(QuadsStraightToSdl)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFrameWithoutDevice)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFrameInSoftware)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quill::Host
