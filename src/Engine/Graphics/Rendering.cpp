/*
 * Draws whole frames to the screen or into a texture, and counts the frames shown. `DrawFrame` and
 * `CaptureFrame` share one path: clear to black, draw the cameras in order, then make one more
 * pass with the view reset. `Capture` draws a single camera's stack, without the black or the last
 * pass.
 */
#include "Engine/Graphics/Rendering.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Vector/VectorTexture.h"

namespace Quill::Engine::Rendering {

namespace {

/// The frames that a window's host has shown, once it counts them.
struct ShownFrameCount {
    // While false, `ShownFrames` answers with the frame count of `Time` and `count` is not read.
    bool byHost = false;
    std::uint64_t count = 0;
};

// Each handle is tested at its turn, since drawing one object may end another. `Unwind` stands
// outside the guarded call, so that it also follows a drawable that failed, before the next one
// draws.
void DrawPass(DrawContext& context, DrawOrder& order) {
    for (const Handle<Drawable>& drawable : order.For(context.Camera())) {
        if (drawable) {
            LogFailureOf(drawable.Get(), [&] { drawable->Draw(context); });
            context.Unwind();
        }
    }
}

/// `origin` is the pixel of the screen that lies at the bottom left of the target.
void DrawCameras(DrawContext& context, DrawOrder& order, const std::vector<Handle<Camera>>& cameras, Vec2 origin) {
    for (const Handle<Camera>& camera : cameras) {
        const Rect pixels = camera->PixelRect();
        // Turns screen pixels into target pixels: a camera that starts at x = 300, captured with
        // an origin of 300, lands at 0.
        context.SetView({pixels.position - origin, pixels.size}, *camera);
        // A camera that is not a base one draws over what is already there, so clearing for it
        // would wipe out the cameras below.
        if (camera->Type() == CameraType::Base && camera->Background().a > 0.0f) {
            context.Clear(camera->Background());
        }
        DrawPass(context, order);
    }
}

void DrawEverything(const Ref<RenderTexture>& target) {
    DrawContext context(target);
    DrawOrder order;
    context.Clear(Color::Black());
    DrawCameras(context, order, Camera::InDrawingOrder(), {});
    context.ResetView();
    DrawPass(context, order);
    VectorTexture::ReleaseIdleRasters();
}

} // namespace

bool DrawFrame() {
    // Must exist before the drawing starts, as it is asked afterwards what was missing.
    // `CaptureFrame` makes none.
    const VectorTexture::FrameThatGoesOn goingOn;
    DrawEverything(nullptr);
    return !goingOn.HasMissingDrawings();
}

std::uint64_t ShownFrames() {
    const ShownFrameCount& shown = Global<ShownFrameCount>();
    return shown.byHost ? shown.count : static_cast<std::uint64_t>(Time::FrameCount());
}

void CountShownFrames() {
    Global<ShownFrameCount>().byHost = true;
}

void NoteFrameShown() {
    ++Global<ShownFrameCount>().count;
}

Bitmap CaptureFrame() {
    const Ref<RenderTexture> target = New<RenderTexture>(Screen::Width(), Screen::Height());
    DrawEverything(target);
    return target->TakePixels();
}

Bitmap Capture(Camera& camera) {
    const Ref<RenderTexture> target = New<RenderTexture>(camera.PixelWidth(), camera.PixelHeight());
    DrawContext context(target);
    DrawOrder order;
    DrawCameras(context, order, camera.WithStack(), camera.PixelRect().position);
    return target->ReadPixels();
}

} // namespace Quill::Engine::Rendering
