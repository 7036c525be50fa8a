/*
 * Lends out off-screen textures that get device memory only when first prepared for drawing.
 * `Borrow` takes one of exactly the asked size from a shared idle list or makes a new one, and
 * `Return` puts it back. `Prepare` creates the device target; until then both ways of reading give
 * a bitmap of the texture's size without asking the device.
 */
#include "Engine/Graphics/RenderTexture.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quill::Engine {

namespace {

constexpr size_t IdleRenderTextureLimit = 8;

struct RenderTexturePool {
    /// Oldest first.
    std::vector<Ref<RenderTexture>> idle;
};

} // namespace

RenderTexture::RenderTexture(int width, int height) : _width(width), _height(height) {
    if (width < 1 || height < 1) {
        throw ArgumentError("A render texture must be at least one pixel wide and high.");
    }
}

Ref<RenderTexture> RenderTexture::Borrow(int width, int height) {
    std::vector<Ref<RenderTexture>>& idle = Global<RenderTexturePool>().idle;
    const auto fitting = std::ranges::find_if(idle, [&](const Ref<RenderTexture>& texture) {
        return texture->_width == width && texture->_height == height;
    });
    if (fitting == idle.end()) {
        return New<RenderTexture>(width, height);
    }
    // Copied rather than referenced, because the erase below destroys the element found.
    const Ref<RenderTexture> texture = *fitting;
    idle.erase(fitting);
    return texture;
}

void RenderTexture::Return(const Ref<RenderTexture>& texture) {
    std::vector<Ref<RenderTexture>>& idle = Global<RenderTexturePool>().idle;
    // A texture listed twice could be lent to two borrowers at once.
    if (!texture || std::find(idle.begin(), idle.end(), texture) != idle.end()) {
        return;
    }
    // With eight idle, the one at the front is dropped before the new one joins.
    if (idle.size() == IdleRenderTextureLimit) {
        idle.erase(idle.begin());
    }
    idle.push_back(texture);
}

Bitmap RenderTexture::ReadPixels() {
    return _target ? GetPort<IRenderDevice>().Read(*_target) : Bitmap(_width, _height);
}

Bitmap RenderTexture::TakePixels() {
    if (!_target) {
        return Bitmap(_width, _height);
    }
    // Emptying `_target` makes the next `Prepare` create a new one, while the local reference
    // keeps the old one alive through the call.
    const Ref<DeviceTexture> target = std::exchange(_target, {});
    return GetPort<IRenderDevice>().TakePixels(*target);
}

DeviceTexture* RenderTexture::Prepare(IRenderDevice& device, float, bool) {
    if (!_target) {
        _target = device.CreateTarget(_width, _height);
    }
    return _target.Get();
}

} // namespace Quill::Engine
