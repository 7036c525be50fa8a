#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Level/Decorations/DecorationView.h"
#include "Trellis/Core/PropertyChanged.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One decoration spot of a venue: it binds the decoration's content and the player's record of it to the view that
/// shows it. It shows nothing until the player owns the decoration; one bought while the venue is open arrives with
/// its build transition. Skins are tried on hidden clones of the spot, one per skin, kept until the spot goes.
class DecorationDescriptor
    : public DataBehaviour<IDecorationDefinition, IDecorationConfig, DecorationIdentifier, DecorationView> {
public:
    using ViewType = Constants::DecorationAssetType;

    static void Describe(TypeBuilder<DecorationDescriptor>& type);

    DecorationDescriptor();
    ~DecorationDescriptor() override;

    std::string DecorationKey() const { return Identifier().DecorationKey(); }
    bool IsOwned() const { return Identifier().IsOwned(); }
    /// Null while the player does not own it.
    const Ref<IDecorationSaveData>& Data() const { return _data; }
    bool IsPreview() const { return _isPreview; }
    /// A clone that tries a skin follows no record of its own.
    void SetIsPreview(bool isPreview);
    const std::string& PreviewSkinKey() const { return _previewSkinKey; }
    void SetPreviewSkinKey(const std::string& skinKey) { _previewSkinKey = skinKey; }
    const std::vector<Handle<DecorationDescriptor>>& LoadedPreviews() const { return _loadedPreviews; }
    const Handle<DecorationDescriptor>& ActivePreview() const { return _activePreview; }
    Observable<AssetReference> OnLoadViewAsObservable() const { return _onLoadView; }

    /// Shows the decoration once the player owns it; after that, a second call does nothing.
    virtual void LoadView();
    /// The template of the equipped skin's, or the previewed skin's, asset for its view type; unset when there is
    /// none.
    virtual AssetReference FetchViewAssetReference();
    virtual void OnViewInstantiated(const Handle<DecorationView>& view);
    /// Hides its own view and shows `skin` on a clone in its place.
    virtual void ShowPreview(const Ref<DecorationConfig::SkinConfig>& skin);
    /// Shows its own view again; the clone is kept for the next try of that skin.
    virtual void HidePreview();
    virtual void DisposePreviews();

    // Bound to the scene's transitions into a level and back out of it.
    void FadeDecorationViewOut();
    void FadeDecorationViewIn();

    /// For the editor's skin list: none without a config.
    std::vector<Ref<DecorationConfig::SkinConfig>> GetSkins() const;

protected:
    Ref<IDecorationDefinition> FetchDefinition() const override { return Identifier().FetchDefinition(); }

    void OnEnable() override;
    void OnDisable() override;

    // Hooks: a record's changes do not reload a loaded view.
    virtual void OnDecorationLoadoutPropertyChanged(const Handle<Object>& /*sender*/, const std::string& /*name*/) {}
    virtual void OnDecorationPropertyChanged(const Handle<Object>& /*sender*/, const std::string& /*name*/) {}
    virtual void OnChapterPropertyChanged(const Handle<Object>& sender, const std::string& propertyName);

private:
    void SubscribeToDecoration();
    Handle<DecorationDescriptor> MakePreview(const Ref<DecorationConfig::SkinConfig>& skin);

    ViewType _viewType = ViewType::Hub;
    bool _isPreview = false;
    std::string _previewSkinKey;
    Event<AssetReference> _onLoadView;
    bool _isNewlyAcquired = false;
    Ref<DecorationConfig::SkinConfig> _loadedSkin;
    Ref<IDecorationSaveData> _data;
    OrderedMap<Ref<DecorationConfig::SkinConfig>, Handle<DecorationDescriptor>> _loadedPreviewsMap;
    std::vector<Handle<DecorationDescriptor>> _loadedPreviews;
    Handle<DecorationDescriptor> _activePreview;
    Subscription _onDecorationPropertyChanged;
    Subscription _onChapterPropertyChanged;
};

} // namespace Quill::FW2
