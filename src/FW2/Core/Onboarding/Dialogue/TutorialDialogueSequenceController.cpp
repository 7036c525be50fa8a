/*
 * Loads the speakers that a tutorial's steps name, then puts up one step's line at a time and
 * signals when it is up. LoadAssets comes before StartDialog: entries are read from the config it
 * stores, and a speaker can be placed only once loaded. StartDialog and later progress reports
 * both lead to EntryRoutine, run on the shared _textRoutine. _textDone and _skipped carry the
 * state between a running entry and the next report. Completion and a confirmed skip close the box
 * through one routine, which _closed keeps to a single run per StartDialog.
 */
#include "FW2/Core/Onboarding/Dialogue/TutorialDialogueSequenceController.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Onboarding/Dialogue/CharacterSkeleton.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialDialogueSequenceController, DialogueSequenceBase);

void TutorialDialogueSequenceController::TutorialWindowMMFPlacer::Describe(TypeBuilder<TutorialWindowMMFPlacer>& type) {
    type.Field<&TutorialWindowMMFPlacer::player>("player").Field<&TutorialWindowMMFPlacer::placement>("placement");
}

void TutorialDialogueSequenceController::Describe(TypeBuilder<TutorialDialogueSequenceController>& type) {
    // The strings stand apart from the member names: renaming a member leaves its registered name
    // alone, while changing a string changes the name it is registered under.
    type.Field<&TutorialDialogueSequenceController::_frame>("frame")
        .Field<&TutorialDialogueSequenceController::_message>("message")
        .Field<&TutorialDialogueSequenceController::_onStartEvent>("onStartEvent")
        .Field<&TutorialDialogueSequenceController::_onCloseEvent>("onCloseEvent")
        .Field<&TutorialDialogueSequenceController::_onDialogueProgressed>("onDialogueProgressed")
        .Field<&TutorialDialogueSequenceController::_tutorialWindowMMFPlayers>("tutorialWindowMMFPlayers")
        .Method<&TutorialDialogueSequenceController::StartDialog>("StartDialog")
        .Method<&TutorialDialogueSequenceController::OnTutorialSequenceProgress>("OnTutorialSequenceProgress")
        .Method<&TutorialDialogueSequenceController::OnTutorialSequenceEnd>("OnTutorialSequenceEnd")
        .Method<&TutorialDialogueSequenceController::OnTutorialCompleted>("OnTutorialCompleted")
        .Method<&TutorialDialogueSequenceController::OnConfirmSkip>("OnConfirmSkip")
        .Method<&TutorialDialogueSequenceController::OnSkipSequence>("OnSkipSequence")
        .Method<&TutorialDialogueSequenceController::MoveTutorialDialogueWindow>("MoveTutorialDialogueWindow");
}

void TutorialDialogueSequenceController::LoadAssets(const Ref<TutorialConfig>& config,
                                                    const Handle<UIViewSceneController>& gameSceneController,
                                                    Action<> callback) {
    FindCharactersCollection();
    _dialogScene = gameSceneController;
    _config = config;
    _onAssetsLoaded = std::move(callback);
    _playerName = Nickname();
    // The task is started but not awaited, so LoadAssets returns before the characters are in. The
    // fields above are set first because the task reads _config.
    LoadDialogAssets();
}

Task<> TutorialDialogueSequenceController::LoadDialogAssets() {
    _charactersLoaded.clear();
    co_await LoadSpriteLoaders();
    // This object may be destroyed during a wait, so its life is checked after each one before a
    // member is used again.
    if (!IsAlive()) {
        co_return;
    }
    // The local reference keeps this config alive and the same throughout the loop's waits, even
    // if _config is set again meanwhile.
    const Ref<TutorialConfig> config = _config;
    for (const Ref<Tutorial::TutorialStep>& step : config->tutorialSteps) {
        const std::string& key = step->Content().SelectSlot();
        // A step without a speaker, or with one the cast does not hold, loads nothing and does not
        // stop the others.
        const Ref<DialogueCharacter> character = IsBlank(key) ? nullptr : CastMember(key);
        if (!character) {
            continue;
        }
        co_await LoadCharacter(character, _frame);
        if (!IsAlive()) {
            co_return;
        }
    }
    FinishLoading();
}

