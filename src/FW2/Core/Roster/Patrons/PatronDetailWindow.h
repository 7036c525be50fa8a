#pragma once

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Roster/DetailWindow/DetailWindow.h"
#include "FW2/Core/Save/Fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class CanvasGroup;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class CharacterTooltipButton;
class LoyaltyBar;
class PatronTokenGauge;
class PriceIndicator;
class ResourceIndicator;
class ShieldIconImage;
class TooltipSource;

/// The detail window of one patron: its tags, level badge and tokens towards the next level, its patience now and at
/// the next level, its perk, its loyalty in each venue of the season last visited, and the level-up with its coin
/// price, paid in that season's coin.
///
/// A level-up spends the tokens and the coins, saves, and celebrates it in the character sequence; when coins are
/// short it offers the missing ones for gems instead, and retries after the exchange.
class PatronDetailWindow final : public DetailWindow {
public:
    static void Describe(TypeBuilder<PatronDetailWindow>& type);

    /// The patron level after which the gauge shows itself full, whatever the configured maximum.
    static constexpr int FullGaugeLevel = 10;

    PatronDetailWindow();
    ~PatronDetailWindow() override;

    using DetailWindow::Initialize;
    /// Fills the whole window. Without a record the patron shows at level 1, with nothing to level up or dress.
    Task<> Initialize(Ref<FW2::PatronDefinition> definition, Ref<PatronSaveData> data);

    Ref<IPatronDefinitionBridge> CurrentPatron() const { return _patronDefinition; }
    const Ref<IPatronSaveData>& CurrentPatronData() const { return _patronData; }
    Ref<IPlayerSaveData> PlayerData() const;
    Ref<IGameConfig> GameConfig() const;
    bool IsAcquired() const;

    int Level() const { return _level; }
    int Tokens() const { return _tokens; }
    int TokensToNextLevel() const { return _tokensToNextLevel; }
    int PatronLevelUpPrice() const { return _patronLevelUpPrice; }
    const std::vector<int>& LoyaltyPerVenue() const { return _loyaltyPerVenue; }
    const std::string& SeasonKey() const { return _seasonKey; }
    const std::string& ChapterKey() const { return _chapterKey; }

    void SetLevel();
    void SetButtonState();
    void SetTokens();
    void SetCoinDisplay(bool animate);
    void SetCoinCost();
    void SetStats();
    void SetTags();
    Task<> SetPerks();
    void SetPerkValueText();
    Task<> SetLoyalties();
    void SetAbilityName(const std::optional<LocalizedString>& abilityName,
                        const std::optional<LocalizedString>& abilityDescription);
    void SetGemDisplay(bool animate);
    void SetMedalDisplay(bool animate);
    void ShowSkinResourceIndicator();
    void HideSkinResourceIndicator();
    /// Makes the text object's rectangle as wide as its text wants to be.
    void FitTextWidth(const Handle<SceneObject>& textObject);

    void OnTokensChanged();
    void OnWindowShown();
    void DisposeLoyaltyBars();

    void LevelUpButtonClicked(const Click& e);
    /// Levels the patron up when the coins suffice, and otherwise offers the missing ones for gems.
    void CheckLevelUpPatron();
    void OnLevelChanged();
    void ShowPatronRewards();

private:
    void OnDisable() override;
    /// Refreshes the gauge on every change of the patron's tokens.
    void FollowTokens();
    /// Loads the perk's icon in place of the last, and names the perk; false for a perk without an icon to show.
    Task<bool> LoadPerkIcon(Ref<PatronPerkConfig> perk);
    /// Fills the values and the tooltip of the perk from its first varying attribute, at the patron's level.
    void ShowPerkValues(const Ref<PatronPerkConfig>& perk, int level);
    void OnShortagePopupLoaded(Handle<SceneObject> instance);
    Task<> SpawnShortagePopup();
    int RecordLevel() const;

    Ref<IPatronSaveData> _patronData;
    Ref<FW2::PatronDefinition> _patronDefinition;
    int _playerCoins = 0;
    int _patronLevelUpPrice = 0;
    int _level = 0;
    std::vector<int> _loyaltyPerVenue;
    int _tokens = 0;
    int _tokensToNextLevel = 0;
    AssetReference spinePrefabRef;
    LocalizedString _visitAbilityNameKey;
    LocalizedString _visitAbilityDescriptionKey;
    Handle<SceneObject> _rewardPopUpPrefab;
    Handle<LocalizedText> _patronTagGender;
    Handle<LocalizedText> _patronTagRace;
    Handle<LocalizedText> _patronTagClass;
    Handle<Text> _playerCoinsValueText;
    Handle<ResourceIndicator> _coinIndicator;
    Handle<ResourceIndicator> _medalIndicator;
    Handle<ResourceIndicator> _gemIndicator;
    Handle<PriceIndicator> _patronLevelUpPriceIndicator;
    Handle<Text> _waitingTimeCurrent;
    Handle<Text> _waitingTimeNext;
    Handle<SceneObject> _waitingTimeArrow;
    Handle<ShieldIconImage> _shieldIcon;
    std::vector<Handle<LoyaltyBar>> _loyaltyBars;
    Handle<Text> _levelText;
    Handle<PatronTokenGauge> _tokenGauge;
    Handle<SceneObject> _abilityContainer;
    Handle<LocalizedText> _abilityName;
    Handle<LocalizedText> _abilityDescription;
    Handle<SceneObject> _abilityArrow;
    Handle<Text> _abilityValueCurrent;
    Handle<Text> _abilityValueNext;
    Handle<SceneObject> _levelUpButtonActive;
    Handle<SceneObject> _levelUpButtonMaxed;
    Handle<TooltipSource> _notEnoughTokenTooltip;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Transform> _patronPerkParent;
    Handle<CharacterTooltipButton> _patronPerkTooltip;
    AssetReference _notEnoughCoinsPopUp;
    Handle<SceneObject> _spawnedObject;
    AssetOperationOf<SceneObject> _spawnHandle;
    Event<> _onWindowShown;
    Handle<SceneObject> _patronPerkInstance;
    Subscription _onTokenDataChanged;
    int _resourceQuantity = 0;
    int _priceQuantity = 0;
    std::string _seasonKey = "s01";
    std::string _chapterKey = "c01";
};

} // namespace Quill::FW2
