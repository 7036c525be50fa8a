#pragma once

#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

enum class ColorApplicatorMode { AllowMultipleApplications, PreventMultipleApplications };
QUILL_ENUM(ColorApplicatorMode, AllowMultipleApplications, PreventMultipleApplications);

enum class ColorApplicatorAutoInvokeTiming { None, Enabled, FirstFrame };
QUILL_ENUM(ColorApplicatorAutoInvokeTiming, None, Enabled, FirstFrame);

/// Tints a group of pictures and labels by one colour, and takes the tint out again, as an unselected slot is dimmed.
class ColorApplicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ColorApplicator>& type);

    Engine::Color Color() const { return _color; }
    bool ColorApplied() const { return _colorApplied; }

    void ApplyColor();
    void ApplyInverseColor();
    bool CanApplyColor() const;
    bool CanUnapplyColor() const;
    /// A channel of 0 stays 0, so a tint with such a channel cannot be taken out.
    static Engine::Color GetInverseColor(Engine::Color color);
    void MultiplyColorToAllAssets(Engine::Color color);

    // These fill each list with what lies below, inactive objects included.
    void FindImages();
    void FindSpriteRenderers();
    void FindTextLabels();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Engine::Color _color;
    ColorApplicatorMode _applicatorMode = ColorApplicatorMode::AllowMultipleApplications;
    ColorApplicatorAutoInvokeTiming _invokeOn = ColorApplicatorAutoInvokeTiming::None;
    std::vector<Handle<Graphic>> _images;
    std::vector<Handle<SpriteRenderer>> _spriteRenderers;
    std::vector<Handle<Text>> _textLabels;
    bool _colorApplied = false;
};

} // namespace Quill::FW2
