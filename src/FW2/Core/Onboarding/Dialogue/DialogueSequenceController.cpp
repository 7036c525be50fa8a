#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceController.h"

#include "Engine/Animation/Animator/Animator.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Onboarding/Dialogue/CharacterSkeleton.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"
#include "FW2/Core/Onboarding/Dialogue/NameTag.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueSequenceController, DialogueSequenceBase);

namespace {

constexpr int SlotCount = 7;
/// Slots from this index on stand on the right; the centre counts as left.
constexpr int FirstRightSlot = 4;
constexpr float StageDelay = 0.368f;

void SetAlpha(const Handle<Text>& text, float alpha) {
    if (!text) {
        return;
    }
    if (const Handle<CanvasGroup> group = text->GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
}

void SetActive(const Handle<SceneObject>& object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

template <class TComponent>
void SetActive(const Handle<TComponent>& component, bool isActive) {
    if (component) {
        component->GetObject()->SetActive(isActive);
    }
}

} // namespace

void DialogueSequenceController::Describe(TypeBuilder<DialogueSequenceController>& type) {
    type.Field<&DialogueSequenceController::_namePrefab>("namePrefab")
        .Field<&DialogueSequenceController::_parser>("parser")
        .Field<&DialogueSequenceController::_frame>("frame")
        .Field<&DialogueSequenceController::_overlay>("overlay")
        .Field<&DialogueSequenceController::_message>("message")
        .Field<&DialogueSequenceController::_messageSkipped>("messageSkipped")
        .Field<&DialogueSequenceController::_caret>("caret")
        .Field<&DialogueSequenceController::_skipWindow>("skipWindow")
        .Field<&DialogueSequenceController::_skipMessage>("skipMessage")
        .Field<&DialogueSequenceController::_onStartSkipSequence>("onStartSkipSequence")
        .Field<&DialogueSequenceController::_onDoSkip>("onDoSkip")
        .Field<&DialogueSequenceController::_onCancelSkip>("onCancelSkip")
        .Field<&DialogueSequenceController::_loadBackgroundEvent>("loadBackgroundEvent")
        .Field<&DialogueSequenceController::_loadForegroundEvent>("loadForegroundEvent")
        .Field<&DialogueSequenceController::_replaceForegroundEvent>("replaceForegroundEvent")
        .Field<&DialogueSequenceController::_removeForegroundEvent>("removeForegroundEvent")
        .Field<&DialogueSequenceController::_loadInteractableEvent>("loadInteractableEvent")
        .Field<&DialogueSequenceController::_loadDialogueChoiceEvent>("loadDialogueChoiceEvent")
        .Field<&DialogueSequenceController::_doInteractableDefaultsEvent>("doInteractableDefaultsEvent")
        .Field<&DialogueSequenceController::_msPerCharacter>("msPerCharacter")
        .Method<&DialogueSequenceController::OnDialogPressed>("OnDialogPressed")
        .Method<&DialogueSequenceController::OnBackgroundPressed>("OnBackgroundPressed")
        .Method<&DialogueSequenceController::OnSkipSequence>("OnSkipSequence")
        .Method<&DialogueSequenceController::OnCancelSkip>("OnCancelSkip")
        .Method<&DialogueSequenceController::OnConfirmSkip>("OnConfirmSkip")
        .Method<&DialogueSequenceController::OnInteractableExit>("OnInteractableExit")
        .Method<&DialogueSequenceController::OnDefaultInteractionsComplete>("OnDefaultInteractionsComplete")
        .Method<&DialogueSequenceController::OnUIButtonPressed>("OnUIButtonPressed")
        .Method<&DialogueSequenceController::OnSkipButtonPressed>("OnSkipButtonPressed")
        .Method<&DialogueSequenceController::OnSkipConfirmPressed>("OnSkipConfirmPressed")
        .Method<&DialogueSequenceController::OnSkipCancelPressed>("OnSkipCancelPressed");
}

void DialogueSequenceController::OnAwake() {
    DialogueSequenceBase::OnAwake();
    _perChar = WaitSeconds(static_cast<float>(_msPerCharacter) / 1000.0f);
    _perCharSkipped = WaitSeconds(0.002f);
    _perPause = WaitSeconds(0.5f);
    SetActive(_frame, false);
}

void DialogueSequenceController::LoadAssets(const Ref<DialogueConfig>& config,
                                            const Handle<UIViewSceneController>& gameSceneController,
                                            Action<> callback) {
    const Ref<DialogueAssetCollectionCatalog> collections = DialogueCollections();
    charactersDB = collections ? collections->Find<DialogueCharactersCollectionConfig>() : nullptr;
    backgroundsDB = collections ? collections->Find<DialogueBackgroundsCollectionConfig>() : nullptr;
    foregroundsDB = collections ? collections->Find<DialogueForegroundsCollectionConfig>() : nullptr;
    interactablesDB = collections ? collections->Find<DialogueInteractablesCollectionConfig>() : nullptr;
    _dialogScene = gameSceneController;
    _config = config;
    _onAssetsLoaded = std::move(callback);
    SetActive(_caret, false);
    LoadDialogAssets();
}

Task<> DialogueSequenceController::LoadDialogAssets() {
    _charactersLoaded.clear();
    _namesLoaded.clear();
    co_await LoadSpriteLoaders();
    if (!IsAlive()) {
        co_return;
    }
    const Ref<DialogueConfig> config = _config;
    for (const DialogueEntry& entry : config->entries) {
        for (const std::string& key : entry.SelectSlots()) {
            const Ref<DialogueCharacter> character = CastMember(key);
            if (!character) {
                continue;
            }
            co_await LoadCharacter(character, _frame->GetObject());
            if (!IsAlive()) {
                co_return;
            }
            co_await LoadNameTag(character);
            if (!IsAlive()) {
                co_return;
            }
        }
    }
    FinishLoading();
}

Task<> DialogueSequenceController::LoadNameTag(Ref<DialogueCharacter> character) {
    const Handle<NameTag> tag = Instantiate(_namePrefab, {.parent = _frame->GetObject()});
    tag->GetObject()->SetName(character->name);
    tag->GetTransform()->SetLocalScale(Vec3(1.0f));
    const std::string localized =
        character->localizedName.IsEmpty() ? std::string() : character->localizedName.GetLocalizedString();
    co_await tag->Initialize(IsBlank(localized) ? character->name : localized, character->color);
    _namesLoaded[character->name] = tag;
}

Task<> DialogueSequenceController::StartDialog() {
    co_await WaitRealSeconds(0.1f);
    if (!IsAlive() || _closingStarted) {
        co_return;
    }
    SetActive(_frame, true);
    _message->SetText("");
    _messageSkipped->SetText("");
    _closed = false;
    _entryIndex = 0;
    // A story without lines has nothing to show, and closes as a finished one would.
    if (_config->entries.empty()) {
        StartCloseRoutine();
        co_return;
    }
    StartRoutine(StartRoutine());
}

Routine DialogueSequenceController::StartRoutine() {
    co_await WaitSeconds(StageDelay);
    AnimateCharacters(CurrentEntry());
    co_await WaitSeconds(StageDelay);
    PrepareSkippedMessage(_entryIndex);
    _firstLineBegun = true;
    _textRoutine->Start(EntryRoutine(_entryIndex));
}

const DialogueEntry& DialogueSequenceController::CurrentEntry() const {
    return At(_config->entries, _entryIndex);
}

DialogueText::Line DialogueSequenceController::ComposeLine(int index) const {
    const DialogueEntry& entry = At(_config->entries, index);
    std::string text = entry.rawText;
    const std::string localized =
        LocalizedString(std::string(DialogueConfig::LocalTable), _config->LineKey(index)).GetLocalizedString();
    if (!localized.empty()) {
        text = localized;
    }
    if (entry.dialogueExtras.HasLineVariants()) {
        if (const std::optional<LocalizedString> variant = entry.dialogueExtras.GetLineVariant(_interactableResults)) {
            text = variant->GetLocalizedString();
        }
    }
    return DialogueText::WithName(text, Nickname());
}

void DialogueSequenceController::PrepareSkippedMessage(int index) {
    _messageSkipped->SetText(DialogueText::StripEscapeCodes(ComposeLine(index)));
}

void DialogueSequenceController::BeginLine(const DialogueEntry& entry, int index) {
    SetAlpha(_message, 1.0f);
    SetAlpha(_messageSkipped, 0.0f);
    _textDone = false;
    _skipped = false;
    SetActive(_caret, false);
    if (entry.dialogueExtras.changeBackground) {
        LoadBackground(entry);
    }
    if (entry.dialogueExtras.changeForeground) {
        LoadForeground(entry);
    }
    // The first line's cast was staged before its text began.
    if (index >= 1) {
        AnimateCharacters(entry);
    }
}

Routine DialogueSequenceController::EntryRoutine(int index) {
    // Kept by value, since its actor is read after each wait of the typing.
    const DialogueEntry entry = At(_config->entries, index);
    BeginLine(entry, index);
    const DialogueText::Line line = ComposeLine(index);
    if (_parser) {
        _parser->SetText(line.LabelText());
    }
    _message->SetText("");
    const std::u32string& characters = line.characters;
    const DialogueText::Line whole = DialogueText::WithoutEscapeCodes(line);
    std::size_t codes = 0;
    bool wait = true;
    for (std::size_t position = 0; position < characters.size(); ++position) {
        if (const char code = DialogueText::EscapeCodeAt(line, position)) {
            ++codes;
            ++position;
            if (code == 'p' && !_skipped) {
                co_await _perPause;
            }
            RunEscapeCode(code, entry.actor);
            continue;
        }
        _message->SetText(DialogueText::Revealed(whole, position - 2 * codes + 1));
        // A tag of the line's own is typed at once; the name's brackets are letters like any other.
        const bool isLineText = !line.isName[position];
        if (isLineText && characters[position] == U'<') {
            wait = false;
        } else if (isLineText && characters[position] == U'>') {
            wait = true;
            co_await (_skipped ? _perCharSkipped : _perChar);
        } else if (wait) {
            co_await (_skipped ? _perCharSkipped : _perChar);
        }
    }
    co_await NextFrame();
    _textDone = true;
    FullStopDialogueStep();
}

void DialogueSequenceController::SkipMessage() {
    _skipped = true;
    SetAlpha(_message, 0.0f);
    SetAlpha(_messageSkipped, 1.0f);
    FullStopDialogueStep();
}

void DialogueSequenceController::FullStopDialogueStep() {
    SetActive(_caret, true);
    _interactableReadyToLoad = true;
}

void DialogueSequenceController::OnDialogPressed() {
    // Until the first line has begun there is nothing to show whole, and a quick tap or two would pass over the
    // line, or open its interactable, before the player has seen it. After the close there is nothing either.
    if (_closed || !_firstLineBegun) {
        return;
    }
    if (_interactableReadyToLoad) {
        _interactableReadyToLoad = false;
        if (CurrentEntry().dialogueExtras.hasInteractable && !_hasExitedInteractable) {
            LoadInteractable(CurrentEntry());
            return;
        }
    }
    if (!_textDone && !_skipped) {
        SkipMessage();
        return;
    }
    if (_entryIndex < static_cast<int>(_config->entries.size()) - 1) {
        _hasExitedInteractable = false;
        ++_entryIndex;
        PrepareSkippedMessage(_entryIndex);
        _textRoutine->Start(EntryRoutine(_entryIndex));
        return;
    }
    ExitAllCharacters();
    StartCloseRoutine();
}

void DialogueSequenceController::OnBackgroundPressed() {
    if (_overlay) {
        OnDialogPressed();
    }
}

void DialogueSequenceController::OnSkipSequence() {
    _skipMessage->SetText(_config->GetSkipSummary());
    SetActive(_skipWindow, true);
}

void DialogueSequenceController::OnCancelSkip() {
    SetActive(_skipWindow, false);
}

void DialogueSequenceController::OnConfirmSkip() {
    // A skip may come while the cast is still loading; only a story that has closed has nothing left to skip.
    if (!_config || _closingStarted) {
        return;
    }
    const std::vector<DialogueEntry>& entries = _config->entries;
    const bool interactablesAhead = std::any_of(entries.begin() + _entryIndex, entries.end(),
                                                [](const auto& entry) { return entry.dialogueExtras.hasInteractable; });
    if (interactablesAhead) {
        DoInteractableDefaults();
        return;
    }
    StartCloseRoutine();
}

void DialogueSequenceController::DoInteractableDefaults() {
    if (_interactableIsActive) {
        return;
    }
    std::vector<Ref<DialogueInteractableListItem>> defaults;
    for (std::size_t index = _entryIndex; index < _config->entries.size(); ++index) {
        const DialogueExtras& extras = _config->entries[index].dialogueExtras;
        if (extras.hasInteractable && !extras.IsDialogueChoice()) {
            defaults.push_back(Interactable(extras.interactable));
        }
    }
    _doInteractableDefaultsEvent.Raise(defaults);
}

void DialogueSequenceController::OnInteractableExit(const InteractableResult& result) {
    _hasExitedInteractable = true;
    _interactableIsActive = false;
    _interactableResults.push_back(result);
    OnDialogPressed();
}

void DialogueSequenceController::OnDefaultInteractionsComplete() {
    StartCloseRoutine();
}

Ref<DialogueInteractableListItem> DialogueSequenceController::Interactable(const std::string& name) const {
    return interactablesDB && interactablesDB->Config() ? interactablesDB->Config()->GetInteractable(name) : nullptr;
}

void DialogueSequenceController::LoadInteractable(const DialogueEntry& entry) {
    if (_interactableIsActive) {
        return;
    }
    _interactableIsActive = true;
    const DialogueExtras& extras = entry.dialogueExtras;
    if (extras.IsDialogueChoice()) {
        _loadDialogueChoiceEvent.Raise(Interactable(std::string(DialogueExtras::DialogueChoice)), extras.choiceLine1,
                                       extras.choiceLine2);
        return;
    }
    _loadInteractableEvent.Raise(Interactable(extras.interactable));
}

void DialogueSequenceController::LoadBackground(const DialogueEntry& entry) {
    const DialogueExtras& extras = entry.dialogueExtras;
    Ref<DialogueBackground> background;
    if (extras.background != DialogueExtras::NoBackground && !IsBlank(extras.background) && backgroundsDB &&
        backgroundsDB->Config()) {
        background = backgroundsDB->Config()->GetBackground(extras.background);
    }
    _loadBackgroundEvent.Raise(background, extras.backgroundTransition);
}

void DialogueSequenceController::LoadForeground(const DialogueEntry& entry) {
    const DialogueExtras& extras = entry.dialogueExtras;
    const Ref<DialogueForeground> foreground =
        foregroundsDB && foregroundsDB->Config() ? foregroundsDB->Config()->GetForeground(extras.foreground) : nullptr;
    if (extras.replaceForeground) {
        _replaceForegroundEvent.Raise(foreground, extras.foregroundEntryTransition, extras.foregroundExitTransition);
    } else if (extras.foreground != DialogueExtras::NoForeground) {
        _loadForegroundEvent.Raise(foreground, extras.foregroundEntryTransition);
    } else {
        _removeForegroundEvent.Raise(extras.foregroundExitTransition);
    }
}

void DialogueSequenceController::AnimateCharacters(const DialogueEntry& entry) {
    std::vector<std::string> occupied;
    const std::vector<DialogueSlot> slots = entry.characters.InStageOrder();
    for (int index = 0; index < SlotCount && index < static_cast<int>(slots.size()); ++index) {
        SetCharacterSlot(slots[index], index, occupied);
    }
    // Exits and highlights may reorder the stage; the cast as loaded stays the same.
    for (const auto& [key, character] : std::vector(_charactersLoaded.begin(), _charactersLoaded.end())) {
        const Handle<NameTag> tag = _namesLoaded.GetOrDefault(key);
        if (!Contains(occupied, key)) {
            character->AnimateExit();
            SetActive(tag, false);
        }
        if (key != entry.actor) {
            character->SetHighlighted(false);
            SetActive(tag, false);
            continue;
        }
        character->SetHighlighted(true);
        if (tag) {
            tag->GetObject()->SetActive(true);
            tag->GetTransform()->SetLocalScale(Vec3(1.0f));
        }
        character->SetTopLayer();
    }
}

void DialogueSequenceController::SetCharacterSlot(const DialogueSlot& slot, int index,
                                                  std::vector<std::string>& occupied) {
    if (IsBlank(slot.character)) {
        return;
    }
    // A key that the cast does not hold was never loaded, and stays off the stage.
    const Handle<CharacterSkeleton> character = LoadedCharacter(slot.character);
    if (!character) {
        return;
    }
    const bool right = index >= FirstRightSlot;
    const Handle<RectTransform> anchor = At(_slots, index).character;
    if (character->GetObject()->IsActiveSelf()) {
        character->AnimateTransition(slot.animation, anchor, right, slot.flipAsset);
    } else {
        EnterSlot(*character, slot, anchor, right);
    }
    if (slot.customExit) {
        character->SetExitTransition(slot.exit);
    }
    if (const Handle<NameTag> tag = _namesLoaded.GetOrDefault(slot.character)) {
        tag->GetObject()->SetParent(At(_slots, right ? SlotCount - 1 : 0).name->GetObject(), Keep::LocalPlacement);
        tag->GetTransform()->SetLocalPosition(Vec3(0.0f));
    }
    occupied.push_back(slot.character);
}

void DialogueSequenceController::EnterSlot(CharacterSkeleton& character, const DialogueSlot& slot,
                                           const Handle<RectTransform>& anchor, bool right) {
    using Entry = DialogueSlot::EntryTransition;
    const Entry entry = slot.customEntry ? slot.entry : Entry::Default;
    switch (entry) {
    case Entry::FromLeft:
        character.AnimateEnter(slot.animation, anchor, right, character.OffscreenLeft(), slot.flipAsset);
        return;
    case Entry::FromRight:
        character.AnimateEnter(slot.animation, anchor, right, character.OffscreenRight(), slot.flipAsset);
        return;
    case Entry::FromTop:
        character.AnimateEnter(slot.animation, anchor, right, character.OffscreenTop(), slot.flipAsset);
        return;
    case Entry::FromBottom:
        character.AnimateEnter(slot.animation, anchor, right, character.OffscreenBottom(), slot.flipAsset);
        return;
    case Entry::FadeIn:
        character.AnimateEnterFadeIn(slot.animation, anchor, right, slot.flipAsset);
        return;
    case Entry::Default:
        character.AnimateEnter(slot.animation, anchor, right, slot.flipAsset);
        return;
    }
}

void DialogueSequenceController::ExitAllCharacters() {
    for (const Handle<CharacterSkeleton>& character : _charactersLoaded.Values()) {
        if (character && character->GetObject()->IsActiveSelf()) {
            character->AnimateExit();
        }
    }
}

void DialogueSequenceController::StartCloseRoutine() {
    if (_closingStarted) {
        return;
    }
    _closingStarted = true;
    StartRoutine(CloseRoutine());
}

Routine DialogueSequenceController::CloseRoutine() {
    _closed = true;
    if (_frame) {
        _frame->SetTrigger("close");
    }
    co_await WaitSeconds(0.1f);
    CloseDialogScene();
}

void DialogueSequenceController::OnUIButtonPressed(const Ref<UIButtonClickEvent>& click) {
    RaiseAfterResolving(click, nullptr);
}

void DialogueSequenceController::OnSkipButtonPressed(const Ref<UIButtonClickEvent>& click) {
    RaiseAfterResolving(click, &_onStartSkipSequence);
}

void DialogueSequenceController::OnSkipConfirmPressed(const Ref<UIButtonClickEvent>& click) {
    RaiseAfterResolving(click, &_onDoSkip);
}

void DialogueSequenceController::OnSkipCancelPressed(const Ref<UIButtonClickEvent>& click) {
    RaiseAfterResolving(click, &_onCancelSkip);
}

void DialogueSequenceController::RaiseAfterResolving(const Ref<UIButtonClickEvent>& click, const Event<>* event) {
    if (!click || !click->IsResolvable()) {
        return;
    }
    // The events belong to this controller, and the routine ends with it.
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [event] {
        if (event) {
            event->Raise();
        }
    }));
}

} // namespace Quill::FW2
