#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Wait.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceBase.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class NameTag;

/// Plays one story: up to seven characters on a stage, each line typed out in the dialogue frame, backgrounds,
/// foregrounds and interactables asked of the stage through events, and a skip of the rest.
///
/// The screen's controller calls `LoadAssets`, and `StartDialog` once the cast is loaded. The rest is taps and
/// events bound in the scene. The story ends by dismissing the screen's view and unloading its scene.
class DialogueSequenceController final : public DialogueSequenceBase, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<DialogueSequenceController>& type);

    void LoadAssets(const Ref<DialogueConfig>& config, const Handle<UIViewSceneController>& gameSceneController,
                    Action<> callback);
    /// Starts at the first line after a short delay.
    Task<> StartDialog();

    // Bound in the scene.
    void OnDialogPressed();
    /// Counts as a tap on the dialogue only where the scene has an overlay.
    void OnBackgroundPressed();
    void OnSkipSequence();
    void OnCancelSkip();
    void OnConfirmSkip();
    void OnInteractableExit(const InteractableResult& result);
    void OnDefaultInteractionsComplete();

    virtual void OnUIButtonPressed(const Ref<UIButtonClickEvent>& click);
    virtual void OnSkipButtonPressed(const Ref<UIButtonClickEvent>& click);
    virtual void OnSkipConfirmPressed(const Ref<UIButtonClickEvent>& click);
    virtual void OnSkipCancelPressed(const Ref<UIButtonClickEvent>& click);

    // For tests and the scene.
    int EntryIndex() const { return _entryIndex; }
    const std::vector<InteractableResult>& InteractableResults() const { return _interactableResults; }
    bool IsClosed() const { return _closed; }

private:
    void OnAwake() override;
    void SkipMessage() override;

    using DialogueSequenceBase::StartRoutine;

    Task<> LoadDialogAssets();
    Task<> LoadNameTag(Ref<DialogueCharacter> character);
    Routine StartRoutine();
    /// The line of entry `index` as it is shown: localized, varied by earlier answers, with the player's name.
    DialogueText::Line ComposeLine(int index) const;
    void PrepareSkippedMessage(int index);
    /// Shows the typed text again, clears the line's flags and stages the line.
    void BeginLine(const DialogueEntry& entry, int index);
    Routine EntryRoutine(int index);
    void FullStopDialogueStep();
    void AnimateCharacters(const DialogueEntry& entry);
    void SetCharacterSlot(const DialogueSlot& slot, int index, std::vector<std::string>& occupied);
    void EnterSlot(CharacterSkeleton& character, const DialogueSlot& slot, const Handle<RectTransform>& anchor,
                   bool right);
    /// Nothing for a name that the catalogue does not hold.
    Ref<DialogueInteractableListItem> Interactable(const std::string& name) const;
    void ExitAllCharacters();
    void LoadBackground(const DialogueEntry& entry);
    void LoadForeground(const DialogueEntry& entry);
    void LoadInteractable(const DialogueEntry& entry);
    void DoInteractableDefaults();
    Routine CloseRoutine();
    void StartCloseRoutine();
    const DialogueEntry& CurrentEntry() const;
    void RaiseAfterResolving(const Ref<UIButtonClickEvent>& click, const Event<>* event);

    Handle<NameTag> _namePrefab;
    Handle<Text> _parser;
    Handle<Animator> _frame;
    Handle<Image> _overlay;
    Handle<Text> _message;
    Handle<Text> _messageSkipped;
    Handle<Animator> _caret;
    Handle<SceneObject> _skipWindow;
    Handle<Text> _skipMessage;
    std::vector<InteractableResult> _interactableResults;
    Ref<DialogueBackgroundsCollectionConfig> backgroundsDB;
    Ref<DialogueForegroundsCollectionConfig> foregroundsDB;
    Ref<DialogueInteractablesCollectionConfig> interactablesDB;
    Event<> _onStartSkipSequence;
    Event<> _onDoSkip;
    Event<> _onCancelSkip;
    Event<Ref<DialogueBackground>, BackgroundTransitionType> _loadBackgroundEvent;
    Event<Ref<DialogueForeground>, ForegroundEntryTransitionType> _loadForegroundEvent;
    Event<Ref<DialogueForeground>, ForegroundEntryTransitionType, ForegroundExitTransitionType> _replaceForegroundEvent;
    Event<ForegroundExitTransitionType> _removeForegroundEvent;
    Event<Ref<DialogueInteractableListItem>> _loadInteractableEvent;
    Event<Ref<DialogueInteractableListItem>, LocalizedString, LocalizedString> _loadDialogueChoiceEvent;
    Event<std::vector<Ref<DialogueInteractableListItem>>> _doInteractableDefaultsEvent;
    Ref<DialogueConfig> _config;
    int _msPerCharacter = 16;
    // Built once, since a line waits on them for each character.
    Wait _perChar;
    Wait _perCharSkipped;
    Wait _perPause;
    bool _hasExitedInteractable = false;
    bool _interactableIsActive = false;
    bool _interactableReadyToLoad = false;
    int _entryIndex = 0;
    /// The close runs once, whichever of the last tap, a skip or the default run asks first.
    bool _closingStarted = false;
    bool _firstLineBegun = false;
    OrderedMap<std::string, Handle<NameTag>> _namesLoaded;
};

} // namespace Quill::FW2
