/*
 * Fills a patron's detail window from its definition, its save record and the game's progression
 * tables, and refreshes the parts that change while it is open. Initialize stores the patron first
 * and then runs the setters, which hand results to one another through cached members: SetLevel
 * must come before the button, token and price setters that compare _level. The price left by
 * SetCoinCost and the token counts left by SetTokens are read again later, by the level-up and by
 * OnWindowShown. Token changes reach the gauge through a subscription that ends when the window is
 * disabled. Coin, loyalty and price displays all follow the season last visited.
 */
#include "FW2/Core/Roster/Patrons/PatronDetailWindow.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"
#include "FW2/Core/Roster/CharacterSkins.h"
#include "FW2/Core/Roster/CharacterTooltipButton.h"
#include "FW2/Core/Roster/LoyaltyBar.h"
#include "FW2/Core/Roster/ShieldIconImage.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronDetailWindow, DetailWindow);

namespace {

constexpr std::string_view GemKey = "gem";
// The key differs from the name used in the code: the medal indicator reads its amount under
// "prestige".
constexpr std::string_view MedalKey = "prestige";
constexpr std::string_view ArcadeConfigurationKey = "arcade";

// One sealed requirement among several is enough. Null entries in the list are skipped.
bool IsSealed(const Ref<IChapterDefinition>& chapter) {
    for (const Ref<IRequirementDefinition>& requirement : chapter->Config()->AvailabilityRequirements()) {
        if (requirement && requirement->Config().Is<SealedRequirementConfig>()) {
            return true;
        }
    }
    return false;
}

/// Seconds as the window writes them: the shortest form of the number, then "s".
std::string Seconds(float seconds) {
    return ToText(seconds) + "s";
}

} // namespace

PatronDetailWindow::PatronDetailWindow() {
    // The member is inherited, so it cannot stand in the constructor's initializer list and is
    // assigned here, after the base has set its own value.
    _workerFitScale = -1.0f;
}

PatronDetailWindow::~PatronDetailWindow() = default;

void PatronDetailWindow::Describe(TypeBuilder<PatronDetailWindow>& type) {
    using Self = PatronDetailWindow;
    // The quoted names are independent of the C++ ones: renaming a member leaves its registered
    // name as it was, while editing a string changes the name it is found under.
    type.Field<&Self::_rewardPopUpPrefab>("rewardPopUpPrefab")
        .Field<&Self::_patronTagGender>("patronTagGender")
        .Field<&Self::_patronTagRace>("patronTagRace")
        .Field<&Self::_patronTagClass>("patronTagClass")
        .Field<&Self::_playerCoinsValueText>("playerCoinsValueText")
        .Field<&Self::_coinIndicator>("coinIndicator")
        .Field<&Self::_medalIndicator>("medalIndicator")
        .Field<&Self::_gemIndicator>("gemIndicator")
        .Field<&Self::_patronLevelUpPriceIndicator>("patronLevelUpPriceIndicator")
        .Field<&Self::_waitingTimeCurrent>("waitingTimeCurrent")
        .Field<&Self::_waitingTimeNext>("waitingTimeNext")
        .Field<&Self::_waitingTimeArrow>("waitingTimeArrow")
        .Field<&Self::_shieldIcon>("shieldIcon")
        .Field<&Self::_loyaltyBars>("loyaltyBars")
        .Field<&Self::_levelText>("levelText")
        .Field<&Self::_tokenGauge>("tokenGauge")
        .Field<&Self::_abilityContainer>("abilityContainer")
        .Field<&Self::_abilityName>("abilityName")
        .Field<&Self::_abilityDescription>("abilityDescription")
        .Field<&Self::_abilityArrow>("abilityArrow")
        .Field<&Self::_abilityValueCurrent>("abilityValueCurrent")
        .Field<&Self::_abilityValueNext>("abilityValueNext")
        .Field<&Self::_levelUpButtonActive>("levelUpButtonActive")
        .Field<&Self::_levelUpButtonMaxed>("levelUpButtonMaxed")
        .Field<&Self::_notEnoughTokenTooltip>("notEnoughTokenTooltip")
        .Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_patronPerkParent>("patronPerkParent")
        .Field<&Self::_patronPerkTooltip>("patronPerkTooltip")
        .Field<&Self::_notEnoughCoinsPopUp>("notEnoughCoinsPopUp")
        .Field<&Self::_onWindowShown>("onWindowShown")
        .Method<&Self::OnWindowShown>("OnWindowShown")
        .Method<&Self::DisposeLoyaltyBars>("DisposeLoyaltyBars")
        .Method<&Self::ShowSkinResourceIndicator>("ShowSkinResourceIndicator")
        .Method<&Self::HideSkinResourceIndicator>("HideSkinResourceIndicator")
        .Method<&Self::LevelUpButtonClicked>("LevelUpButtonClicked")
        .Method<&Self::SetGemDisplay>("SetGemDisplay")
        .Method<&Self::SetMedalDisplay>("SetMedalDisplay")
        .Method<&Self::SetCoinDisplay>("SetCoinDisplay");
}

