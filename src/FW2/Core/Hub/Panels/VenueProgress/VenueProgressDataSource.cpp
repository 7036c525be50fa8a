/*
 * Turns the venue's rank data into what the progress list and its bar need. Each binding wraps one
 * rank and answers for its texts, sprites, icon and claimability, falling back to empty, zero or
 * null values where data is missing. The data source keeps the bindings in list order and finds
 * ranks by fame or by index. InjectSaveData fills the bindings first, then Initialize builds a
 * cell for each, so that a binding and its cell share an index. SetRankPassedClaimable depends on
 * that pairing to redraw the right cell.
 */
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressDataSource.h"

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Rewards/CollectibleRewardConfigs.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Hub/Panels/RankListDataProvider.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Resources/RewardLines.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueProgressDataSource, UIEnumerableCellDataSourceBase);

using Constants::RewardClaimability;

namespace {

// The reference is taken by value, so the coroutine owns its copy and does not depend on the
// caller's variable while it is suspended.
Task<Handle<SceneObject>> LoadTemplate(AssetReference icon) {
    if (!icon.IsSet()) {
        co_return nullptr;
    }
    co_return co_await icon.LoadSeparatelyAsync<SceneObject>();
}

} // namespace

// Adds up only the fame requirements and passes over null entries and other kinds. A rank with
// fame requirements of 100 and 50 has a threshold of 150; a null rank, or one without any, has 0.
int RankFameThreshold(const Ref<RankConfig>& rank) {
    int fame = 0;
    if (!rank) {
        return fame;
    }
    for (const Ref<IRequirementDefinition>& requirement : rank->Requirements()) {
        if (const Ref<FameRequirementConfig> config =
                requirement ? requirement->Config().As<FameRequirementConfig>() : nullptr) {
            fame += config->Quantity();
        }
    }
    return fame;
}

VenueProgressBinding::VenueProgressBinding(const Ref<RankListData>& data, RankSpriteMap cellSprites)
    : _data(data), _cellSprites(std::move(cellSprites)) {}

Ref<IRewardDefinition> VenueProgressBinding::FirstReward() const {
    if (!_data || !_data->RankDefinition() || !_data->RankDefinition()->Config()) {
        return nullptr;
    }
    const RewardList rewards = _data->RankDefinition()->Config()->Rewards();
    return rewards.empty() ? nullptr : rewards.front();
}

std::string VenueProgressBinding::RankElement() const {
    const std::string key = _data && _data->RankDefinition() ? _data->RankDefinition()->Key() : std::string();
    // Takes the part before the first underscore, so "gold_3" gives "gold". Without an underscore,
    // find returns npos and the whole key is kept.
    return key.substr(0, key.find('_'));
}

int VenueProgressBinding::Fame() const {
    return _data && _data->RankDefinition() ? RankFameThreshold(_data->RankDefinition()->Config()) : 0;
}

RewardClaimability VenueProgressBinding::Claimability() const {
    return _data ? _data->Claimability() : RewardClaimability::Unclaimable;
}

void VenueProgressBinding::SetClaimability(RewardClaimability claimability) {
    if (_data) {
        _data->SetClaimability(claimability);
    }
}

// Goes by the presence of the rank's save data, not by its claimability, so a rank can be acquired
// while its rewards are still waiting.
bool VenueProgressBinding::IsAcquired() const {
    return _data && _data->RankSave();
}

// True only for an unclaimed patron reward whose patron the player already has, at level 1 or more
// and below her maximum. After the claim it turns false, and the card goes back to the reward's
// own display name.
bool VenueProgressBinding::IsFirstRewardTokensOfAKnownPatron() const {
    const Ref<IRewardDefinition> reward = FirstReward();
    const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
    if (!config.Is<PatronRewardConfig>() || Claimability() == RewardClaimability::Claimed) {
        return false;
    }
    const Ref<PatronConfig> content = config->Content().As<PatronConfig>();
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    Ref<IPatronSaveData> patron;
    // At her highest level she comes as what her tokens turn into, which the popup shows instead.
    return content && gameConfig && playerData && playerData->Inventory()->TryGetPatron(content->Key(), patron) &&
           patron->AcquisitionChannel() != &IAcquisitionChannel::Unacquired && patron->Level() >= 1 &&
           !patron->IsMaxLevel(gameConfig->Progression());
}

namespace {

/// The resource that a known patron's tokens are counted in.
Ref<ResourceConfig> DuplicateTokenConfig() {
    // Each step checks the one before it, so a gap anywhere in the balance config ends in null.
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<FriendshipTokenDefinition> tokens =
        gameConfig && gameConfig->Balance() ? gameConfig->Balance()->DuplicatePatronTokenReward() : nullptr;
    const auto token = tokens && tokens->Config() ? tokens->Config()->PatronToken() : nullptr;
    return token ? token->Config().As<ResourceConfig>() : nullptr;
}

} // namespace

