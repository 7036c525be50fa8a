#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Canvas;
class FeedbackPlayer;
class Image;
class LocalizedText;
class WorldSkeleton;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Explains a lost level before its results: it names the fail condition, fades the other fail icons of the display,
/// points a hand at the one that was met, and marks the counter of the patron who left angry.
class ResultLoseFailCondition final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultLoseFailCondition>& type);

    void RegisterFailIcon(Constants::FailFlags flag, const Handle<SceneObject>& iconInstance);
    Handle<SceneObject> GetFailIcon(Constants::FailFlags flag) const;
    Task<> SpawnFailFlagIcon(AssetReference iconAsset);
    void RemoveFailFlagIcon(Constants::FailFlags flag);
    void SetFailConditionText(Constants::FailFlags flag);
    /// The label, the faded icons and the hand for half the duration, then the icon's flight for the other half.
    Routine PlayFailConditionSequence(Constants::FailFlags flags);
    void ToggleTriggeredIcon();
    void RestoreAllIconAlpha();
    void SetFailedSource(const ShowFailConditionHighlight& signal);
    void ShowHandPointerAtTarget();
    void HighlightFailingPatron(const OnPatronUnservedEventData& signal);
    void SetPatronFailPosition(const Handle<Transform>& worldTarget);
    Vec2 ConvertWorldToCanvasLocal(Vec3 worldPosition) const;

private:
    void OnAwake() override;
    void OnDestroy() override { _failDisposable.Clear(); }
    void SetAlphaOfIcons(const Handle<SceneObject>& opaque, float otherAlpha);

    Handle<Engine::Canvas> _canvas;
    float _duration = 2.5f;
    Handle<Transform> _failIconRoot;
    Handle<SceneObject> _handPointer;
    Handle<FeedbackPlayer> _failIconFeedback;
    Handle<FeedbackPlayer> _handPointerFeedback;
    Handle<SceneObject> _patronFail;
    Event<> _onIconFly;
    Event<> _onPointAtFailCondition;
    Event<> _onResetHighlights;
    Handle<Engine::LocalizedText> _failConditionLabel;
    LocalizedString _textAngryPatron;
    LocalizedString _textDiscardedItem;
    LocalizedString _textRuinedItem;
    LocalizedString _textStolenCoins;

    Handle<SceneObject> _triggeredIcon;
    Handle<SceneObject> _spawnedFailFlagIcon;
    Handle<Transform> _failTargetTransform;
    Subscriptions _failDisposable;
    bool _patronFailed = false;
    OrderedMap<Constants::FailFlags, Handle<SceneObject>> _failIcons;
    OrderedMap<Constants::FailFlags, Handle<Engine::Image>> _failIconImages;
};

/// Lights up a scene object, such as the bin or a thief, when the fail condition it belongs to is shown.
class FailConditionResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<FailConditionResponder>& type);

protected:
    /// Whether the object answers at all.
    virtual bool IsInRequiredState() const { return true; }

    Constants::FailFlags _failCondition = Constants::FailFlags::None;
    Event<> _onFailConditionMatched;
    Event<> _onHideFailCondition;

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.Clear(); }
    void OnShow(const ShowFailConditionMet& signal);
    void OnHide(const HideFailConditionMet& signal);

    Subscriptions _disposables;
};

/// The same for an animated figure, which answers only while it plays an animation of the required name.
class FailConditionHighlighterSpine final : public FailConditionResponder {
public:
    static void Describe(TypeBuilder<FailConditionHighlighterSpine>& type);

    const std::string& RequiredAnimationName() const {
        return _useDropdown ? _requiredAnimationName : _requiredAnimationNameManual;
    }
    bool IsSpineInRequiredState() const;
    /// The names of the figure's animations, in the order of its data.
    std::vector<std::string> GetAnimationNames() const;

private:
    bool IsInRequiredState() const override { return IsSpineInRequiredState(); }

    Handle<Engine::WorldSkeleton> _skeletonAnimation;
    bool _useDropdown = true;
    std::string _requiredAnimationName;
    std::string _requiredAnimationNameManual;
};

} // namespace Quill::FW2
