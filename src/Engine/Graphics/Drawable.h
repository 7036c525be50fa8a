#pragma once

#include "Engine/Graphics/Sortable.h"

namespace Quill::Engine {

class Camera;
class DrawContext;

/// Anything that is drawn as one step of a pass, a sprite or a whole canvas, while it is active and enabled.
///
/// Each camera draws, in sorted order, the drawables that it sees. After all cameras comes the overlay pass, where a
/// world unit is a pixel of the screen.
class Drawable : public Sortable {
public:
    /// Whether it belongs to the overlay pass. If so, the drawables below it do too.
    virtual bool IsOverlay() const { return false; }

    /// Whether it draws, among its own steps, the drawables below it that join a canvas; no pass draws those then, even
    /// while it is disabled.
    virtual bool TakesInJoiners() const { return false; }
    /// Whether it leaves its drawing to a canvas above it, if there is one.
    virtual bool JoinsCanvas() const { return false; }

    /// By default, whether the camera shows its object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// Must change nothing that the game can observe: a run without a window draws only for screenshots.
    virtual void Draw(DrawContext& context) = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quill::Engine