// Fetched from the session on each call rather than kept, and possibly null, so callers that can
// run without a save test the result.
Ref<IPlayerSaveData> PatronDetailWindow::PlayerData() const {
    return GameSessionUtility::GetPlayerSaveData();
}

Ref<IGameConfig> PatronDetailWindow::GameConfig() const {
    return GameSessionUtility::GetGameConfig();
}

// Asks the inventory, not _patronData: holding a record is not taken as proof of acquisition.
// False as long as the save or the definition is absent.
bool PatronDetailWindow::IsAcquired() const {
    const Ref<IPlayerSaveData> save = PlayerData();
    return save && _patronDefinition && PatronDataUtility::IsPatronAcquired(save->Inventory(), _patronDefinition);
}

// The fallback of 1 lets SetLevel and SetStats work for a patron without a record.
int PatronDetailWindow::RecordLevel() const {
    return _patronData ? _patronData->Level() : 1;
}

// Both parameters are taken by value, so the coroutine holds its own references across the await
// at the end. A null definition, or one whose configuration is of another type, ends it before any
// text is set.
Task<> PatronDetailWindow::Initialize(Ref<FW2::PatronDefinition> definition, Ref<PatronSaveData> data) {
    if (_canvasGroup) {
        // Made transparent before anything is filled in. Nothing in this method raises the alpha
        // again, on the early return either.
        _canvasGroup->SetAlpha(0.0f);
    }
    // Stored before the setters run, because they read the members and not the parameters.
    _patronDefinition = definition;
    _patronData = data;
    const Ref<PatronConfig> config = definition ? definition->Config().As<PatronConfig>() : nullptr;
    if (!config) {
        co_return;
    }
    FollowTokens();
    if (data) {
        InitializeSkinSelection(definition);
    }
    SetName(config->FullName());
    SetDescription(config->Description());
    SetHint(config->AcquisitionHint(), !IsAcquired());
    SetTags();
    // The order matters from here: SetButtonState, SetTokens and SetCoinCost compare _level, which
    // SetLevel writes. Run earlier, they would judge by the level of the patron shown before, or
    // by 0 in a new window.
    SetLevel();
    SetButtonState();
    // Not awaited, so the window does not wait for the loyalty bars, which are filled one after
    // another.
    static_cast<void>(SetLoyalties());
    SetTokens();
    SetStats();
    // With no name given this only empties the two stored strings; the text widgets keep what they
    // show.
    SetAbilityName(std::nullopt, std::nullopt);
    SetCoinCost();
    // The perks and the portrait are gathered here and awaited together, so neither has to finish
    // before the other is started.
    std::vector<Task<>> started;
    started.push_back(SetPerks());
    if (const std::optional<AssetReference> view =
            CharacterSkins::PatronAsset(config, data, Constants::PatronAssetType::View)) {
        spinePrefabRef = *view;
        started.push_back(InstantiatePortrait(spinePrefabRef, false));
    }
    co_await WhenAll(std::move(started));
    // The window may have been destroyed during the wait, and the calls below touch its members.
    if (!IsAlive()) {
        co_return;
    }
    SetCoinDisplay(false);
    SetMedalDisplay(false);
    SetGemDisplay(false);
}

