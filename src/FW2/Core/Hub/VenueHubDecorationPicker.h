#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/Hub/VenueHubDecorationCatalog.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The picture of one skin that a part of the decoration picker shows, made afresh whenever the skin changes.
class VenueHubDecorationPicture {
public:
    /// Removes the picture, and starts making that of the skin at `skinIndex` under `parent`, unless the index is
    /// -1. The owner awaits the task, and then hands the instance to `Accept`.
    std::optional<AssetOperationOf<SceneObject>> Replace(const std::vector<VenueHubDecorationSkin>& skins,
                                                         int skinIndex, const Handle<SceneObject>& parent);
    /// Keeps the instance if it answers the latest request and its owner still wants it; otherwise destroys it.
    void Accept(int request, const Handle<SceneObject>& instance, bool isWanted);
    void Clear();

    int Request() const { return _request; }
    const Handle<SceneObject>& Instance() const { return _instance; }

private:
    AssetReference _decorationViewAssetRef;
    Handle<SceneObject> _instance;
    int _request = 0;
};

/// One button of the picker for a kind of decoration: a click asks to try that kind's first skin.
class VenueHubSelectButton final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VenueHubSelectButton>& type);

    void OnClick();
    void ShowButton(bool active, bool disabled);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectButtonClicked(const OnDecorationSelectButtonClickedEventData& signal);
    void OnConfirmButtonClicked(const OnDecorationConfirmButtonClickedEventData& signal);

    DecorationType _decorationType = DecorationType::Carpet;
    Handle<Image> _buttonBackground;
    Handle<Image> _buttonIcon;
    bool _isClicked = false;
    bool _buttonDisabled = false;
    Subscription _onSelectButtonClicked;
    Subscription _onConfirmButtonClicked;
};

/// Keep or drop the skin being tried, with a picture of it.
class VenueHubConfirmationGroup final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VenueHubConfirmationGroup>& type);

    void Confirm(bool confirm);
    void ShowElements(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDecorationSelected(const OnDecorationSelectButtonClickedEventData& signal);
    Task<> MakePicture();

    Handle<VenueHubDecorationCatalog> _decorationCatalog;
    Handle<SceneObject> _displayImageParent;
    std::vector<Handle<SceneObject>> _groupElements;

    Handle<VenueHubDecorationConfig> _decorationConfig;
    std::vector<VenueHubDecorationSkin> _decorationSkins;
    int _decorationSkinIndex = 0;
    VenueHubDecorationPicture _decorationViewObject;
    Subscription _onDecorationSelected;
};

/// A place of the hub that shows its current skin, and the skin being tried while the picker asks. The skin that the
/// player keeps is kept in the chapter's save, which the place shows again whenever it is shown.
class VenueHubDecoration final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VenueHubDecoration>& type);

    int DecorationSkinIndex() const { return _decorationSkinIndex; }
    int GetSkinIndex() const;
    void SetSkin(int skinIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDecorationSelected(const OnDecorationSelectButtonClickedEventData& signal);
    void OnDecorationConfirmed(const OnDecorationConfirmButtonClickedEventData& signal);
    Task<> RebuildView();
    /// -1 while the save keeps no skin, or one that this place does not offer.
    int KeptSkinIndex() const;
    void KeepSkin();

    Handle<VenueHubDecorationCatalog> _decorationCatalog;
    std::string _decorNameKey;

    DecorationType _decorationType = DecorationType::Carpet;
    Handle<VenueHubDecorationConfig> _decorationConfig;
    std::vector<VenueHubDecorationSkin> _decorationSkins;
    int _decorationSkinIndex = -1;
    int _decorationSkinIndexPrevious = -1;
    VenueHubDecorationPicture _decorationViewObject;
    Subscription _onDecorationSelected;
    Subscription _onDecorationConfirmed;
    bool _decorationIsPreviewing = false;
};

} // namespace Quill::FW2
