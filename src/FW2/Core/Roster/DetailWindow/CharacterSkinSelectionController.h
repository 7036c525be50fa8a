#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterSkinScrollerDataSource;
class CharacterSkinSelectionConfirmPurchaseWindow;
class DetailWindow;
class ISkinnableSaveData;

/// The skins panel of a character's detail window: a thumbnail tried on shows on the portrait, an owned skin is
/// equipped, and one the character lacks is offered for its price and, once paid, granted, celebrated and equipped.
///
/// A skin that is already owned is never offered or charged for, and nothing is charged unless the skin can then be
/// granted.
class CharacterSkinSelectionController final : public BaseBehaviour, public virtual IUIResolver {
public:
    using Click = Ref<UIButtonClickEvent>;

    /// The key of a character's own skin wherever none is equipped.
    static constexpr std::string_view DefaultSkinKey = "default";

    static void Describe(TypeBuilder<CharacterSkinSelectionController>& type);

    CharacterSkinSelectionController();
    ~CharacterSkinSelectionController() override;

    void Initialize(const Ref<FW2::PatronDefinition>& patron, const Handle<DetailWindow>& detailWindow);
    void Initialize(const Ref<FW2::WorkerDefinition>& worker, const Handle<DetailWindow>& detailWindow);
    void Dispose();

    void OnDataInitialized(const Handle<CharacterSkinScrollerDataSource>& source);
    /// Returns at once; the portrait follows when it has loaded.
    void OnSkinPreview(const std::string& skinKey);

    void OnEquipButtonClicked(const Click& e);
    void ShowSkinSelectionOnClick(const Click& e);
    void HideSkinSelectionOnClick(const Click& e);
    void ResolveClicks(const Click& e);

    void EquipSkin();
    void ConfirmPurchase();
    void TryPurchaseSkin();
    Ref<ISkinConfig> GetPreviewedCharacterSkin() const;
    /// Nothing for the default skin, or a skin without a price the economy knows.
    std::optional<std::vector<Ref<IPriceDefinition>>> GetSkinPriceEnumerable() const;
    /// The main prices of a sold skin's template as the economy has it, or nothing for a skin that is not sold.
    static std::optional<std::vector<Ref<IPriceDefinition>>> PricesOf(const Ref<ISkinConfig>& skin);

    const std::string& EquippedSkinKey() const { return _equippedSkinKey; }
    const std::optional<std::string>& PreviewedSkinKey() const { return _previewedSkinKey; }
    std::string CharacterKey() const;

private:
    /// The record and the skins config of whichever character is set; the patron wins.
    struct Character {
        Ref<ISkinnableSaveData> record;
        Ref<ISkinnableConfig> config;
    };
    Character CurrentCharacter() const;
    /// Whether the character's record lists the skin, the default one counting as owned.
    bool OwnsSkin(const std::string& skinKey) const;
    void ResolveNextFrame(const Click& e);
    void OnPurchaseSceneLoaded(const std::string& skinKey);

    Handle<Text> _characterSkinLabel;
    Handle<CharacterSkinScrollerDataSource> _characterSkinScrollerData;
    Handle<CharacterSkinSelectionConfirmPurchaseWindow> _confirmPurchaseWindow;
    Event<> _onShow;
    Event<> _onHide;
    Event<> _onCharacterSkinPreviewUnowned;
    Event<> _onCharacterSkinPreviewUnequipped;
    Event<> _onCharacterSkinPreviewEquipped;
    Event<> _onCharacterSkinEquipped;
    Event<> _onConfirmPurchase;
    Event<> _onPurchaseFail;
    Event<> _onPurchaseSuccess;
    std::string _equippedSkinKey;
    std::optional<std::string> _previewedSkinKey;
    Handle<DetailWindow> _detailWindow;
    Ref<FW2::PatronDefinition> _patron;
    Ref<FW2::WorkerDefinition> _worker;
    Subscription _dataDisposable;
};

/// Asks the player to confirm buying the skin in view, with its name and price.
class CharacterSkinSelectionConfirmPurchaseWindow final : public UIView, public virtual IUIResolver {
public:
    using Click = Ref<UIButtonClickEvent>;

    static void Describe(TypeBuilder<CharacterSkinSelectionConfirmPurchaseWindow>& type);

    void UpdateContents();
    void SetText(const std::string& costString);
    void ConfirmPurchase(const Click& e);
    void OnCloseButtonClicked(const Click& e);
    void ResolveClicks(const Click& e);

    Event<>& OnConfirmEvent() { return _onConfirmEvent; }
    Event<>& OnCloseEvent() { return _onCloseEvent; }

private:
    Handle<CharacterSkinSelectionController> controller;
    Handle<SceneObject> _priceObject;
    Handle<Text> _priceText;
    Handle<Text> _nameText;
    Event<> _setGems;
    Event<> _setMedals;
    Event<> _onConfirmEvent;
    Event<> _onCloseEvent;
};

} // namespace Quill::FW2
