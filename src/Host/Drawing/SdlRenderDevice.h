#pragma once

#include "Engine/Graphics/RenderDevice.h"

#include <memory>
#include <optional>

struct SDL_Renderer;

namespace Quill::Host {

/// Draws on the graphics card, through an accelerated SDL renderer.
class SdlRenderDevice final : public Engine::IRenderDevice {
public:
    /// Whether a renderer has the off-screen targets and blend modes that the device needs.
    static bool Supports(SDL_Renderer& renderer);

    /// Textures share the renderer, since an asset may outlive the window.
    explicit SdlRenderDevice(std::shared_ptr<SDL_Renderer> renderer);

    /// Shows what has been drawn to the screen.
    void Present();

    Engine::Ref<Engine::DeviceTexture> CreateTexture(const Engine::Bitmap& pixels) override;
    void Update(Engine::DeviceTexture& texture, const Engine::Bitmap& pixels, int column, int row) override;
    Engine::Ref<Engine::DeviceTexture> CreateTarget(int width, int height) override;
    void Clear(Engine::DeviceTexture* target, const Engine::PixelBox& area, Engine::Color32 color) override;
    void Draw(const Engine::DrawCall& call) override;
    Engine::Bitmap Read(Engine::DeviceTexture& target) override;

private:
    void Aim(Engine::DeviceTexture* target, const Engine::PixelBox& clip);

    std::shared_ptr<SDL_Renderer> _renderer;
    /// The clip that the renderer is known to have.
    std::optional<Engine::PixelBox> _clip;
};

} // namespace Quill::Host
