#pragma once

#include "FW2/Core/Hub/ChapterSelect/ChapterSelectData.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"

#include <string>

namespace Quill::FW2 {

/// A row's cell in the chapter-select strip. It always shows in a container of its kind.
class ChapterSelectRowCell : public UICell {
public:
    explicit ChapterSelectRowCell(Ref<ChapterSelectBinding> data = nullptr) : _data(std::move(data)) {}

    const Ref<ChapterSelectBinding>& Data() const { return _data; }
    bool ReusesContainer() const override { return true; }
    /// Ignored.
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

private:
    Ref<ChapterSelectBinding> _data;
};

/// The cell of a chapter's row in the chapter-select strip.
class ChapterSelectCell final : public ChapterSelectRowCell {
public:
    static constexpr char ReuseIdentifier[] = "chapter_select_cell";

    explicit ChapterSelectCell(Ref<ChapterSelectBinding> data = nullptr) : ChapterSelectRowCell(std::move(data)) {}

    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
};

/// The cell of the divider that opens a season in the chapter-select strip.
class ChapterSelectSeasonDividerCell final : public ChapterSelectRowCell {
public:
    static constexpr char ReuseIdentifier[] = "season_divider_cell";

    explicit ChapterSelectSeasonDividerCell(Ref<ChapterSelectBinding> data = nullptr)
        : ChapterSelectRowCell(std::move(data)) {}

    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
};

/// The root cell of the strip, whose children are the rows. It has no measures of its own, and its container, parent
/// and children may be answered by hooks that its container installs.
class ChapterSelectGridCell final : public UICellBase {
public:
    template <class Result>
    using Getter = Function<Result()>;
    template <class Value>
    using Setter = Action<const Value&>;

    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;
    bool ReusesContainer() const override { return false; }
    std::string ContainerReuseIdentifier() const override { return {}; }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

    UIIndexPath IndexPath() const override;
    void SetIndexPath(const UIIndexPath& indexPath) override;
    Handle<IUICellContainer> Container() const override;
    void SetContainer(const Handle<IUICellContainer>& container) override { _container = container; }
    Handle<IUICell> ParentCell() const override;
    void SetParentCell(const Handle<IUICell>& parentCell) override;
    UICellList ChildCells() const override;
    /// Keeps a copy of the list.
    void SetChildCells(const UICellList& childCells) override;

    void SetGetIndexPathDelegate(Getter<UIIndexPath> hook) { _getIndexPathDelegate = std::move(hook); }
    void SetSetIndexPathDelegate(Setter<UIIndexPath> hook) { _setIndexPathDelegate = std::move(hook); }
    void SetGetContainerDelegate(Getter<Handle<IUICellContainer>> hook) { _getContainerDelegate = std::move(hook); }
    void SetGetParentCellDelegate(Getter<Handle<IUICell>> hook) { _getParentCellDelegate = std::move(hook); }
    void SetSetParentCellDelegate(Setter<Handle<IUICell>> hook) { _setParentCellDelegate = std::move(hook); }
    void SetGetChildCellsDelegate(Getter<UICellList> hook) { _getChildCellsDelegate = std::move(hook); }
    void SetSetChildCellsDelegate(Setter<UICellList> hook) { _setChildCellsDelegate = std::move(hook); }

private:
    UIIndexPath _indexPath;
    Handle<IUICellContainer> _container;
    Handle<IUICell> _parentCell;
    UICellList _childCells;
    Getter<UIIndexPath> _getIndexPathDelegate;
    Setter<UIIndexPath> _setIndexPathDelegate;
    Getter<Handle<IUICellContainer>> _getContainerDelegate;
    Getter<Handle<IUICell>> _getParentCellDelegate;
    Setter<Handle<IUICell>> _setParentCellDelegate;
    Getter<UICellList> _getChildCellsDelegate;
    Setter<UICellList> _setChildCellsDelegate;
};

} // namespace Quill::FW2