// Tries three sources in turn: the token amount for a known patron, the first reward's display
// name, and the rank's key when there is no reward.
std::string VenueProgressBinding::RankRewardsDisplay() const {
    if (IsFirstRewardTokensOfAKnownPatron()) {
        // What the claim gives a player who has her: her tokens, written as the reward popup writes an amount, after
        // the tokens' icon, since the card's picture is her likeness and not a token.
        const Ref<IRewardConfig> config = FirstReward()->Config();
        const std::string figure = AmountText::Figure(RewardUtility::PreviewDuplicatePatronTokens(config->Content()),
                                                      AmountText::AmountForm::Times);
        return AmountText::WithIcon(DuplicateTokenConfig().Get(), figure);
    }
    if (const Ref<IRewardDefinition> reward = FirstReward()) {
        return reward->DisplayName();
    }
    return RankKey();
}

// Has to agree with RankRewardsDisplay: when that returns a token amount, this must be true so
// that the container puts the amount in its number label. Otherwise the kind of content decides.
bool VenueProgressBinding::IsFirstRewardANumber() const {
    if (IsFirstRewardTokensOfAKnownPatron()) {
        return true;
    }
    const Ref<IRewardDefinition> reward = FirstReward();
    const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
    const Ref<IDataConfig> content = config ? config->UntypedContent() : nullptr;
    return content.Is<GemConfig>() || content.Is<ManaConfig>() || content.Is<AppetizerConfig>() ||
           content.Is<PrestigeMedalConfig>() || content.Is<FriendshipTokenConfig>();
}

std::string VenueProgressBinding::FurtherRewardsDisplay() const {
    if (!_data || !_data->RankDefinition() || !_data->RankDefinition()->Config()) {
        return {};
    }
    // The 1 leaves out the first reward, which the card shows by itself. The container hides its
    // flag when the result is empty.
    return RewardLines::Join(_data->RankDefinition()->Config()->Rewards(), 1, "\n");
}

// Describes the kind of the first reward rather than its amount. A reward without a config gives
// an empty text, and a rank without rewards gives its key.
std::string VenueProgressBinding::RankRewardsTooltip() const {
    if (const Ref<IRewardDefinition> reward = FirstReward()) {
        const Ref<IRewardConfig> config = reward->Config();
        return config ? config->DisplayType() : std::string();
    }
    return RankKey();
}

std::string VenueProgressBinding::RankKey() const {
    return _data && _data->RankDefinition() ? _data->RankDefinition()->Config()->Key() : std::string();
}

std::string VenueProgressBinding::RankRomanNum() const {
    return _data && _data->RankDefinition() ? RankDefinition::KeyToRoman(_data->RankDefinition()->Key())
                                            : std::string();
}

// Returns a template for the container to instantiate, or null when there is no reward, no skin or
// no matching asset. Token rewards take their picture from the token resource's default skin,
// other rewards from their own, and the two ask for different asset types.
Task<Handle<SceneObject>> VenueProgressBinding::GetRewardIcon() const {
    const Ref<IRewardDefinition> reward = FirstReward();
    const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
    // Applies to token rewards as well, although their picture comes from the resource's skin: a
    // reward without skins of its own has no icon.
    if (!config || config->Skins().empty()) {
        co_return nullptr;
    }
    AssetReference icon;
    if (const Ref<FriendshipTokenRewardConfig> token = config.As<FriendshipTokenRewardConfig>()) {
        const Ref<FriendshipTokenConfig> content = token->Content();
        const Ref<ResourceConfig> tokens =
            content && content->PatronToken() ? content->PatronToken()->Config().As<ResourceConfig>() : nullptr;
        const Ref<ISkinConfig> skin = tokens ? tokens->GetDefaultSkin() : nullptr;
        if (!skin || !skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon)) {
            co_return nullptr;
        }
    } else {
        // A patron's skins are its reward's, so the patron's default skin answers through the reward.
        const Ref<ISkinConfig> skin = config->GetDefaultSkin();
        if (!skin || !skin->TryGetAssetForType(Constants::RewardAssetType::RankRewardIcon, icon)) {
            co_return nullptr;
        }
    }
    co_return co_await LoadTemplate(icon);
}

bool VenueProgressBinding::IsPatron() const {
    const Ref<IRewardDefinition> reward = FirstReward();
    return reward && reward->Config().Is<PatronRewardConfig>();
}

