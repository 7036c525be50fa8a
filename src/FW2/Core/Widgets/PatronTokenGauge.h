#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class FeedbackPlayer;
class ProgressBar;
class RectTransform;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A patron's tokens towards the next level, as a bar and a "{0}/{1}" count. Each of icon, text and bar has a normal
/// and a variant form; the variant bar stands for the highest level and is always full.
class PatronTokenGauge : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronTokenGauge>& type);

    /// Returns whether the gauge is full. A left value above the right one fills the bar and is shown as it is.
    bool SetValues(int valueLeft, int valueRight);
    /// The same, with the icon lit and idling while the gauge is full and plain otherwise.
    void ShowValues(int valueLeft, int valueRight);
    void SetGaugeLength();
    /// Fills by newValue more than the current value, while the text counts to newValue itself.
    void AnimateGauge(float newValue);
    void AnimateText(float newValue);
    void AnimateText(float newValue, float duration);
    void UpdateTokenText(int amount);

    void ToggleIconDisplayed(bool variantActive);
    void ToggleTextDisplayed(bool variantActive);
    void ToggleGaugeDisplayed(bool variantActive);
    void AnimateToggleIconDisplayed(bool variantActive);

    void PlayIdleFeedback();
    void RestoreIconVariantTransform();
    void OnProgressBarMovementIncreasingStop();

    int ValueLeft() const { return _valueLeft; }
    int TrueValueLeft() const { return _trueValueLeft; }
    int ValueRight() const { return _valueRight; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    Observable<> OnAnimateBarFull() const { return _onAnimateBarFull; }

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Routine CountText(float newValue, float duration);
    void StopTextCount();
    void ShowCount(const std::string& left);

    int _valueLeft = 0;
    int _trueValueLeft = 0;
    int _valueRight = 0;
    Handle<RectTransform> _gaugeBackgroundObject;
    Handle<RectTransform> _gaugeObject;
    Handle<RectTransform> _gaugeObjectVariant;
    Handle<Text> _textObject;
    Handle<Text> _textObjectVariant;
    Handle<SceneObject> _iconObject;
    Handle<SceneObject> _iconObjectVariant;
    Handle<ProgressBar> _progressBar;
    Handle<FeedbackPlayer> _swapInPlayer;
    Handle<FeedbackPlayer> _swapOutPlayer;
    Handle<FeedbackPlayer> _idlePlayer;
    Handle<FeedbackPlayer> _countTo;
    Event<> _onAnimateBarFull;
    RoutineHandle _textRoutine;
    Vec3 _iconVariantInitialScale{1.0f};
    Vec3 _iconVariantInitialLocalPos{0.0f};
    Vec3 _iconVariantInitialLocalRot{0.0f};
    bool _isMaxLevel = false;
    Subscriptions _swapOutListeners;
    Subscriptions _swapInListeners;
};

/// The same gauge, showing a worker's proficiency points and level. Level 10 has the variant look whatever the
/// configured highest level, as the cards and windows were drawn for it.
class WorkerProficiencyGauge final : public PatronTokenGauge {
public:
    static constexpr int VariantLevel = 10;

    static void Describe(TypeBuilder<WorkerProficiencyGauge>& type);

    /// Shows the level and sets the look from it each time, since a pooled card passes from worker to worker.
    /// Returns whether the level is the variant one.
    bool SetLevel(int level);
    int Level() const { return _level; }

private:
    int _level = 0;
    Handle<Text> _levelTextObject;
    /// The words around the level's number, with {LEVEL} for it, so that the number says what it counts; without
    /// one the number stands alone.
    LocalizedString _levelFormat;
};

} // namespace Quill::FW2
