#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Config/Dialogue/DialogueSlot.h"
#include "FW2/Fwd.h"
#include "SpineExtensions/SingleRoutine.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>

namespace Quill::Engine {
class CanvasSkeleton;
class RectTransform;
} // namespace Quill::Engine

namespace Quill::SpineExtensions {
class AssetReferenceSkeletonDataAssetVariantLoader;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

/// One character on the stage of a story or a tutorial's dialogue box. It stands in a slot anchor, is lit while it
/// speaks and dimmed otherwise, and comes, goes and changes slot with short moves or fades.
///
/// At most one move or fade runs. A new one interrupts the last: an interrupted exit hides the character at once, and
/// any other interrupted move snaps it to its slot with its mirroring and animation put back.
class CharacterSkeleton final : public BaseBehaviour {
public:
    using ExitTransition = DialogueSlot::ExitTransition;

    /// Seconds of every entry, exit and fade.
    static constexpr float OffscreenTime = 0.8f;
    /// Seconds of a move from one slot to another.
    static constexpr float TransitionTime = 0.16f;

    static void Describe(TypeBuilder<CharacterSkeleton>& type);

    const std::string& Name() const { return _name; }

    /// Loads the figure. Nothing may move or fade before it has finished; a failed load fails the task.
    Task<> Load(std::string name);

    void SetHighlighted(bool highlight);
    void ToggleHighlighted();
    /// Nothing for a blank name; a name that the figure lacks leaves the animation that plays.
    void PlayAnimation(const std::string& animation);
    void SetFlipped(bool flipped);
    /// Mirrors the graphic as it stands, leaving the mirroring that later moves put back.
    void ToggleFlipped();
    void SetTopLayer();
    void SetLowerLayer();
    void SetUpperLayer();
    void SetExitTransition(ExitTransition exitTransition) { _exitTransition = exitTransition; }

    /// Comes in dimmed from `source`, relative to `newParent`.
    void AnimateEnter(const std::string& animation, const Handle<RectTransform>& newParent, bool right, Vec3 source,
                      bool doFlip);
    /// From off screen on its side.
    void AnimateEnter(const std::string& animation, const Handle<RectTransform>& newParent, bool right, bool flip);
    void AnimateEnterFromLeft(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                              bool flip);
    void AnimateEnterFromRight(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                               bool flip);
    void AnimateEnterFromTop(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                             bool flip);
    void AnimateEnterFromBottom(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                                bool flip);
    /// Fades in at the slot and ends lit, unlike the moving entries.
    void AnimateEnterFadeIn(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                            bool flip);

    /// Nothing for a hidden character.
    void AnimateExit(Vec3 target);
    /// By the exit transition last set, or off screen on its side.
    void AnimateExit();
    void AnimateExitToLeft();
    void AnimateExitToRight();
    void AnimateExitToTop();
    void AnimateExitToBottom();
    void AnimateExitFadeOut();

    /// Moves to another slot, or only changes animation and mirroring when it stands there already.
    void AnimateTransition(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                           bool setFlipped);

    /// What an interrupted move leaves behind.
    void CancelMove();

    // Where entries start and exits end, relative to the slot anchor.
    Vec3 OffscreenLeft() const { return _offscreenLeft; }
    Vec3 OffscreenRight() const { return _offscreenRight; }
    Vec3 OffscreenTop() const { return _offscreenTop; }
    Vec3 OffscreenBottom() const { return _offscreenBottom; }
    /// The tint of a character who does not speak.
    Color DimColor() const { return _dimColor; }

private:
    Routine MoveRoutine(Vec3 source, Vec3 target, float duration, bool isOutro, Action<> endAction);
    Routine FadeRoutine(Color source, Color target, float duration, bool isOutro, Action<> endAction);
    /// Applies its share of the way each frame, from just above 0 to exactly 1, then runs the end action.
    Routine TweenRoutine(float duration, bool isOutro, Action<float> apply, Action<> endAction);
    void StartMove(Routine routine);
    /// Where the slot anchor stands among its siblings.
    void MoveSlotAnchor(int offset);
    void ReapplyPose();
    void Hide();

    Vec3 _offscreenLeft{-3840.0f, 0.0f, 0.0f};
    Vec3 _offscreenRight{3840.0f, 0.0f, 0.0f};
    Vec3 _offscreenTop{0.0f, 2160.0f, 0.0f};
    Vec3 _offscreenBottom{0.0f, -2160.0f, 0.0f};
    Color _dimColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string _name;
    Handle<CanvasSkeleton> _skeleton;
    Handle<AssetReferenceSkeletonDataAssetVariantLoader> _loader;
    ExitTransition _exitTransition = ExitTransition::Default;
    std::string _currentAnimation;
    bool _isRightSlot = false;
    bool _isFlipped = false;
    bool _doOutro = false;
    std::optional<SingleRoutine> _moveRoutine;
};

} // namespace Quill::FW2