// A missing map and an unknown key both give null, so callers have to cope with a null sprite, as
// ShowRank does before it sizes the emblem.
Ref<Engine::Sprite> VenueProgressBinding::GetContainerSprite(const std::string& key) const {
    if (!_cellSprites) {
        return nullptr;
    }
    const auto found = _cellSprites->find(key);
    return found == _cellSprites->end() ? nullptr : found->second;
}

void VenueProgressBinding::SetClaimable() {
    SetClaimability(RewardClaimability::Claimable);
}

// The state is set to claimed before the claim is handed on, so the container's redraw right after
// this call no longer offers the rank.
void VenueProgressBinding::ClaimRewards(const Handle<Transform>& rewardIconParent) {
    SetClaimability(RewardClaimability::Claimed);
    if (_data) {
        _data->ClaimRewards(rewardIconParent);
    }
}

void VenueProgressDataSource::Describe(TypeBuilder<VenueProgressDataSource>& type) {
    type.Method<&VenueProgressDataSource::Initialize>("Initialize");
}

// Replaces all bindings and keeps the order of the ranks. It has to run before Initialize, which
// makes cells only for the bindings present at that time.
void VenueProgressDataSource::InjectSaveData(const std::vector<Ref<RankListData>>& ranks,
                                             const RankSpriteMap& cellSprites) {
    _data.clear();
    for (const Ref<RankListData>& rank : ranks) {
        _data.push_back(New<VenueProgressBinding>(rank, cellSprites));
    }
}

void VenueProgressDataSource::Initialize() {
    for (const Ref<VenueProgressBinding>& binding : _data) {
        const Ref<VenueProgressCell> cell = New<VenueProgressCell>(binding);
        cell->Initialize();
        _cells.push_back(cell);
    }
}

// The order given must follow that of the bindings, since SetRankPassedClaimable uses one index
// for both lists.
void VenueProgressDataSource::SetCells(const UICellList& cells) {
    _cells.clear();
    for (const Handle<IUICell>& cell : cells) {
        _cells.push_back(Ref<IUICell>(cell));
    }
}

// Reads the last rank only, so it is the highest threshold as long as the ranks come in ascending
// order of fame.
int VenueProgressDataSource::MaxExp() const {
    return _data.empty() ? 0 : _data.back()->Fame();
}

// Accepts the -1 that GetLastNearestRank returns below the first rank and gives 0 for it, the
// start of the bar. An index past the end is held to the last rank, so the bar stops at its
// threshold.
int VenueProgressDataSource::GetExp(int index) const {
    if (index == -1 || _data.empty()) {
        return 0;
    }
    return At(_data, std::min(index, MaxIndex() - 1))->Fame();
}

// Counts the ranks whose threshold is reached, stopping at the first that is not, and steps back
// by one. With thresholds 10, 20 and 30, a fame of 25 passes indices 0 and 1, stops at 2 and
// returns 1. A fame of 20 also returns 1, and a fame of 5 returns -1. The thresholds must ascend.
int VenueProgressDataSource::GetLastNearestRank(int fame) const {
    int index = 0;
    while (index < MaxIndex() && fame >= _data[index]->Fame()) {
        ++index;
    }
    return index - 1;
}

// Stops at the first rank without save data, so later acquired ranks after a gap do not count. The
// result is never negative: 0 stands both for no rank acquired and for only the first.
int VenueProgressDataSource::GetLastAcquiredRank() const {
    int index = 0;
    while (index < MaxIndex() && _data[index]->IsAcquired()) {
        ++index;
    }
    return std::max(index - 1, 0);
}

// Has no special case for -1, unlike GetExp, so a result of GetLastNearestRank needs checking
// before it is passed here.
std::pair<std::string, std::string> VenueProgressDataSource::GetRankStrings(int index) const {
    const Ref<VenueProgressBinding>& binding = At(_data, index);
    return {binding->RankElement(), binding->RankRomanNum()};
}

void VenueProgressDataSource::SetRankPassedClaimable(int index) {
    const Ref<VenueProgressBinding>& binding = At(_data, index);
    // The bar passes every rank below the fame, also those whose rewards were taken on an earlier visit.
    if (binding->Claimability() == RewardClaimability::Claimed) {
        return;
    }
    binding->SetClaimable();
    // There may be fewer cells than bindings, for instance before Initialize. The new state is
    // already in the binding by then, and a cell made later reads it from there.
    if (index >= static_cast<int>(_cells.size())) {
        return;
    }
    const Ref<IUICell>& cell = _cells[index];
    // Setting the same cell again is what makes the container redraw. A cell without a container
    // has nothing to redraw.
    if (const Handle<IUICellContainer> container = cell->Container()) {
        container->SetCell(cell);
    }
}

} // namespace Quill::FW2
