/*
 * Supplies the shared steps of a level-up window: fitting labels to their text, counting a value
 * up or down, and loading the character's figure and icons. InstantiateWornFigure picks the asset
 * and passes it, through the kind, to the patron or worker loader, which keeps one current figure
 * in _loadedSpine. Loading is asynchronous, so each loader checks that the window is still alive
 * before it touches a member. Counting and click handling run as routines, and hiding is left to
 * the root.
 */
#include "FW2/Core/Roster/LevelUps/LevelUpWindow.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Roster/LevelUps/CharacterLevelUpKinds.h"
#include "FW2/Core/Roster/LevelUps/LevelUpWindowRoot.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Skins/SkinnableSaveData.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/Utilities/LayerExtensions.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(LevelUpWindow, BaseBehaviour);

void LevelUpWindow::Describe(TypeBuilder<LevelUpWindow>& type) {
    type.Field<&LevelUpWindow::_levelUpWindowkey>("levelUpWindowkey")
        .Field<&LevelUpWindow::_patronName>("patronName")
        .Field<&LevelUpWindow::_patienceValuePrevious>("patienceValuePrevious")
        .Field<&LevelUpWindow::_patienceValueCurrent>("patienceValueCurrent")
        .Field<&LevelUpWindow::_perkName>("perkName")
        .Field<&LevelUpWindow::_perkValuePrevious>("perkValuePrevious")
        .Field<&LevelUpWindow::_perkValueCurrent>("perkValueCurrent")
        .Field<&LevelUpWindow::_patronRace>("patronRace")
        .Field<&LevelUpWindow::_patronClass>("patronClass")
        .Field<&LevelUpWindow::_patronGender>("patronGender")
        .Field<&LevelUpWindow::_spineRoot>("spineRoot")
        .Field<&LevelUpWindow::_initialDelay>("initialDelay")
        .Field<&LevelUpWindow::_countToDuration>("countToDuration")
        .Field<&LevelUpWindow::_countSteps>("countSteps")
        .Field<&LevelUpWindow::_onNoNextAbilityValue>("onNoNextAbilityValue")
        .Method<&LevelUpWindow::OnCloseButtonClicked>("OnCloseButtonClicked")
        .Method<&LevelUpWindow::CloseWindow>("CloseWindow")
        .Method<&LevelUpWindow::ShowDetailWindowCharacterAnimation>("ShowDetailWindowCharacterAnimation");
}

// Matches an optional sign, then digits with an optional decimal part: "12", "-1.5" and ".5" match
// whole, while "5." yields only "5".
LevelUpWindow::LevelUpWindow() : _numberRegex(R"([-+]?[0-9]*\.?[0-9]+)") {}
LevelUpWindow::~LevelUpWindow() = default;

