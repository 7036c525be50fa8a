/*
 * Lets the player try a new look on a place of the hub and keep or reject it. The select buttons,
 * the confirmation group and the places talk only through broadcast events: a select button
 * publishes its kind, the group shows its elements and a picture, and the places of that kind
 * preview the skin. The group's Confirm then publishes the answer, on which the places keep or
 * restore their look and the buttons come back. Pictures load asynchronously through a shared
 * helper that numbers its requests, so a late load cannot replace a newer choice. Kept looks live
 * in the chapter's save record.
 */
#include "FW2/Core/Hub/VenueHubDecorationPicker.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueHubSelectButton, BaseBehaviour);
QUILL_REGISTER(VenueHubConfirmationGroup, BaseBehaviour);
QUILL_REGISTER(VenueHubDecoration, BaseBehaviour);

namespace {

/// Grey and half size once its kind has been decided.
constexpr float DisabledShade = 128.0f / 255.0f;

/// The record of the chapter whose hub is shown, where the hub's places keep their looks; null outside a game.
Ref<IChapterSaveData> HubChapterData() {
    Ref<PlayerDataController> players;
    Ref<IChapterSaveData> chapter;
    // The order matters: the first test fills the variable that the second reads, and the chapter
    // is asked for only once the game data exists.
    if (!PlayerDataController::TryGetInstance(players) || !players->PlayerSaveData() ||
        !GameDataController::GetInstance() || !GameSessionUtility::GetLastVisitedChapterData(chapter)) {
        return nullptr;
    }
    return chapter;
}

} // namespace

std::optional<AssetOperationOf<SceneObject>>
VenueHubDecorationPicture::Replace(const std::vector<VenueHubDecorationSkin>& skins, int skinIndex,
                                   const Handle<SceneObject>& parent) {
    // Done before the index is checked, so choosing no skin still removes the old picture.
    Clear();
    // Counted up even when nothing will load, so that a load still on its way is recognised as
    // stale. If a load starts as request 1 and another choice makes it 2, Accept sees 1 against 2
    // and destroys the late instance.
    ++_request;
    // -1 is no skin at all; an index that names no skin shows none either.
    if (skinIndex < 0 || skinIndex >= static_cast<int>(skins.size())) {
        return std::nullopt;
    }
    _decorationViewAssetRef = AssetReference(At(skins, skinIndex).BackgroundTemplate().Id());
    return _decorationViewAssetRef.InstantiateAsync({.parent = parent});
}

void VenueHubDecorationPicture::Accept(int request, const Handle<SceneObject>& instance, bool isWanted) {
    if (!instance) {
        return;
    }
    // The instance already exists by now, so an unwanted one has to be destroyed, not just
    // ignored.
    if (request != _request || !isWanted) {
        Destroy(instance);
        return;
    }
    _instance = instance;
    // Zero offsets make the picture's rectangle coincide with its anchors.
    if (const Handle<RectTransform> rect = instance->GetComponent<RectTransform>()) {
        rect->SetOffsets(Vec2(0.0f), Vec2(0.0f));
    }
    const Handle<Transform> transform = instance->GetTransform();
    // Read after the offsets are set, since those can move the picture; only the depth is then
    // flattened.
    const Vec3 position = transform->LocalPosition();
    transform->SetLocalPosition(Vec3(position.x, position.y, 0.0f));
    transform->SetLocalScale(Vec3(1.0f));
}

void VenueHubDecorationPicture::Clear() {
    _decorationViewAssetRef = AssetReference();
    // The member is emptied as the handle is taken, so a second Clear finds nothing to destroy.
    if (const Handle<SceneObject> instance = std::exchange(_instance, nullptr)) {
        // Detached first, so the parent is rid of the old picture whenever the destruction takes
        // effect.
        instance->SetParent(nullptr);
        Destroy(instance);
    }
}

void VenueHubSelectButton::Describe(TypeBuilder<VenueHubSelectButton>& type) {
    type.Field<&VenueHubSelectButton::_decorationType>("decorationType")
        .Field<&VenueHubSelectButton::_buttonBackground>("buttonBackground")
        .Field<&VenueHubSelectButton::_buttonIcon>("buttonIcon")
        .Method<&VenueHubSelectButton::OnClick>("OnClick")
        .Method<&VenueHubSelectButton::ShowButton>("ShowButton");
}

void VenueHubSelectButton::OnEnable() {
    // The check keeps one subscription per event, as a second would run the handler twice.
    if (!_onSelectButtonClicked.IsActive()) {
        _onSelectButtonClicked =
            VenueHubDecorationEventBroadcaster::Subscribe(this, &VenueHubSelectButton::OnSelectButtonClicked);
    }
    if (!_onConfirmButtonClicked.IsActive()) {
        _onConfirmButtonClicked =
            VenueHubDecorationEventBroadcaster::Subscribe(this, &VenueHubSelectButton::OnConfirmButtonClicked);
    }
    _isClicked = false;
    _buttonDisabled = false;
}

void VenueHubSelectButton::OnDisable() {
    _onSelectButtonClicked.Dispose();
    _onConfirmButtonClicked.Dispose();
}

