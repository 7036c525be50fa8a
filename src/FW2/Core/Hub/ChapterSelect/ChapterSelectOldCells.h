/*
 * Declares an earlier cell, button and data source for chapters, which work apart from the
 * bindings. The cell simply stores what it is given, from its index path to its row. The button
 * maps each chapter state to one Look and applies it as a whole, while its texts and icon sprite
 * are set separately. Cell and button carry the same reuse identifier text, and both refuse to
 * have it changed.
 */
#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectData.h"
#include "FW2/Core/Hub/LevelList/VenueLevelContainerBase.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
// Declared only, since handles to them are all this header needs; the source file includes the
// full types.
class Image;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The earlier chapter cell, from before the strip had bindings: a season number and a row.
class ChapterSelectCellOld final : public UICellBase {
public:
    // Has the same text as DefaultReuseIdentifier of the button below. The two are separate
    // constants, so a change to one has to be made to the other to keep them equal.
    static constexpr char ReuseIdentifier[] = "chapter_select";

    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;
    UIIndexPath IndexPath() const override { return _indexPath; }
    void SetIndexPath(const UIIndexPath& indexPath) override { _indexPath = indexPath; }
    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return _containerReuseIdentifier; }
    /// Refused, with an error.
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override;
    Handle<IUICellContainer> Container() const override { return _container; }
    void SetContainer(const Handle<IUICellContainer>& container) override { _container = container; }
    Handle<IUICell> ParentCell() const override { return _parentCell; }
    void SetParentCell(const Handle<IUICell>& parentCell) override { _parentCell = parentCell; }
    // Returns a copy, so changes to the result do not reach the cell; use AddChild, RemoveChild or
    // SetChildCells.
    UICellList ChildCells() const override { return _childCells; }
    void SetChildCells(const UICellList& childCells) override { _childCells = childCells; }
    // Appends without looking for duplicates and without setting the child's parent.
    void AddChild(const Handle<IUICell>& cell) override { _childCells.push_back(cell); }
    void RemoveChild(const Handle<IUICell>& cell) override;

    int Season() const { return _season; }
    void SetSeason(int season) { _season = season; }
    const std::optional<ChapterSelectData>& Data() const { return _data; }
    void SetData(const ChapterSelectData& data) { _data = data; }

private:
    UIIndexPath _indexPath;
    // Keeps this first value, because SetContainerReuseIdentifier refuses every change.
    std::string _containerReuseIdentifier = ReuseIdentifier;
    Handle<IUICellContainer> _container;
    Handle<IUICell> _parentCell;
    UICellList _childCells;
    int _season = 0;
    // Empty until SetData is called, so readers of Data must test it first.
    std::optional<ChapterSelectData> _data;
};

/// The earlier chapter button, which content drives through its state operations: locked, open, current or
/// complete, with its progress texts and a bubble that a tap on a locked chapter shows for a while.
class ChapterSelectCellContainerOld final : public VenueLevelContainerBase {
public:
    static constexpr char DefaultReuseIdentifier[] = "chapter_select";

    static void Describe(TypeBuilder<ChapterSelectCellContainerOld>& type);

    std::string ReuseIdentifier() const override { return DefaultReuseIdentifier; }
    /// Refused, with an error.
    void SetReuseIdentifier(const std::string& reuseIdentifier) override;
    // Nothing is reset on reuse: the last look, texts and sprite stay until a state operation or a
    // setter replaces them.
    void PrepareForReuse() override {}

    Handle<IUICell> Cell() const override { return _cell; }
    /// Takes a chapter cell; anything else, none included, is ignored.
    void SetCell(const Handle<IUICell>& cell) override;

    // These four are alternatives: each replaces the whole look set by the one before, so the last
    // call decides what shows and how taps are handled.
    void UnlockChapter();
    void LockChapter();
    void SetAsCurrentChapter();
    void CompleteChapter();
    // The three progress setters write text only. Whether the text can be seen depends on the
    // state, so they may be called while their display is hidden.
    void SetStarProgress(int progress);
    void SetQuestProgress(int progress);
    void SetKeyProgress(int progress);
    void SetVenueName(const std::string& name);
    void SetVenueIconSprite(const Ref<Engine::Sprite>& sprite);
    void SetChapterSelectCell(const Handle<ChapterSelectCell>& cell);
    void OnClick();

protected:
    void OnAwake() override;

private:
    // Filled by position in the four state operations. The seven bools follow one another, so
    // swapping two of them here still compiles but silently changes which parts each state shows.
    struct Look {
        // Governs how OnClick reacts, while lockIcon governs only what is seen; LockChapter sets
        // both.
        bool locked;
        bool lockIcon;
        bool stars;
        bool quests;
        bool keys;
        bool completed;
        bool newIndicator;
        float grayPhase;
        // Only logged. It points to a string literal, so nothing has to free it.
        const char* word;
    };

    void Show(const Look& look);
    Routine HideUnlockBubble();

    // Registered by Describe under these names without the underscore. The name, the icon and the
    // progress texts are tested before use, so a button may go without them.
    Handle<Text> _venueName;
    Handle<Image> _venueIcon;
    Handle<Text> _venueRank;
    Handle<SceneObject> _questProgress;
    Handle<Text> _questProgressText;
    Handle<SceneObject> _starProgress;
    Handle<Text> _starProgressText;
    Handle<SceneObject> _keyProgress;
    Handle<Text> _keyProgressText;
    Handle<Image> _lockIcon;
    Handle<SceneObject> _unlockBubble;
    Handle<Text> _newIndicator;
    Handle<Text> _completedText;
    // Empty until a first chapter cell is taken; after that it can only be replaced by another.
    Handle<ChapterSelectCell> _cell;
    std::string _reuseIdentifier = DefaultReuseIdentifier;
    // Seconds that the bubble stays up after a tap on a locked chapter. Describe does not register
    // it, so this default applies.
    float _unlockBubbleSeconds = 2.5f;
};

/// The earlier data source of the strip, which never made cells.
class ChapterSelectCellDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<ChapterSelectCellDataSource>& type);

    /// The first time only: empties the cells.
    void Initialize() override;
    // Builds a new list on each call, so a list fetched earlier does not follow later changes.
    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override;

protected:
    void OnDestroy() override;

private:
    std::optional<ChapterSelectData> _data;
    std::vector<Ref<IUICell>> _cells;
    // Set by the first Initialize and not cleared again, which is what limits the emptying to one
    // time.
    bool _isInitialized = false;
};

} // namespace Quill::FW2