namespace {

// Null both for an unassigned object and for one without a Text component, which turns ShowText
// and ResizeLabel into no-ops for either.
Handle<Text> LabelOf(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<Text>() : nullptr;
}

void ShowText(const Handle<SceneObject>& object, const std::string& text) {
    if (const Handle<Text> label = LabelOf(object)) {
        label->SetText(text);
    }
}

/// The digits after the point in the number's shortest text that reads back the same.
int DecimalsOf(float value) {
    // "2.5" has length 3 and its point at index 1, which gives 3 - 1 - 1 = 1 decimal; "12" has no
    // point and gives 0.
    const std::string text = FormatNumber(value, "");
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

} // namespace

// Fits the label to the text it holds at the time of the call, so the text has to be set first.
void LevelUpWindow::ResizeLabel(const Handle<SceneObject>& label) {
    if (const Handle<Text> text = LabelOf(label)) {
        text->ResizeToPreferredWidth();
    }
}

// Writes no name; it only fits the label to the text already there. SetTags and SetPerkName work
// the same way.
void LevelUpWindow::SetName() {
    ResizeLabel(_patronName);
}

void LevelUpWindow::SetTags() {
    ResizeLabel(_patronClass);
    ResizeLabel(_patronRace);
    ResizeLabel(_patronGender);
}

void LevelUpWindow::SetPerkName() {
    ResizeLabel(_perkName);
}

// Splits the first number in the text from what surrounds it: "15.5%" gives 15.5 and "%". Both
// outputs are reset first, so a failed parse leaves 0 and an empty suffix.
bool LevelUpWindow::TryParseValueSuffix(const std::string& input, float& value, std::string& suffix) const {
    value = 0;
    suffix.clear();
    const PatternMatch match = _numberRegex.Match(input);
    if (!match) {
        return false;
    }
    const std::string number = match.Group(0);
    if (!TryParse(Trim(number), value)) {
        value = 0;
        return false;
    }
    // Text on either side of the number ends up in the suffix: "x2" gives "x", and "10 s" gives
    // "s" once trimmed.
    suffix = Trim(Replace(input, number, ""));
    return true;
}

bool LevelUpWindow::TryParseValueSuffix(const std::string& input, float& value) const {
    std::string suffix;
    return TryParseValueSuffix(input, value, suffix);
}

// The previous value is shown at once, while the current one is counted up or down from it.
void LevelUpWindow::SetPatience(float previous, float current) {
    ShowText(_patienceValuePrevious, Format("{0}s", previous));
    ResizeLabel(_patienceValuePrevious);
    StartRoutine(CountTo(_patienceValueCurrent, previous, current, "s"));
}

void LevelUpWindow::SetPerkValue(float previous, float current, const std::string& suffix) {
    // A previous value of exactly 0 is treated as having nothing to compare with: the current
    // value goes into the previous label, listeners are told, and neither a count nor a write to
    // the current label takes place.
    if (previous == 0.0f) {
        ShowText(_perkValuePrevious, Format("{0}{1}", current, suffix));
        ResizeLabel(_perkValuePrevious);
        _onNoNextAbilityValue.Raise();
        return;
    }
    ShowText(_perkValuePrevious, Format("{0}{1}", previous, suffix));
    ResizeLabel(_perkValuePrevious);
    StartRoutine(CountTo(_perkValueCurrent, previous, current, suffix));
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when a referenced suffix could be gone.
Routine LevelUpWindow::CountTo(Handle<SceneObject> counter, float from, float to, std::string suffix) {
    const float stepTime = _countToDuration / _countSteps;
    // Uses the finer precision of the two ends, so the number of decimals stays the same during
    // the count. From 10 to 12.5 the format is F1; with 5 steps each adds 0.5, showing 10.5, 11.0
    // and so on up to 12.5.
    const std::string format = Format("F{0}", std::max(DecimalsOf(from), DecimalsOf(to)));
    const float step = (to - from) / _countSteps;
    float value = from;
    co_await WaitSeconds(_initialDelay);
    // The sign of the step sets the direction. Equal ends give a step of 0, which skips the loop
    // and leaves only the final write after the delay.
    while ((step > 0 && value < to) || (step < 0 && value > to)) {
        value += step;
        // Never past the end, whichever way it counts.
        if ((step > 0 && value > to) || (step < 0 && value < to)) {
            value = to;
        }
        ShowText(counter, FormatNumber(value, format) + suffix);
        co_await WaitSeconds(stepTime);
    }
    // Writes the exact end value, whatever rounding the repeated additions have gathered.
    ShowText(counter, FormatNumber(to, format) + suffix);
}

// Keeps _loadedSpine the only figure in the window. Passing the current figure again doesn't
// destroy it, and passing null removes the old figure and leaves none.
void LevelUpWindow::ReplaceLoadedSpine(const Handle<SceneObject>& spine) {
    if (_loadedSpine && _loadedSpine != spine) {
        Destroy(_loadedSpine);
    }
    _loadedSpine = spine;
}

Task<> LevelUpWindow::InstantiatePatronSpine(AssetReference reference) {
    const Handle<SceneObject> spine = co_await reference.InstantiateAsync({.parent = _spineRoot});
    // The window may have been destroyed during the load. The new instance is then destroyed here,
    // since no member has taken it over.
    if (!IsAlive()) {
        Destroy(spine);
        co_return;
    }
    // Comes before the null check, so a load that yields nothing still removes the previous
    // figure. InstantiateWorkerSpine checks first and keeps it.
    ReplaceLoadedSpine(spine);
    if (!spine) {
        co_return;
    }
    spine->GetTransform()->SetLocalScale(Vec3(300.0f));
    if (_spineRoot) {
        LayerExtensions::SetLayer(spine, _spineRoot->Layer(), true);
    }
    if (const Handle<FW2::PatronView> view = spine->GetComponent<FW2::PatronView>()) {
        // InstantiateWorkerSpine sets no such view, so ShowDetailWindowCharacterAnimation and
        // OnCloseButtonClicked don't act on the figure it loads.
        _patronView = view;
        view->SetAsUI();
    }
}

Task<> LevelUpWindow::InstantiateWorkerSpine(AssetReference reference) {
    const Handle<SceneObject> spine = co_await reference.InstantiateAsync({.parent = _spineRoot});
    if (!IsAlive()) {
        Destroy(spine);
        co_return;
    }
    if (!spine) {
        co_return;
    }
    spine->GetTransform()->SetLocalPosition(Vec3(0.0f));
    if (_spineRoot) {
        LayerExtensions::SetLayer(spine, _spineRoot->Layer(), true);
    }
    const Handle<WorkerView> view = spine->GetComponent<WorkerView>();
    // An instance without a worker's view stays where it was made, and the window keeps the figure it had.
    if (!view) {
        co_return;
    }
    // Swapped only now that the instance is known to have a view, so the old figure stays up until
    // a usable one has arrived.
    ReplaceLoadedSpine(spine);
    view->SetOrderInLayer(26);
    if (_spineRoot) {
        view->SetSortingGroupLayer(_spineRoot->Layer());
    }
    view->SetScale(1.25f);
    spine->GetTransform()->SetLocalScale(Vec3(300.0f));
    view->SetMask(MaskInteraction::VisibleInside);
    view->Show(WorkerView::WorkerState::Ok);
}

template <class TKind>
Task<> LevelUpWindow::InstantiateWornFigure(Ref<typename TKind::Config> config, Ref<typename TKind::Record> record) {
    Ref<SkinData> worn;
    Ref<ISkinConfig> wornConfig;
    std::optional<AssetReference> figure;
    if (!record->TryGetEquippedSkin(worn)) {
        figure = TKind::Figure(config, nullptr);
    } else if (config->TryGetSkin(worn->Key(), wornConfig)) {
        figure = TKind::Figure(config, record);
    }
    if (figure) {
        co_await TKind::InstantiateFigure(*this, *figure);
    }
}

// The template's body is in this source file, so other source files can link only against the
// kinds instantiated here. A new kind needs its own line.
template Task<> LevelUpWindow::InstantiateWornFigure<PatronLevelUpKind>(Ref<PatronConfig> config,
                                                                        Ref<IPatronSaveData> record);
template Task<> LevelUpWindow::InstantiateWornFigure<WorkerLevelUpKind>(Ref<WorkerConfig> config,
                                                                        Ref<IWorkerSaveData> record);

// With a null ability, or one without a default skin, it returns false and leaves the icon
// argument as it was.
bool LevelUpWindow::TryGetAbilityIcon(const Ref<AbilityConfig>& ability, AssetReference& icon) {
    const Ref<ISkinConfig> skin = ability ? ability->GetDefaultSkin() : nullptr;
    return skin && skin->TryGetAssetForType(
                       Constants::AssetType<Constants::AbilityAssetType>(Constants::AbilityAssetType::Icon), icon);
}

// The result is null when the window died during the load, so callers have to test it before use.
// An instance without a RectTransform is returned as it was made.
Task<Handle<SceneObject>> LevelUpWindow::InstantiateIcon(AssetReference icon, Handle<SceneObject> parent) {
    const Handle<SceneObject> instance = co_await icon.InstantiateAsync({.parent = parent});
    if (!IsAlive()) {
        Destroy(instance);
        co_return nullptr;
    }
    if (const Handle<RectTransform> rect = instance ? instance->GetTransform().As<RectTransform>() : nullptr) {
        rect->SetOffsetMin(Vec2(0.0f));
        rect->SetOffsetMax(Vec2(0.0f));
        rect->SetLocalScale(Vec3(1.0f));
    }
    co_return instance;
}

void LevelUpWindow::ShowDetailWindowCharacterAnimation() {
    if (_patronView) {
        _patronView->GetObject()->SetActive(true);
        _patronView->SetAsUI();
    }
}

// Destroys the patron's figure at once but doesn't hide the window; the click event is resolved a
// frame later.
void LevelUpWindow::OnCloseButtonClicked(const Ref<UIButtonClickEvent>& e) {
    if (_patronView) {
        Destroy(_patronView->GetObject());
    }
    if (e && e->IsResolvable()) {
        StartRoutine(ResolveAfterOneFrame(e));
    }
}

Routine LevelUpWindow::ResolveAfterOneFrame(Ref<UIButtonClickEvent> e) {
    co_await NextFrame();
    // Tested again because ResolveThenCloseAfterOneFrame passes its event on unchecked.
    if (e) {
        Resolve(e);
    }
}

// Waits for the whole resolve routine, so the event is resolved before the window is hidden. With
// a null event the window still closes, one frame later.
Routine LevelUpWindow::ResolveThenCloseAfterOneFrame(Ref<UIButtonClickEvent> e) {
    co_await ResolveAfterOneFrame(e);
    CloseWindow();
}

void LevelUpWindow::CloseWindow() {
    if (_root) {
        _root->HideWindow();
    }
}

} // namespace Quill::FW2
