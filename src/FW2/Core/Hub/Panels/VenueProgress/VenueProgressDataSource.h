#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quill::FW2 {

class RankConfig;
class RankListData;

/// The fame at which a rank is reached: the sum of its fame requirements.
int RankFameThreshold(const Ref<RankConfig>& rank);

/// The sprites of the venue progress screen by name: cell frames, and rank emblems by element. One map serves the
/// screen's bar and every cell.
using RankSpriteMap = std::shared_ptr<std::map<std::string, Ref<Engine::Sprite>>>;

/// One rank of the venue progress list as its cell shows it: threshold, numeral, emblem, first reward and claim.
class VenueProgressBinding final : public virtual Object {
public:
    VenueProgressBinding(const Ref<RankListData>& data, RankSpriteMap cellSprites);

    const Ref<RankListData>& Data() const { return _data; }
    /// The rank key's text before its first underscore: it names the emblem.
    std::string RankElement() const;
    /// The rank's fame threshold: the sum of its fame requirements.
    int Fame() const;
    Constants::RewardClaimability Claimability() const;
    void SetClaimability(Constants::RewardClaimability claimability);
    bool IsAcquired() const;
    /// The first reward's name or amount; the rank's key when it has no reward.
    /// A patron whom the player has already, below her highest level, while her rank is still to be claimed: the card
    /// shows the tokens that the claim gives her, as the reward popup will.
    bool IsFirstRewardTokensOfAKnownPatron() const;
    std::string RankRewardsDisplay() const;
    /// Whether the first reward is shown as an amount: gems, mana, appetizers, prestige medals or friendship tokens.
    bool IsFirstRewardANumber() const;
    /// What the rank gives beside its first reward, such as "+15 Gems", one a line; empty when that is all.
    std::string FurtherRewardsDisplay() const;
    std::string RankRewardsTooltip() const;
    /// What a rank without a reward shows: its key, or nothing without a rank.
    std::string RankKey() const;
    std::string RankRomanNum() const;
    /// The template of the first reward's icon, not instantiated; nothing when the reward has no icon.
    Task<Handle<SceneObject>> GetRewardIcon() const;
    bool IsPatron() const;
    Ref<Engine::Sprite> GetContainerSprite(const std::string& key) const;
    void SetClaimable();
    /// Marks the rank claimed and claims its rewards, flying them from `rewardIconParent`.
    void ClaimRewards(const Handle<Transform>& rewardIconParent);

private:
    Ref<IRewardDefinition> FirstReward() const;

    Ref<RankListData> _data;
    RankSpriteMap _cellSprites;
};

/// A rank's cell in the venue progress list; it always shows in a "venue_progress_cell" container.
class VenueProgressCell final : public UICell {
public:
    static constexpr char ReuseIdentifier[] = "venue_progress_cell";

    explicit VenueProgressCell(const Ref<VenueProgressBinding>& data) : _data(data) {}

    const Ref<VenueProgressBinding>& Data() const { return _data; }
    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

private:
    Ref<VenueProgressBinding> _data;
};

/// The cells of a venue's ranks, in rank order, and the look-ups of the fame bar over their thresholds.
class VenueProgressDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<VenueProgressDataSource>& type);

    /// Replaces the bindings, one per rank, all sharing `cellSprites`.
    void InjectSaveData(const std::vector<Ref<RankListData>>& ranks, const RankSpriteMap& cellSprites);
    /// Appends one cell per binding.
    void Initialize() override;
    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override;

    const std::vector<Ref<VenueProgressBinding>>& Bindings() const { return _data; }
    int MaxIndex() const { return static_cast<int>(_data.size()); }
    int MaxExp() const;
    /// 0 for -1; past the last rank, the last threshold.
    int GetExp(int index) const;
    /// The last rank that a walk from the first reaches with that fame; -1 before the first.
    int GetLastNearestRank(int fame) const;
    /// The last rank of the unbroken run of reached ranks from the first; 0 when the first is not reached.
    int GetLastAcquiredRank() const;
    /// The element and the numeral of the rank.
    std::pair<std::string, std::string> GetRankStrings(int index) const;
    /// The fame bar has passed the rank. A rank claimed already stays claimed.
    void SetRankPassedClaimable(int index);

private:
    std::vector<Ref<IUICell>> _cells;
    std::vector<Ref<VenueProgressBinding>> _data;
};

} // namespace Quill::FW2