void VenueHubSelectButton::OnClick() {
    // After a click the button stays deaf until an answer arrives; once its choice is confirmed,
    // it stays so until it is enabled again.
    if (_buttonDisabled || _isClicked) {
        return;
    }
    Log::Info(Format("{0} clicked", EnumName(_decorationType)));
    // Offers skin 0, the first of the kind. This button is subscribed too, so it hides along with
    // the others.
    VenueHubDecorationEventBroadcaster::Publish(
        OnDecorationSelectButtonClickedEventData{.decorType = _decorationType, .skinIndex = 0});
    _isClicked = true;
}

void VenueHubSelectButton::OnSelectButtonClicked(const OnDecorationSelectButtonClickedEventData& /*signal*/) {
    // Hiding only makes the images transparent; the objects stay active and keep their
    // subscriptions.
    ShowButton(false, false);
}

void VenueHubSelectButton::OnConfirmButtonClicked(const OnDecorationConfirmButtonClickedEventData& signal) {
    // Only the button whose click led to this answer is retired, and only by a yes. After a no it
    // can be clicked again.
    if (signal.decorationConfirmed && _isClicked) {
        _buttonDisabled = true;
    }
    ShowButton(true, _buttonDisabled);
    _isClicked = false;
}

void VenueHubSelectButton::ShowButton(bool active, bool disabled) {
    // A disabled button gets about 0.5 in each colour channel, any other 1; whether it is visible
    // goes into alpha alone.
    const float shade = disabled ? DisabledShade : 1.0f;
    const Color color(shade, shade, shade, active ? 1.0f : 0.0f);
    for (const Handle<Image>& image : {_buttonBackground, _buttonIcon}) {
        if (!image) {
            continue;
        }
        image->SetColor(color);
        // The size follows the member, not the parameter. It is set to a fixed half, so repeated
        // calls do not shrink the button further.
        if (_buttonDisabled) {
            image->GetTransform()->SetLocalScale(Vec3(0.5f));
        }
    }
}

void VenueHubConfirmationGroup::Describe(TypeBuilder<VenueHubConfirmationGroup>& type) {
    type.Field<&VenueHubConfirmationGroup::_decorationCatalog>("decorationCatalog")
        .Field<&VenueHubConfirmationGroup::_displayImageParent>("displayImageParent")
        .Field<&VenueHubConfirmationGroup::_groupElements>("groupElements")
        .Method<&VenueHubConfirmationGroup::Confirm>("Confirm")
        .Method<&VenueHubConfirmationGroup::ShowElements>("ShowElements");
}

void VenueHubConfirmationGroup::OnEnable() {
    if (!_onDecorationSelected.IsActive()) {
        _onDecorationSelected =
            VenueHubDecorationEventBroadcaster::Subscribe(this, &VenueHubConfirmationGroup::OnDecorationSelected);
    }
}

void VenueHubConfirmationGroup::OnDisable() {
    _onDecorationSelected.Dispose();
}

void VenueHubConfirmationGroup::OnDecorationSelected(const OnDecorationSelectButtonClickedEventData& signal) {
    ShowElements(true);
    _decorationSkinIndex = signal.skinIndex;
    if (_decorationCatalog) {
        for (const Handle<VenueHubDecorationConfig>& config : _decorationCatalog->Decorations()) {
            // The loop does not stop at a match, so of several configs of one kind the last is
            // used.
            if (config && config->DecorType() == signal.decorType) {
                _decorationConfig = config;
            }
        }
    }
    // Without a config the list is empty, which Replace answers with no picture.
    _decorationSkins = _decorationConfig ? _decorationConfig->DecorationSkins() : std::vector<VenueHubDecorationSkin>();
    // Not awaited: the picture appears when its load ends, and the handler returns before that.
    MakePicture();
}

Task<> VenueHubConfirmationGroup::MakePicture() {
    std::optional<AssetOperationOf<SceneObject>> load =
        _decorationViewObject.Replace(_decorationSkins, _decorationSkinIndex, _displayImageParent);
    if (!load) {
        co_return;
    }
    // Read after Replace, which has just raised the number, and before the wait, during which
    // another selection may raise it again.
    const int request = _decorationViewObject.Request();
    const Handle<SceneObject> instance = co_await *load;
    _decorationViewObject.Accept(request, instance, IsAlive());
}

// Serves both answers: false is the player's rejection, and it travels in the same event as a yes.
void VenueHubConfirmationGroup::Confirm(bool confirm) {
    ShowElements(false);
    VenueHubDecorationEventBroadcaster::Publish(
        OnDecorationConfirmButtonClickedEventData{.decorationConfirmed = confirm});
}

void VenueHubConfirmationGroup::ShowElements(bool active) {
    for (const Handle<SceneObject>& element : _groupElements) {
        if (element) {
            element->SetActive(active);
        }
    }
}

void VenueHubDecoration::Describe(TypeBuilder<VenueHubDecoration>& type) {
    type.Field<&VenueHubDecoration::_decorationCatalog>("decorationCatalog")
        .Field<&VenueHubDecoration::_decorNameKey>("decorNameKey")
        .Method<&VenueHubDecoration::SetSkin>("SetSkin");
}

