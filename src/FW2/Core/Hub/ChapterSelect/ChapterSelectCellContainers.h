#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"
#include "FW2/Core/Widgets/Cells/IntegratedDataSourceCellContainer.h"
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

/// Base of the strip's pooled containers: it holds a row's cell of one kind, and shows the row's thumbnail.
class ChapterSelectRowContainer : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ChapterSelectRowContainer>& type);

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

    Handle<IUICell> Cell() const override { return _cell; }
    /// Takes a cell of its kind, or none, and draws a cell at once. Throws `InvalidCastError` for another cell.
    void SetCell(const Handle<IUICell>& cell) override;
    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override;
    void PrepareForReuse() override;

    virtual void RefreshState() = 0;
    const Handle<SceneObject>& ThumbnailInstance() const { return _thumbnailInstance; }

protected:
    /// Null for a cell of another kind.
    virtual Handle<ChapterSelectRowCell> OfKind(const Handle<IUICell>& cell) const = 0;
    Ref<ChapterSelectBinding> Binding() const { return _cell ? _cell->Data() : nullptr; }
    /// Replaces the thumbnail by the row's; false when the container went on to another load or row meanwhile.
    Task<bool> ShowThumbnail();
    void DestroyThumbnails();

    Handle<ChapterSelectRowCell> _cell;
    Handle<RectTransform> _thumbnailParent;
    Handle<SceneObject> _icon;
    std::vector<Handle<SceneObject>> _iconsToDelete;
    Handle<SceneObject> _thumbnailInstance;

private:
    // Counts the thumbnail loads, so that only the latest one shows.
    int _thumbnailRequest = 0;
};

/// The pooled button of one chapter in the strip: its name, rank emblem and numeral, its progress, its thumbnail,
/// and the hub loader that a tap on it runs for its season and chapter.
class ChapterSelectCellContainer final : public ChapterSelectRowContainer {
public:
    static void Describe(TypeBuilder<ChapterSelectCellContainer>& type);

    std::string ReuseIdentifier() const override { return ChapterSelectCell::ReuseIdentifier; }

    void RefreshState() override;
    Task<> RefreshIcon();
    void SetSceneLoaderOptions(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    void OnClick(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);
    void ShowTooltip();

    bool IsUnlocked() const { return _unlocked; }

protected:
    Handle<ChapterSelectRowCell> OfKind(const Handle<IUICell>& cell) const override;

private:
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
};

/// The pooled picture of the divider that opens a season in the strip.
class ChapterSelectSeasonDividerCellContainer final : public ChapterSelectRowContainer {
public:
    std::string ReuseIdentifier() const override { return ChapterSelectSeasonDividerCell::ReuseIdentifier; }

    void RefreshState() override { static_cast<void>(RefreshIcon()); }
    Task<> RefreshIcon();

protected:
    Handle<ChapterSelectRowCell> OfKind(const Handle<IUICell>& cell) const override;
};

/// The block that carries the whole strip as the children of one cell: its parent comes from one source and its
/// children, the rows, from the strip's data source.
class ChapterSelectGridCellContainer final : public IntegratedDataSourceCellContainerOf<ChapterSelectGridCell> {
public:
    static void Describe(TypeBuilder<ChapterSelectGridCellContainer>& type);

    const Handle<RectTransform>& ContentRect() const { return _contentRect; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Handle<RectTransform> _contentRect;
};

} // namespace Quill::FW2