void PatronDetailWindow::FollowTokens() {
    Ref<IPatronTokenData> tokens;
    const Ref<IGameConfig> gameConfig = GameConfig();
    if (_patronData && gameConfig && _patronData->TryGetTokens(gameConfig->Content()->UniversalPatronToken(), tokens)) {
        // The old subscription goes first, so that filling the window for another patron does not
        // leave it refreshing on the previous one's tokens too.
        _onTokenDataChanged.Dispose();
        _onTokenDataChanged = tokens->PropertyChangedAsObservable().Subscribe(this, [this] { OnTokensChanged(); });
    }
}

void PatronDetailWindow::OnDisable() {
    _onTokenDataChanged.Dispose();
}

// Copies the record's level into _level, which the other setters rely on; call it again after each
// level change and before them.
void PatronDetailWindow::SetLevel() {
    _level = RecordLevel();
    if (_shieldIcon) {
        _shieldIcon->SetLevel(_level, true);
    }
    if (_levelText) {
        _levelText->SetText(Format("{0}", _level));
    }
}

void PatronDetailWindow::SetButtonState() {
    const Ref<IGameConfig> config = GameConfig();
    // A patron not yet won has no tokens or coins to spend on a level, so its button would do nothing.
    if (_levelUpButtonActive && config) {
        _levelUpButtonActive->SetActive(_patronData && _level != config->Progression()->MaxPatronLevel());
    }
}

void PatronDetailWindow::SetTokens() {
    if (!_patronData || !_tokenGauge) {
        return;
    }
    _tokens = _patronData->CurrentTokens();
    // Tests the fixed FullGaugeLevel, not the configured maximum. The gauge is given 10 of 10 to
    // draw it full, with its text but without its icon, and _tokensToNextLevel keeps its former
    // value.
    if (_level == FullGaugeLevel) {
        _tokenGauge->SetValues(FullGaugeLevel, FullGaugeLevel);
        _tokenGauge->ToggleIconDisplayed(false);
        _tokenGauge->ToggleTextDisplayed(true);
        return;
    }
    const Ref<IGameConfig> config = GameConfig();
    int required = 0;
    // The table is asked for the level to be reached: a patron at level 4 looks up level 5.
    // Without an entry the token's maximum quantity stands in as the requirement.
    if (!config->Progression()->TryGetRequiredPatronTokens(_patronData->Level() + 1, required)) {
        required = config->Content()->UniversalPatronToken()->MaxQuantity();
    }
    _tokensToNextLevel = required;
    _tokenGauge->ShowValues(_tokens, _tokensToNextLevel);
}

void PatronDetailWindow::OnTokensChanged() {
    SetTokens();
}

// Waiting time is spread evenly between the configured minimum and maximum over the level range.
// With 12 to 30 seconds and levels 1 to 10, a step is 18 / 9 = 2, so level 4 shows 12 + 2 * 3 = 18
// seconds and 20 for the next level.
void PatronDetailWindow::SetStats() {
    const Ref<PatronConfig> config = _patronDefinition->Config().As<PatronConfig>();
    const Ref<GameProgressionConfig> progression = GameConfig()->Progression();
    const int level = RecordLevel();
    const int maxLevel = progression->MaxPatronLevel();
    const int levelSpan = maxLevel - progression->MinPatronLevel();
    // A table whose first and last levels are the same has a span of 0; the step is then 0 instead
    // of a division by zero.
    const float step =
        levelSpan != 0 ? (config->WaitingTimeMax() - config->WaitingTimeMin()) / static_cast<float>(levelSpan) : 0.0f;
    // Counted from level 1, whatever the table's first level.
    const float current = config->WaitingTimeMin() + step * static_cast<float>(level - 1);
    if (_waitingTimeCurrent) {
        _waitingTimeCurrent->SetText(Seconds(current));
    }
    // At the maximum there is no next value, and without a record there is nothing to level up, so
    // the arrow and the second time are hidden in both cases.
    const bool showNext = level < maxLevel && _patronData;
    if (_waitingTimeArrow) {
        _waitingTimeArrow->SetActive(showNext);
    }
    if (_waitingTimeNext) {
        _waitingTimeNext->GetObject()->SetActive(showNext);
        if (showNext) {
            _waitingTimeNext->SetText(Seconds(current + step));
        }
    }
}

