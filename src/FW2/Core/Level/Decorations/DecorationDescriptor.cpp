/*
 * Follows a decoration from the player's record to a view on screen. Enabling a spot only starts
 * listening; `LoadView` takes the record, picks the skin and raises the load event with its asset,
 * and `OnViewInstantiated` receives the view made from it. A gain announced by the chapter's
 * record enters the same path, with a flag that turns the first showing into a build. Previews are
 * clones of the spot that run this path too, but take their skin from a key instead of a record.
 */
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

namespace {

/// What a chapter's record announces when it gains a decoration: the element's own name, written out rather than
/// taken from the compiler.
const std::string DecorationAddedPropertyName = PropertyNotifier::GetOnAddedPropertyName("DecorationSaveData");

} // namespace

using DecorationDescriptorBase =
    DataBehaviour<IDecorationDefinition, IDecorationConfig, DecorationIdentifier, DecorationView>;

// The alias keeps the template's commas out of the macro call, where the preprocessor would read
// them as argument separators.
QUILL_REGISTER(DecorationDescriptorBase, BaseBehaviour);
QUILL_REGISTER(DecorationDescriptor, DecorationDescriptorBase);

void DecorationDescriptor::Describe(TypeBuilder<DecorationDescriptor>& type) {
    type.Field<&DecorationDescriptor::_viewType>("viewType")
        .Field<&DecorationDescriptor::_onLoadView>("onLoadView")
        .Method<&DecorationDescriptor::LoadView>("LoadView")
        .Method<&DecorationDescriptor::OnViewInstantiated>("OnViewInstantiated")
        .Method<&DecorationDescriptor::HidePreview>("HidePreview")
        .Method<&DecorationDescriptor::DisposePreviews>("DisposePreviews")
        .Method<&DecorationDescriptor::FadeDecorationViewOut>("FadeDecorationViewOut")
        .Method<&DecorationDescriptor::FadeDecorationViewIn>("FadeDecorationViewIn");
}

DecorationDescriptor::DecorationDescriptor() = default;
DecorationDescriptor::~DecorationDescriptor() = default;

// Turning preview on drops subscriptions the clone may have made in `OnEnable` before the flag was
// set. Turning it off does not restore them; that waits for the next `OnEnable`.
void DecorationDescriptor::SetIsPreview(bool isPreview) {
    _isPreview = isPreview;
    if (isPreview) {
        _onChapterPropertyChanged.Dispose();
        _onDecorationPropertyChanged.Dispose();
    }
}

void DecorationDescriptor::OnEnable() {
    if (_isPreview) {
        return;
    }
    const Ref<IChapterSaveData> chapter = Identifier().FetchChapterData();
    // The `IsActive` tests keep a repeated enable from subscribing twice. Without chapter data
    // nothing is heard until the spot is enabled again.
    if (chapter && !_onChapterPropertyChanged.IsActive()) {
        _onChapterPropertyChanged =
            chapter->PropertyChanged().Subscribe(this, [this](const Handle<Object>& sender, const std::string& name) {
                OnChapterPropertyChanged(sender, name);
            });
    }
    // `_data` outlives a disable, so a spot that already had its record takes up listening again
    // here, without another `LoadView`.
    if (_data && !_onDecorationPropertyChanged.IsActive()) {
        SubscribeToDecoration();
    }
}

void DecorationDescriptor::OnDisable() {
    _onDecorationPropertyChanged.Dispose();
    _onChapterPropertyChanged.Dispose();
}

void DecorationDescriptor::SubscribeToDecoration() {
    // Dropping the old subscription first means a call replaces it and never adds a second.
    // `_data` must be set.
    _onDecorationPropertyChanged.Dispose();
    _onDecorationPropertyChanged =
        _data->PropertyChanged().Subscribe(this, [this](const Handle<Object>& sender, const std::string& name) {
            OnDecorationPropertyChanged(sender, name);
        });
}

void DecorationDescriptor::OnChapterPropertyChanged(const Handle<Object>& sender, const std::string& propertyName) {
    const Handle<ChapterSaveData> chapter = sender.As<ChapterSaveData>();
    // Once `_data` is held the spot has its decoration, so further additions to the chapter are
    // ignored.
    if (!chapter || propertyName != DecorationAddedPropertyName || _data) {
        return;
    }
    Ref<IDecorationSaveData> decoration;
    // The announcement names no particular decoration: a gain elsewhere in the chapter arrives
    // here as well, and the key lookup tells whether it was this spot's.
    if (!chapter->TryGetDecoration(Identifier().DecorationKey(), decoration)) {
        return;
    }
    // Set before loading, because `OnViewInstantiated` reads it to choose between `Build` and
    // `Show`.
    _isNewlyAcquired = true;
    LoadView();
}

void DecorationDescriptor::LoadView() {
    if (!_isPreview) {
        if (_data) {
            return;
        }
        _data = Identifier().FetchSaveData();
        // A missing record leaves `_data` null, so a later call can try again.
        if (!_data) {
            return;
        }
        SubscribeToDecoration();
    }
    _onLoadView.Raise(FetchViewAssetReference());
}

