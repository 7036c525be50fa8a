#pragma once

#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Hub/LevelList/LevelEvaluators.h"
#include "FW2/Core/Hub/LevelList/VenueLevelListData.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

class ChapterLevelListDataProvider;
class VenueLevelDataSource;
class VenueLevelsGoalsPanel;
class VenueLevelsRewardsPanel;
class VenueLevelsStarProgressPanel;

/// The cell-contract state that both level-grid cells keep: plain stored values, and a container of one class that
/// is told to redraw when it is given.
class VenueLevelCellContract : public UICellBase {
public:
    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;
    UIIndexPath IndexPath() const override { return _indexPath; }
    void SetIndexPath(const UIIndexPath& indexPath) override { _indexPath = indexPath; }
    bool ReusesContainer() const override { return true; }
    Handle<IUICellContainer> Container() const override { return _container; }
    Handle<IUICell> ParentCell() const override { return _parentCell; }
    void SetParentCell(const Handle<IUICell>& parentCell) override { _parentCell = parentCell; }
    UICellList ChildCells() const override { return _childCells; }
    void SetChildCells(const UICellList& childCells) override { _childCells = childCells; }
    void AddChild(const Handle<IUICell>& cell) override { _childCells.push_back(cell); }
    void RemoveChild(const Handle<IUICell>& cell) override;

protected:
    UIIndexPath _indexPath;
    Handle<IUICellContainer> _container;
    Handle<IUICell> _parentCell;
    UICellList _childCells;
};

/// One level of a chapter's level grid, or the cell that stands for the chapter's next lock chest.
class VenueLevelCell final : public VenueLevelCellContract {
public:
    static constexpr char ReuseIdentifier[] = "venue_level_selector";

    VenueLevelCell();
    VenueLevelCell(const ChapterLevelListData& level, bool isChest);

    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
    /// Refused: the cell always shows in a level container.
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override;
    /// A level container is told to redraw.
    void SetContainer(const Handle<IUICellContainer>& container) override;

    const ChapterLevelListData& VenueLevelData() const { return _venueLevelData; }
    const Constants::LevelVariantType& LevelVariantType() const { return _levelVariantType; }
    Constants::LevelAvailability LevelAvailability() const { return _levelAvailability; }
    /// Open to play: available, or completed and so played again.
    bool IsPlayable() const {
        return _levelAvailability == Constants::LevelAvailability::Available ||
               _levelAvailability == Constants::LevelAvailability::Completed;
    }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool isSelected) { _isSelected = isSelected; }
    bool IsChest() const { return _isChest; }
    void SetIsChest(bool isChest) { _isChest = isChest; }
    const Handle<ChapterLevelListDataProvider>& LevelDataProvider() const { return _levelDataProvider; }
    void SetLevelDataProvider(const Handle<ChapterLevelListDataProvider>& provider) { _levelDataProvider = provider; }
    const Handle<VenueLevelDataSource>& LevelDataSource() const { return _levelDataSource; }
    void SetLevelDataSource(const Handle<VenueLevelDataSource>& dataSource) { _levelDataSource = dataSource; }
    // The panels that follow a star change of this level; the list gives them as the cell is shown.
    const Handle<VenueLevelsGoalsPanel>& LevelGoalDetails() const { return _levelGoalDetails; }
    void SetLevelGoalDetails(const Handle<VenueLevelsGoalsPanel>& panel) { _levelGoalDetails = panel; }
    const Handle<VenueLevelsStarProgressPanel>& LevelStarProgressPanel() const { return _levelStarProgressPanel; }
    void SetLevelStarProgressPanel(const Handle<VenueLevelsStarProgressPanel>& panel) {
        _levelStarProgressPanel = panel;
    }
    const Handle<VenueLevelsRewardsPanel>& LevelRewardsPanel() const { return _levelRewardsPanel; }
    void SetLevelRewardsPanel(const Handle<VenueLevelsRewardsPanel>& panel) { _levelRewardsPanel = panel; }

    /// Takes the new entry and lets the container redraw from it.
    void SetUpdatedLevelData(const ChapterLevelListData& level);
    /// The variant the cell shows; remembered once the level has a record.
    Constants::LevelVariantType GetCurrentLevelVariantType();
    /// The config of that variant; none without a level or where the level lacks it.
    Ref<LevelVariant> GetCurrentLevelVariant();
    /// The level's number in the chapter, or 0 for an invalid entry.
    int LevelNumber() const;
    void Dispose() {}

private:
    ChapterLevelListData _venueLevelData;
    Constants::LevelVariantType _levelVariantType = Constants::LevelVariantType::Star1;
    Constants::LevelAvailability _levelAvailability = Constants::LevelAvailability::Invalid;
    bool _isSelected = false;
    bool _isChest = false;
    Handle<ChapterLevelListDataProvider> _levelDataProvider;
    Handle<VenueLevelDataSource> _levelDataSource;
    Handle<VenueLevelsGoalsPanel> _levelGoalDetails;
    Handle<VenueLevelsStarProgressPanel> _levelStarProgressPanel;
    Handle<VenueLevelsRewardsPanel> _levelRewardsPanel;
};

/// The cell of the endless mode beside the level grid. Nothing creates one yet.
class VenueLevelEndlessCell final : public VenueLevelCellContract {
public:
    static constexpr char ReuseIdentifier[] = "venue_level_endless";

    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override;
    void SetContainer(const Handle<IUICellContainer>& container) override;

    const std::optional<EndlessModeData>& Data() const { return _data; }
    void SetData(const EndlessModeData& data) { _data = data; }
    void SetDataSource(const Handle<VenueLevelDataSource>& dataSource) { _dataSource = dataSource; }
    const Handle<VenueLevelDataSource>& DataSource() const { return _dataSource; }

private:
    std::optional<EndlessModeData> _data;
    Handle<VenueLevelDataSource> _dataSource;
};

} // namespace Quill::FW2