void VenueHubDecoration::OnEnable() {
    _decorationIsPreviewing = false;
    // The config is found by name key, and the kind is then taken from it, because selection
    // events name only a kind.
    _decorationConfig = _decorationCatalog ? _decorationCatalog->GetDecorationByNameKey(_decorNameKey) : nullptr;
    _decorationSkins = _decorationConfig ? _decorationConfig->DecorationSkins() : std::vector<VenueHubDecorationSkin>();
    if (_decorationConfig) {
        _decorationType = _decorationConfig->DecorType();
    }
    // Started from nothing, a place lost the look that the player kept whenever the hub was hidden for a level or
    // opened again.
    _decorationSkinIndex = KeptSkinIndex();
    // Comes after the skins and the index are set, since the view is built from both. Each
    // enabling builds it anew.
    RebuildView();
    if (!_onDecorationSelected.IsActive()) {
        _onDecorationSelected =
            VenueHubDecorationEventBroadcaster::Subscribe(this, &VenueHubDecoration::OnDecorationSelected);
    }
    if (!_onDecorationConfirmed.IsActive()) {
        _onDecorationConfirmed =
            VenueHubDecorationEventBroadcaster::Subscribe(this, &VenueHubDecoration::OnDecorationConfirmed);
    }
}

void VenueHubDecoration::OnDisable() {
    _onDecorationSelected.Dispose();
    _onDecorationConfirmed.Dispose();
}

void VenueHubDecoration::OnDecorationSelected(const OnDecorationSelectButtonClickedEventData& signal) {
    // Events reach every enabled place, so each one picks out its own kind.
    if (signal.decorType != _decorationType) {
        return;
    }
    // Must be set before SetSkin, which remembers the index to go back to only during a preview.
    _decorationIsPreviewing = true;
    SetSkin(signal.skinIndex);
}

void VenueHubDecoration::OnDecorationConfirmed(const OnDecorationConfirmButtonClickedEventData& signal) {
    if (!signal.decorationConfirmed && _decorationIsPreviewing) {
        // SetSkin overwrites the remembered index but takes its argument by value, so the right
        // one is restored. With look 2 shown and 0 previewed, the remembered index is 2; this call
        // shows 2 again and leaves 0 remembered, which the next preview replaces.
        SetSkin(_decorationSkinIndexPrevious);
    }
    if (signal.decorationConfirmed && _decorationIsPreviewing) {
        KeepSkin();
    }
    // Cleared last, because both answers above depend on it. Places that were not previewing
    // ignore the answer.
    _decorationIsPreviewing = false;
}

int VenueHubDecoration::KeptSkinIndex() const {
    const Ref<IChapterSaveData> chapter = HubChapterData();
    std::string kept;
    if (!chapter || !chapter->TryGetKeptHubLook(_decorNameKey, kept)) {
        return -1;
    }
    // The look is stored by its name key, not its position, so reordering the skins in the config
    // does not change what the player kept.
    return FindIndex(_decorationSkins, [&](const VenueHubDecorationSkin& skin) { return skin.SkinNameKey() == kept; });
}

void VenueHubDecoration::KeepSkin() {
    const Ref<IChapterSaveData> chapter = HubChapterData();
    // A place that shows no skin has index -1 and keeps nothing; the range test also guards the
    // element access below.
    if (!chapter || _decorationSkinIndex < 0 || _decorationSkinIndex >= static_cast<int>(_decorationSkins.size())) {
        return;
    }
    chapter->KeepHubLook(_decorNameKey, At(_decorationSkins, _decorationSkinIndex).SkinNameKey());
    // The record is changed first, so the save that starts here includes the new look.
    GameSessionUtility::SaveToDiskAsync();
}

void VenueHubDecoration::SetSkin(int skinIndex) {
    if (_decorationIsPreviewing) {
        _decorationSkinIndexPrevious = _decorationSkinIndex;
    }
    // Only the upper bound is tested, so -1 passes and a rejected preview can return to no skin.
    // The cast is needed for that: compared with an unsigned size, -1 would turn into a huge
    // number and be refused. An index past the end leaves the current look.
    if (skinIndex < static_cast<int>(_decorationSkins.size())) {
        _decorationSkinIndex = skinIndex;
    }
    RebuildView();
}

int VenueHubDecoration::GetSkinIndex() const {
    Log::Info(Format("{0}", _decorationSkinIndex));
    return _decorationSkinIndex;
}

Task<> VenueHubDecoration::RebuildView() {
    std::optional<AssetOperationOf<SceneObject>> load =
        _decorationViewObject.Replace(_decorationSkins, GetSkinIndex(), GetObject());
    if (!load) {
        co_return;
    }
    // Taken before the wait, as in MakePicture, so that a later rebuild makes this one stale.
    const int request = _decorationViewObject.Request();
    const Handle<SceneObject> instance = co_await *load;
    // Stricter than the confirmation group: a place disabled during the load discards the
    // instance, and OnEnable will ask for a new one.
    _decorationViewObject.Accept(request, instance, IsAlive() && IsActiveAndEnabled());
}

} // namespace Quill::FW2
