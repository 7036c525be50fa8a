#include "Engine/UI/Text/TextRenderer.h"

#include "Engine/UI/Text/Text.h"

namespace Quill::Engine {

QUILL_REGISTER(TextRenderer, Renderer);

Rect TextRenderer::LocalBounds() const {
    return _text ? _text->LocalRect() : Rect();
}

void TextRenderer::OnAwake() {
    _text = RequireComponent<Text>();
    // Otherwise a canvas above it would draw it a second time.
    _text->SetCulled(true);
}

void TextRenderer::DrawContent(DrawContext& context) {
    if (_text && _text->IsEnabled()) {
        _text->Draw({.context = context});
    }
}

} // namespace Quill::Engine
