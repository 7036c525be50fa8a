#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Enum.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "FW2/Core/Profile/Leaderboards/FixedReuseCell.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class EpicsCellDataSource;

/// How an entry of a designer's epics list shows.
enum class EpicsState { LOCKED = 0, UNLOCKED = 1, CLAIMED = 2, UNCLAIMED = 3 };
QUILL_ENUM(EpicsState, LOCKED, UNLOCKED, CLAIMED, UNCLAIMED);

/// A reward as a designer's epics list names it: an icon, a text and an amount.
class EpicsRewardType final : public virtual Object {
public:
    static void Describe(TypeBuilder<EpicsRewardType>& type);

    const Ref<Engine::Sprite>& RewardIcon() const { return _rewardIcon; }
    const std::string& RewardTypeText() const { return _rewardTypeText; }
    int RewardAmount() const { return _rewardAmount; }

private:
    Ref<Engine::Sprite> _rewardIcon;
    std::string _rewardTypeText;
    int _rewardAmount = 0;
};

/// One entry of a designer's epics list.
class EpicsInfoData final : public virtual Object {
public:
    static void Describe(TypeBuilder<EpicsInfoData>& type);

    const std::string& EpicTitle() const { return _epicTitle; }
    const std::string& EpicDescription() const { return _epicDescription; }
    const Ref<EpicsRewardType>& RewardType1() const { return _rewardType1; }
    const Ref<EpicsRewardType>& RewardType2() const { return _rewardType2; }
    int MaxProgressValue() const { return _maxProgresValue; }
    EpicsState State() const { return _state; }

private:
    std::string _epicTitle;
    std::string _epicDescription;
    Ref<EpicsRewardType> _rewardType1;
    Ref<EpicsRewardType> _rewardType2;
    int _maxProgresValue = 0;
    EpicsState _state = EpicsState::LOCKED;
};

/// A list of epics written by a designer, to show a layout without any player's data.
class EpicsListData final : public Asset {
public:
    static void Describe(TypeBuilder<EpicsListData>& type);

    const std::vector<Ref<EpicsInfoData>>& EpicsInfoDataList() const { return _epicsInfoDataList; }

private:
    std::vector<Ref<EpicsInfoData>> _epicsInfoDataList;
};

/// An entry of a designer's epics list.
class EpicsCell final : public FixedReuseCell {
public:
    static constexpr char ReuseIdentifier[] = "epics_container";

    EpicsCell();

    const Ref<EpicsInfoData>& Data() const { return _data; }
    void SetData(const Ref<EpicsInfoData>& data) { _data = data; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    bool IsEpic() const { return _isEpic; }
    void SetIsEpic(bool isEpic) { _isEpic = isEpic; }
    EpicsState State() const { return _state; }
    void SetState(EpicsState state) { _state = state; }
    void SetDataSource(const Handle<EpicsCellDataSource>& dataSource) { _dataSource = dataSource; }
    /// An epics container that takes the cell shows the entry in the look of its state.
    void SetContainer(const Handle<IUICellContainer>& container) override;

private:
    Ref<EpicsInfoData> _data;
    int _index = 0;
    bool _isEpic = false;
    EpicsState _state = EpicsState::LOCKED;
    Handle<EpicsCellDataSource> _dataSource;
};

/// The cells of a designer's epics list, in its order. It changes no player data.
class EpicsCellDataSource final : public CellListDataSourceOf<EpicsCell> {
public:
    static void Describe(TypeBuilder<EpicsCellDataSource>& type);

    void InitializeCells() override;

private:
    bool _isEpic = true;
    Handle<EpicsListData> _data;
};

/// An entry's row of a designer's epics list. A locked or unlocked entry shows its progress, a reached one its claim
/// button and trophies, a claimed one its claimed panel; its claim button does nothing.
class EpicsCellContainer final : public FixedReuseCellContainer {
public:
    static void Describe(TypeBuilder<EpicsCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Takes only an epics cell; anything else leaves the cell it has.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetEpicsCell(const Handle<EpicsCell>& cell);
    void SetDataSource(const Handle<EpicsCellDataSource>& dataSource) { _dataSource = dataSource; }
    bool IsLocked() const { return _locked; }
    /// Puts on the look of the cell's state.
    void PrepareForReuse() override;
    void PrepareForCache() override {}

    void SetEpicTitle(const std::string& text);
    void SetEpicDescription(const std::string& text);
    /// "0/" and the maximum.
    void SetEpicMaxProgress(int max);
    void SetEpicCurrentProgress() {}
    void OnClick() {}
    void UnlockEpic();
    void ClaimEpic();
    void CompleteEpicProgress();

private:
    struct Look;

    std::string ContainerReuseIdentifier() const override;
    std::string ReuseRefusal() const override;
    void ShowLook(const Look& look);

    Handle<Text> _epicTitle;
    Handle<Text> _epicDescription;
    Handle<SceneObject> _starProgress;
    Handle<SceneObject> _epicProgressBar;
    Handle<Text> _epicProgressText;
    Handle<SceneObject> _claimButton;
    // The rewards' parts, which the designer's entries have no rewards to fill.
    Handle<Text> _rewardXPAmount;
    Handle<SceneObject> _rewardFameObject;
    Handle<Text> _rewardFameAmount;
    Handle<Transform> _rewardUniqueParent;
    Handle<SceneObject> _bronzeTrophy;
    Handle<SceneObject> _silverTrophy;
    Handle<SceneObject> _goldTrophy;
    Handle<SceneObject> _claimedPanel;
    Handle<SceneObject> _completedBestScore;
    bool _locked = true;
    Handle<EpicsCell> _cell;
    Handle<EpicsCellDataSource> _dataSource;
};

} // namespace Quill::FW2