// Gives null without a config or for an index outside the steps, so callers can pass a shifted
// index unchecked. The config keeps ownership of the step.
const Tutorial::TutorialStep* TutorialDialogueSequenceController::StepAt(int index) const {
    if (!_config || !HasIndex(_config->tutorialSteps, index)) {
        return nullptr;
    }
    return _config->tutorialSteps[index].Get();
}

void TutorialDialogueSequenceController::StartDialog() {
    _onStartEvent.Raise();
    if (_message) {
        _message->SetText("");
    }
    // Opens the box for closing again: CloseRoutine does nothing while this is set.
    _closed = false;
    _stepCount = 0;
    // The inner call is this class's own overload and makes the routine; the outer one is
    // inherited from the base and runs it.
    StartRoutine(StartRoutine());
}

Routine TutorialDialogueSequenceController::StartRoutine() {
    const int index = EntryIndex();
    const Tutorial::TutorialStep* step = StepAt(index);
    if (!step) {
        co_return;
    }
    AnimateCharacters(*step);
    co_await NextFrame();
    // The opening entry is started here and not through a report, so _textDone and _skipped are
    // not consulted for it.
    _textRoutine->Start(EntryRoutine(index, step->Content().DisableDialogueForThisStep()));
}

void TutorialDialogueSequenceController::OnTutorialSequenceProgress(int stepCount, int stepShift,
                                                                    bool disableDialogue) {
    // The shift outlasts the report that brought it: after count 3 with shift 1 (entry 4), a
    // report of count 4 with shift 0 gives entry 5.
    if (stepShift != 0) {
        _stepShift = stepShift;
    }
    _stepCount = stepCount;
    // Only one report is taken up this way. With _skipped set, the next one passes this check even
    // if the line is still not done.
    if (!_textDone && !_skipped) {
        // The line before has not been shown yet: this report is taken up by it.
        _skipped = true;
        return;
    }
    const int index = stepCount + _stepShift;
    if (!StepAt(index)) {
        return;
    }
    _textRoutine->Start(EntryRoutine(index, disableDialogue));
}

Routine TutorialDialogueSequenceController::EntryRoutine(int index, bool disableDialogue) {
    // The text already in the box stays, but progress is still signalled, as whoever waits for it
    // would otherwise not go on.
    if (disableDialogue) {
        _textDone = true;
        _onDialogueProgressed.Raise();
        co_return;
    }
    _textDone = false;
    _skipped = false;
    // The characters follow the step that was reported, the line the shifted one.
    if (const Tutorial::TutorialStep* reported = StepAt(index - _stepShift); reported && index - _stepShift >= 1) {
        AnimateCharacters(*reported);
    }
    const Tutorial::TutorialStep* step = StepAt(index);
    std::string line = step ? LocalizedString(std::string(TutorialConfig::LocalTable),
                                              DialogueText::LineKey(_config->tutorialID, TutorialConfig::Line, index))
                                  .GetLocalizedString()
                            : std::string();
    // Also covers an index without a step, which gave an empty line above; below this point step
    // is not null.
    if (line.empty()) {
        _textDone = true;
        _onDialogueProgressed.Raise();
        co_return;
    }
    const TutorialWindowContent& content = step->Content();
    // A variant replaces a line that exists: an entry whose own line is empty has already
    // returned.
    if (content.HasLineVariants()) {
        if (const std::optional<LocalizedString> variant = content.GetLineVariant()) {
            line = variant->GetLocalizedString();
        }
    }
    _message->SetText(BuildLine(DialogueText::WithName(line, _playerName), content.SelectSlot()));
    // A report that comes during this frame finds _textDone false and only sets _skipped; the
    // progress event below still follows.
    co_await NextFrame();
    _textDone = true;
    _onDialogueProgressed.Raise();
}

std::string TutorialDialogueSequenceController::BuildLine(const DialogueText::Line& line, const std::string& speaker) {
    for (std::size_t position = 0; position < line.characters.size(); ++position) {
        // A pause means nothing to a line that is shown whole.
        if (const char code = DialogueText::EscapeCodeAt(line, position)) {
            RunEscapeCode(code, speaker);
            // A code takes two characters, so the second is stepped over: with a code at 3, the
            // search goes on at 5.
            ++position;
        }
    }
    return DialogueText::StripEscapeCodes(line);
}

