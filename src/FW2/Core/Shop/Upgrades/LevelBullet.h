#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class FeedbackPlayer;
class Image;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The bar under a tool's level bullets: how full it is, and a colour of its own once the tool is at its top level.
class LevelBar final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelBar>& type);

    void SetBarColor(bool isFinal);
    void SetBarValue(float barValue);

private:
    Handle<Image> _levelBar;
    Color _baseColor;
    Color _finalColor;
};

/// One of a tool's three level bullets. Its states: 0 empty, 1 reached (grey), 2 current (white), 3 maxed; any other
/// number is only kept. The windows decide which bullet takes which state.
class LevelBullet final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelBullet>& type);

    static constexpr Color ReachedTint = Color::FromBytes(180, 180, 180);

    void SetState(int state, bool isAnimating);
    int State() const { return _state; }

private:
    int _state = 0;
    Handle<Image> _bulletBackground;
    Handle<Image> _bulletActive;
    Handle<Image> _bulletMax;
    Handle<FeedbackPlayer> _bulletParticle;
    Handle<FeedbackPlayer> _maxBulletScale;
};

} // namespace Quill::FW2
