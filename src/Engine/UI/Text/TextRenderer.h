#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Quill::Engine {

class Text;

/// Draws the `Text` of its object in the world, sorted among the sprites.
class TextRenderer final : public Renderer {
public:
    Rect LocalBounds() const override;

private:
    void OnAwake() override;
    void DrawContent(DrawContext& context) override;

    Handle<Text> _text;
};

} // namespace Quill::Engine