void PatronDetailWindow::SetTags() {
    const Ref<PatronConfig> config = _patronDefinition->Config().As<PatronConfig>();
    const auto showTag = [](const Handle<LocalizedText>& text, const Ref<NamedTagBase>& tag) {
        if (text) {
            // A patron lacking this kind of tag gets an empty string, which keeps the previous
            // patron's tag from staying on screen.
            text->SetStringReference(tag ? tag->ShortName() : LocalizedString());
        }
    };
    Ref<CharacterClassTag> classTag;
    Ref<CharacterRaceTag> raceTag;
    Ref<CharacterGenderTag> genderTag;
    // The type of the reference passed in selects the kind of tag that is looked up.
    config->TryGetTag(classTag);
    config->TryGetTag(raceTag);
    config->TryGetTag(genderTag);
    showTag(_patronTagClass, classTag);
    showTag(_patronTagRace, raceTag);
    showTag(_patronTagGender, genderTag);
    // Widths are fitted only after all strings are set, since the fit measures the text as it then
    // stands.
    for (const Handle<LocalizedText>& text : {_patronTagClass, _patronTagRace, _patronTagGender}) {
        if (text) {
            FitTextWidth(text->GetObject());
        }
    }
}

void PatronDetailWindow::FitTextWidth(const Handle<SceneObject>& textObject) {
    if (!textObject) {
        return;
    }
    const Handle<Text> text = textObject->GetComponent<Text>();
    const Handle<RectTransform> rect = textObject->GetComponent<RectTransform>();
    if (text && rect) {
        // Only the width changes; the height stays as laid out.
        rect->SetSize(Axis::Horizontal, text->PreferredWidth());
    }
}

// Keeps _loyaltyPerVenue parallel to the season's chapters, one entry each, with 0 for no loyalty.
// For an open chapter with 5, a sealed one and an open one with 8, the result is 5, 0, 8, and the
// second bar is not touched.
Task<> PatronDetailWindow::SetLoyalties() {
    // A patron not yet won shows no loyalty in any venue yet, rather than a block without bars.
    _loyaltyPerVenue.clear();
    Ref<ISeasonDefinition> season;
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season)) {
        co_return;
    }
    const std::vector<Ref<ChapterDefinition>> chapters = season->Config()->Chapters()->Definitions();
    int index = 0;
    for (const Ref<ChapterDefinition>& chapter : chapters) {
        if (IsSealed(chapter)) {
            // A sealed chapter still takes up an entry and an index; skipping either would shift
            // later chapters onto the wrong bar.
            _loyaltyPerVenue.push_back(0);
            ++index;
            continue;
        }
        Ref<IPatronLoyaltyData> loyalty;
        _loyaltyPerVenue.push_back(
            _patronData && _patronData->TryGetLoyaltyForChapter(chapter, loyalty) ? loyalty->Quantity() : 0);
        const Handle<LoyaltyBar> bar = At(_loyaltyBars, index);
        // Each bar is awaited before the next chapter is read, so the list grows step by step and
        // is complete only when the task ends.
        co_await bar->SetAndShowEmoticon(At(_loyaltyPerVenue, index), chapter);
        // The window can be gone after any of these waits, and the next round would write to its
        // members.
        if (!IsAlive()) {
            co_return;
        }
        ++index;
    }
}

void PatronDetailWindow::SetCoinDisplay(bool animate) {
    Ref<ISeasonDefinition> season;
    const Ref<IPlayerSaveData> save = PlayerData();
    if (!save || !GameSessionUtility::GetLastVisitedSeasonDefinition(season)) {
        return;
    }
    // The balance is cached even when there is no indicator to show it, and a negative one counts
    // as 0.
    _playerCoins = std::max(0, save->Inventory()->GetCoinsForSeason(season));
    if (!_coinIndicator) {
        return;
    }
    // The key comes from the season last visited, so the same indicator shows a different coin in
    // each season.
    const std::string coinKey = season->Config()->Coin()->Key();
    if (animate) {
        _coinIndicator->AnimateValueFromSaveData(coinKey, 0);
    } else {
        _coinIndicator->SetValueFromSaveData(coinKey, 0);
    }
}

