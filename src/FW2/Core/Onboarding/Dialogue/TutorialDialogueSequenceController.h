#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceBase.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

namespace DialogueText {
struct Line;
} // namespace DialogueText

/// The dialogue box of a scripted tutorial: the line of each step, shown whole, beside the step's speaker.
///
/// It does not move on by taps. The tutorial tells it of each step, and it tells the tutorial through
/// `_onDialogueProgressed` when the step's line is shown. A report that comes before the last line was shown is taken
/// up without a line of its own.
class TutorialDialogueSequenceController final : public DialogueSequenceBase {
public:
    /// The animation that brings the window to one placement.
    struct TutorialWindowMMFPlacer {
        static void Describe(TypeBuilder<TutorialWindowMMFPlacer>& type);

        Handle<FeedbackPlayer> player;
        TutorialWindowPlacement placement = TutorialWindowPlacement::Center;
    };

    static void Describe(TypeBuilder<TutorialDialogueSequenceController>& type);

    /// Reads the player's name once, for every line of the tutorial.
    void LoadAssets(const Ref<TutorialConfig>& config, const Handle<UIViewSceneController>& gameSceneController,
                    Action<> callback);
    void StartDialog();
    /// A shift of 0 keeps the shift reported last.
    void OnTutorialSequenceProgress(int stepCount, int stepShift, bool disableDialogue);
    void OnTutorialSequenceEnd();
    void OnTutorialCompleted();
    void OnConfirmSkip();
    void OnSkipSequence() {}
    void MoveTutorialDialogueWindow(const TutorialWindowContent& tutorialWindow);

    Observable<> OnDialogueProgressedAsObservable() const { return _onDialogueProgressed; }

private:
    void SkipMessage() override { _skipped = true; }

    int EntryIndex() const { return _stepCount + _stepShift; }
    const Tutorial::TutorialStep* StepAt(int index) const;

    using DialogueSequenceBase::StartRoutine;

    Task<> LoadDialogAssets();
    Routine StartRoutine();
    /// Runs the line's escape codes on the speaker and gives the line without them.
    std::string BuildLine(const DialogueText::Line& line, const std::string& speaker);
    Routine EntryRoutine(int index, bool disableDialogue);
    void SetCharacterSlot(const std::string& name, const std::string& animation, int slot,
                          std::vector<std::string>& occupied);
    void AnimateCharacters(const Tutorial::TutorialStep& step);
    void ExitAllCharacters();
    Routine CloseRoutine();

    Ref<TutorialConfig> _config;
    Handle<SceneObject> _frame;
    Handle<Text> _message;
    Event<> _onStartEvent;
    Event<> _onCloseEvent;
    Event<> _onDialogueProgressed;
    std::vector<TutorialWindowMMFPlacer> _tutorialWindowMMFPlayers;
    Handle<RectTransform> _prevTutorialWindowMMFPlacer;
    Vec2 _prevTutorialWindowMMFPlacerPosition{};
    int _stepCount = 0;
    int _stepShift = 0;
    std::string _playerName;
};

} // namespace Quill::FW2
