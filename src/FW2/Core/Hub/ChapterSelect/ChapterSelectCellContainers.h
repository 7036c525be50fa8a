#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <vector>

namespace Quill::Engine {
class Image;
class LocalizedText;
class RectTransform;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class ChapterSelectButtonProgressGroupToggler;
class TooltipSource;
class VenueHubSceneLoader;

/// The pooled button of one chapter in the strip: its name, rank emblem and numeral, its progress, its thumbnail,
/// and the hub loader that a tap on it runs for its season and chapter.
class ChapterSelectCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ChapterSelectCellContainer>& type);

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override { return ChapterSelectCell::ReuseIdentifier; }
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

    Handle<IUICell> Cell() const override { return _cell; }
    /// Takes a chapter cell, or none; throws `InvalidCastError` for any other cell. A cell is drawn at once.
    void SetCell(const Handle<IUICell>& cell) override;
    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override;
    void PrepareForReuse() override;

    void RefreshState();
    Task<> RefreshIcon();
    void SetSceneLoaderOptions(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    void OnClick(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);
    void ShowTooltip();

    bool IsUnlocked() const { return _unlocked; }
    const Handle<SceneObject>& ThumbnailInstance() const { return _thumbnailInstance; }

private:
    void DestroyThumbnails();
    Routine ResolveNextFrame(Ref<UIButtonClickEvent> click);

    Handle<ChapterSelectCell> _cell;
    Handle<RectTransform> _thumbnailParent;
    Handle<RectTransform> _layout;
    Handle<ChapterSelectButtonProgressGroupToggler> _progressToggleGroup;
    Handle<Image> _rankIcon;
    Handle<Text> _rankString;
    Handle<LocalizedText> _venueString;
    Handle<TooltipSource> _tooltip;
    Handle<VenueHubSceneLoader> _sceneLoader;
    int _currentKeys = 0;
    int _maximumKeys = 0;
    int _currentStars = 0;
    int _finishStars = 0;
    int _maximumStars = 0;
    int _currentQuests = 0;
    int _maximumQuests = 0;
    Event<Ref<UIButtonClickEvent>> _onClickAsLocked;
    Event<Ref<UIButtonClickEvent>> _onClickAsUnlocked;
    bool _unlocked = false;
    Handle<SceneObject> _icon;
    std::vector<Handle<SceneObject>> _iconsToDelete;
    Handle<SceneObject> _thumbnailInstance;
    // Counts the thumbnail loads, so that only the latest one shows.
    int _thumbnailRequest = 0;
};

/// The pooled picture of the divider that opens a season in the strip.
class ChapterSelectSeasonDividerCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ChapterSelectSeasonDividerCellContainer>& type);

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override { return ChapterSelectSeasonDividerCell::ReuseIdentifier; }
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

    Handle<IUICell> Cell() const override { return _cell; }
    /// Takes a divider cell, or none; throws `InvalidCastError` for any other cell.
    void SetCell(const Handle<IUICell>& cell) override;
    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override;
    void PrepareForReuse() override;

    void RefreshState() { static_cast<void>(RefreshIcon()); }
    Task<> RefreshIcon();

    const Handle<SceneObject>& ThumbnailInstance() const { return _thumbnailInstance; }

private:
    void DestroyThumbnails();

    Handle<ChapterSelectSeasonDividerCell> _cell;
    Handle<RectTransform> _thumbnailParent;
    Handle<SceneObject> _thumbnailInstance;
    Handle<SceneObject> _icon;
    std::vector<Handle<SceneObject>> _iconsToDelete;
    int _thumbnailRequest = 0;
};

/// The block that carries the whole strip as the children of one cell: its parent comes from one source and its
/// children, the rows, from the strip's data source.
class ChapterSelectGridCellContainer final : public UICellWrapperContainer<ChapterSelectGridCell> {
public:
    static void Describe(TypeBuilder<ChapterSelectGridCellContainer>& type);

    const Handle<RectTransform>& ContentRect() const { return _contentRect; }
    /// The parent source's cell; none, and nothing to write, without one.
    Handle<IUICell> ParentCell() const override;
    void SetParentCell(const Handle<IUICell>& parentCell) override;
    /// The child source's cells; none, and nothing to write, without one.
    UICellList ChildCells() const override;
    void SetChildCells(const UICellList& childCells) override;

    /// Lets the child source make its cells.
    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Handle<UICellDataSourceBase> _parentCellSource;
    Handle<UIEnumerableCellDataSourceBase> _childCellsSource;
    Handle<RectTransform> _contentRect;
};

} // namespace Quill::FW2