void PatronDetailWindow::SetCoinCost() {
    const Ref<IGameConfig> config = GameConfig();
    // Without a record or at the maximum level there is no next price, and both
    // _patronLevelUpPrice and the indicator stay as they were.
    if (!_patronData || _level == config->Progression()->MaxPatronLevel()) {
        return;
    }
    int price = 0;
    if (!config->Progression()->TryGetCoinCost(_patronData->Level() + 1, price)) {
        // A missing entry yields the largest coin quantity. Left at 0, the price would pass the
        // balance check in CheckLevelUpPatron for any player.
        price = config->Content()->UniversalCoin()->MaxQuantity();
    }
    _patronLevelUpPrice = price;
    Ref<ISeasonDefinition> season;
    if (_patronLevelUpPriceIndicator && GameSessionUtility::GetLastVisitedSeasonDefinition(season)) {
        _patronLevelUpPriceIndicator->SetPrice(season->Config()->Coin()->Config(), _patronLevelUpPrice);
    }
}

// The stored strings are replaced on every call, the widgets only when a name is given. A name
// without a description therefore blanks the description on screen.
void PatronDetailWindow::SetAbilityName(const std::optional<LocalizedString>& abilityName,
                                        const std::optional<LocalizedString>& abilityDescription) {
    _visitAbilityNameKey = abilityName.value_or(LocalizedString());
    _visitAbilityDescriptionKey = abilityDescription.value_or(LocalizedString());
    if (!abilityName) {
        return;
    }
    if (_abilityName) {
        _abilityName->SetStringReference(_visitAbilityNameKey);
    }
    if (_abilityDescription) {
        _abilityDescription->SetStringReference(_visitAbilityDescriptionKey);
    }
}

void PatronDetailWindow::SetGemDisplay(bool animate) {
    if (!_gemIndicator) {
        return;
    }
    if (animate) {
        _gemIndicator->AnimateValueFromSaveData(std::string(GemKey), 0);
    } else {
        _gemIndicator->SetValueFromSaveData(std::string(GemKey), 0);
    }
}

void PatronDetailWindow::SetMedalDisplay(bool animate) {
    if (!_medalIndicator) {
        return;
    }
    if (animate) {
        _medalIndicator->AnimateValueFromSaveData(std::string(MedalKey), 0);
    } else {
        _medalIndicator->SetValueFromSaveData(std::string(MedalKey), 0);
    }
}

// Swaps the coin indicator for the currency of skins: medals in the arcade configuration, gems in
// any other and also when there is no configuration.
void PatronDetailWindow::ShowSkinResourceIndicator() {
    const Ref<IGameConfig> config = GameConfig();
    const bool isArcade = config && config->Key() == ArcadeConfigurationKey;
    if (_coinIndicator) {
        _coinIndicator->GetObject()->SetActive(false);
    }
    const Handle<ResourceIndicator>& shown = isArcade ? _medalIndicator : _gemIndicator;
    if (shown) {
        shown->GetObject()->SetActive(true);
    }
}

void PatronDetailWindow::HideSkinResourceIndicator() {
    const Ref<IGameConfig> config = GameConfig();
    const bool isArcade = config && config->Key() == ArcadeConfigurationKey;
    if (_coinIndicator) {
        _coinIndicator->GetObject()->SetActive(true);
    }
    // Must choose by the same test as ShowSkinResourceIndicator, or the indicator shown there
    // would stay visible beside the coins.
    const Handle<ResourceIndicator>& shown = isArcade ? _medalIndicator : _gemIndicator;
    if (shown) {
        shown->GetObject()->SetActive(false);
    }
}

void PatronDetailWindow::OnWindowShown() {
    ShowDetailWindowCharacterAnimation();
    // Compares the counts left by SetTokens, so the window has to be filled before it is shown.
    // With 30 tokens of 25 required the gauge plays its feedback; exactly 25 is enough as well.
    if (IsAcquired() && _tokens >= _tokensToNextLevel && _tokenGauge) {
        _tokenGauge->PlayIdleFeedback();
    }
    // Raised last, once the animation and the gauge feedback have been requested.
    _onWindowShown.Raise();
}

// Releases what the bars have loaded but keeps the bars themselves in the list.
void PatronDetailWindow::DisposeLoyaltyBars() {
    for (const Handle<LoyaltyBar>& bar : _loyaltyBars) {
        if (bar) {
            bar->ReleaseAssets();
        }
    }
}

} // namespace Quill::FW2