AssetReference DecorationDescriptor::FetchViewAssetReference() {
    const Ref<DecorationConfig> config = Config().As<DecorationConfig>();
    if (!config) {
        return {};
    }
    // Cleared so that a failed lookup cannot leave the previous skin behind, which
    // `OnViewInstantiated` would then give to the new view.
    _loadedSkin = nullptr;
    if (_isPreview) {
        config->TryGetSkin(_previewSkinKey, _loadedSkin);
    } else if (_data) {
        _data->TryGetEquippedSkin(config, _loadedSkin);
    }
    return _loadedSkin ? _loadedSkin->GetAssetForType(_viewType) : AssetReference();
}

void DecorationDescriptor::OnViewInstantiated(const Handle<DecorationView>& view) {
    // A null view is stored too, which clears the old one.
    SetView(view);
    if (!view) {
        return;
    }
    // The view gets its identifier and skin before it is told to appear.
    view->SetIdentifier(Identifier());
    view->SetSkin(_loadedSkin);
    if (_isPreview) {
        view->Preview();
    } else if (!_isNewlyAcquired) {
        view->Show();
    } else {
        view->Build();
        // The build plays once; a view instantiated later for the same spot is simply shown.
        _isNewlyAcquired = false;
    }
}

void DecorationDescriptor::ShowPreview(const Ref<DecorationConfig::SkinConfig>& skin) {
    if (!skin || (_activePreview && _activePreview->PreviewSkinKey() == skin->Key())) {
        return;
    }
    // Must run while `_activePreview` still names the old clone, since that is the object it
    // deactivates.
    HidePreview();
    Handle<DecorationDescriptor> preview = _loadedPreviewsMap.GetOrDefault(skin);
    if (!preview) {
        preview = MakePreview(skin);
    }
    _activePreview = preview;
    // Comes after `HidePreview`, which shows the spot's own view again when it ends another
    // preview.
    if (View()) {
        View()->Hide();
    }
    preview->GetObject()->SetActive(true);
    if (preview->View()) {
        preview->View()->Preview();
    } else {
        // A clone that has no view yet loads one, and `OnViewInstantiated` then starts the
        // preview.
        preview->LoadView();
    }
}

Handle<DecorationDescriptor> DecorationDescriptor::MakePreview(const Ref<DecorationConfig::SkinConfig>& skin) {
    const Handle<SceneObject> clone = Instantiate(GetObject(), {.parent = GetObject()});
    // Zero in local space puts the clone exactly on its parent, the spot itself.
    clone->GetTransform()->SetLocalPosition(Vec3(0.0f));
    const Handle<DecorationDescriptor> preview = clone->GetComponent<DecorationDescriptor>();
    preview->SetIsPreview(true);
    preview->SetPreviewSkinKey(skin->Key());
    // The clone came with copies of this spot's view and of its previews, which are not its own to show.
    if (const Handle<DecorationView> copiedView = preview->View()) {
        Destroy(copiedView->GetObject());
        // Without this, `ShowPreview` could take the copied view for a loaded one and skip the
        // load.
        preview->SetView(nullptr);
    }
    for (const Handle<DecorationDescriptor>& copiedPreview :
         clone->GetComponentsInChildren<DecorationDescriptor>(Inactive::Include)) {
        // Earlier previews are inactive children, so the search includes inactive objects; this
        // test spares the clone itself.
        if (copiedPreview != preview) {
            Destroy(copiedPreview->GetObject());
        }
    }
    preview->DisposePreviews();
    // The map finds a clone again by its skin, while the list is what `DisposePreviews` walks to
    // destroy them.
    _loadedPreviewsMap[skin] = preview;
    _loadedPreviews.push_back(preview);
    return preview;
}

void DecorationDescriptor::HidePreview() {
    // With no preview active the spot's own view is left as it is, even if hidden.
    if (!_activePreview) {
        return;
    }
    if (View()) {
        View()->Show();
    }
    _activePreview->GetObject()->SetActive(false);
    _activePreview = nullptr;
}

void DecorationDescriptor::DisposePreviews() {
    // The list is emptied before anything is destroyed, and handles already gone are skipped. The
    // spot's own view is not shown again here, so an active preview needs `HidePreview` first.
    for (const Handle<DecorationDescriptor>& preview : std::exchange(_loadedPreviews, {})) {
        if (preview) {
            Destroy(preview->GetObject());
        }
    }
    _loadedPreviewsMap.clear();
    _activePreview = nullptr;
}

void DecorationDescriptor::FadeDecorationViewOut() {
    if (View()) {
        View()->EnterGameplay();
    }
}

void DecorationDescriptor::FadeDecorationViewIn() {
    if (View()) {
        View()->ExitGameplay();
    }
}

std::vector<Ref<DecorationConfig::SkinConfig>> DecorationDescriptor::GetSkins() const {
    const Ref<DecorationConfig> config = Config().As<DecorationConfig>();
    return config ? config->TypedSkins() : std::vector<Ref<DecorationConfig::SkinConfig>>();
}

} // namespace Quill::FW2
