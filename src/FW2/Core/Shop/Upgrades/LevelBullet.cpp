/*
 * Draws a tool's level as bullets and a bar. A bullet turns a state number into which of its
 * images shows, which tint it has and which effects play, while the bar just takes a fill and one
 * of two colours. Neither works out a level: both draw what they are told, and an unset handle is
 * skipped.
 */
#include "FW2/Core/Shop/Upgrades/LevelBullet.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

namespace Quill::FW2 {

namespace {

void ShowImage(const Handle<Image>& image, bool shown) {
    if (image) {
        image->GetObject()->SetActive(shown);
    }
}

} // namespace

QUILL_REGISTER(LevelBar, BaseBehaviour);
QUILL_REGISTER(LevelBullet, BaseBehaviour);

void LevelBar::Describe(TypeBuilder<LevelBar>& type) {
    type.Field<&LevelBar::_levelBar>("levelBar")
        .Field<&LevelBar::_baseColor>("baseColor")
        .Field<&LevelBar::_finalColor>("finalColor");
}

void LevelBar::SetBarColor(bool isFinal) {
    if (_levelBar) {
        _levelBar->SetColor(isFinal ? _finalColor : _baseColor);
    }
}

void LevelBar::SetBarValue(float barValue) {
    if (_levelBar) {
        _levelBar->SetFillAmount(barValue);
    }
}

void LevelBullet::Describe(TypeBuilder<LevelBullet>& type) {
    type.Field<&LevelBullet::_bulletBackground>("bulletBackground")
        .Field<&LevelBullet::_bulletActive>("bulletActive")
        .Field<&LevelBullet::_bulletMax>("bulletMax")
        .Field<&LevelBullet::_bulletParticle>("bulletParticle")
        .Field<&LevelBullet::_maxBulletScale>("maxBulletScale");
}

// The number is stored before the switch, so State() returns even one that has no case; such a
// number, -1 for instance, leaves the images as they were.
void LevelBullet::SetState(int state, bool isAnimating) {
    _state = state;
    switch (state) {
    case 0:
        ShowImage(_bulletActive, false);
        ShowImage(_bulletMax, false);
        break;
    case 1:
    case 2:
        ShowImage(_bulletActive, true);
        // States 1 and 2 share one image, so the tint is set each time; otherwise a bullet going
        // from 1 to 2 would stay grey.
        if (_bulletActive) {
            _bulletActive->SetColor(state == 1 ? ReachedTint : Color::White());
        }
        ShowImage(_bulletMax, false);
        if (state == 2 && isAnimating && _bulletParticle) {
            _bulletParticle->Play();
        }
        break;
    case 3:
        ShowImage(_bulletActive, false);
        ShowImage(_bulletMax, true);
        if (isAnimating && _bulletParticle) {
            _bulletParticle->Play();
        }
        if (isAnimating && _maxBulletScale) {
            _maxBulletScale->Play();
        }
        break;
    default:
        break;
    }
}

} // namespace Quill::FW2