void TutorialDialogueSequenceController::AnimateCharacters(const Tutorial::TutorialStep& step) {
    std::vector<std::string> occupied;
    const DialogueSlot& slot = step.Content().Slot();
    if (!IsBlank(slot.character)) {
        // Placing comes before the loop below, which needs the occupied names and which turns the
        // speaker's highlight back on after SetCharacterSlot has cleared it.
        SetCharacterSlot(slot.character, slot.animation, 0, occupied);
    }
    // Runs over a copy, so a change to _charactersLoaded during the loop cannot upset it. For a
    // step without a speaker nothing is occupied, and the loaded characters are hidden.
    for (const auto& [key, character] : std::vector(_charactersLoaded.begin(), _charactersLoaded.end())) {
        if (!Contains(occupied, key)) {
            character->GetObject()->SetActive(false);
        }
        if (key == slot.character) {
            character->SetHighlighted(true);
            character->SetTopLayer();
        } else {
            character->SetHighlighted(false);
        }
    }
}

void TutorialDialogueSequenceController::SetCharacterSlot(const std::string& name, const std::string& animation,
                                                          int slot, std::vector<std::string>& occupied) {
    // A speaker that the cast does not hold was never loaded; the box then shows the line alone.
    const Handle<CharacterSkeleton> character = LoadedCharacter(name);
    if (!character) {
        return;
    }
    const Handle<SceneObject> object = character->GetObject();
    // The character moves under the slot's own object, and position and scale are reset so that
    // nothing carries over from where it stood before.
    object->SetParent(At(_slots, slot).character->GetObject(), Keep::LocalPlacement);
    character->GetRectTransform()->SetAnchoredPosition(Vec2(0.0f));
    object->SetActive(true);
    character->PlayAnimation(animation);
    character->SetHighlighted(false);
    character->GetTransform()->SetLocalScale(Vec3(1.0f));
    occupied.push_back(name);
}

void TutorialDialogueSequenceController::OnTutorialSequenceEnd() {
    ExitAllCharacters();
}

void TutorialDialogueSequenceController::ExitAllCharacters() {
    // The characters are hidden, not unloaded: they stay in _charactersLoaded, so a later step can
    // place them again.
    for (const Handle<CharacterSkeleton>& character : _charactersLoaded.Values()) {
        if (character && character->GetObject()->IsActiveSelf()) {
            character->GetObject()->SetActive(false);
        }
    }
}

void TutorialDialogueSequenceController::OnTutorialCompleted() {
    StartRoutine(CloseRoutine());
}

void TutorialDialogueSequenceController::OnConfirmSkip() {
    StartRoutine(CloseRoutine());
}

Routine TutorialDialogueSequenceController::CloseRoutine() {
    // Completion and a confirmed skip may both arrive. The first one closes; the second ends here,
    // without a second close event.
    if (_closed) {
        co_return;
    }
    _closed = true;
    _onCloseEvent.Raise();
    // Listeners to the close event get one frame before the scene goes.
    co_await NextFrame();
    CloseDialogScene();
}

void TutorialDialogueSequenceController::MoveTutorialDialogueWindow(const TutorialWindowContent& tutorialWindow) {
    for (const TutorialWindowMMFPlacer& placer : _tutorialWindowMMFPlayers) {
        if (placer.placement != tutorialWindow.Placement() || !placer.player) {
            continue;
        }
        // The last window moved goes back before a position is recorded, or offsets would add up.
        // With a rest position of (0, 100) and an offset of (0, 50), it stands at (0, 150); using
        // it again first restores (0, 100), so it ends at (0, 150) and not (0, 200).
        if (_prevTutorialWindowMMFPlacer) {
            _prevTutorialWindowMMFPlacer->SetAnchoredPosition(_prevTutorialWindowMMFPlacerPosition);
        }
        const Handle<RectTransform> rect = placer.player->GetRectTransform();
        _prevTutorialWindowMMFPlacer = rect;
        _prevTutorialWindowMMFPlacerPosition = rect->AnchoredPosition();
        if (tutorialWindow.Offset() != Vec2(0.0f)) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + tutorialWindow.Offset());
        }
        placer.player->Play();
    }
}

} // namespace Quill::FW2
