#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummary.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A row of the migration summary, holding what it shows.
template <class TData>
class SummaryViewCell : public UICell {
public:
    SummaryViewCell() = default;
    explicit SummaryViewCell(TData data) : _data(std::move(data)) {}

    const TData& Data() const { return _data; }
    bool ReusesContainer() const override { return true; }

private:
    TData _data;
};

/// One converted legacy resource: the legacy amount and the gems it brings.
class ResourceConversionViewCell final : public UICell {
public:
    ResourceConversionViewCell(int resourceQuantity, int gemQuantity)
        : _resourceQuantity(resourceQuantity), _gemQuantity(gemQuantity) {}

    int ResourceQuantity() const { return _resourceQuantity; }
    int GemQuantity() const { return _gemQuantity; }
    bool ReusesContainer() const override { return true; }

private:
    int _resourceQuantity;
    int _gemQuantity;
};

class LevelInfoViewCell final : public SummaryViewCell<Ref<LegacyVenueInfo>> {
    using SummaryViewCell::SummaryViewCell;
};
class VenueInfoViewCell final : public SummaryViewCell<Ref<LegacyVenueInfo>> {
    using SummaryViewCell::SummaryViewCell;
};
class PatronInfoViewCell final : public SummaryViewCell<Ref<IPatronDefinitionBridge>> {
    using SummaryViewCell::SummaryViewCell;
};
class CharacterSkinViewCell final : public SummaryViewCell<Ref<ISkinConfig>> {
public:
    using SummaryViewCell::SummaryViewCell;
    const Ref<ISkinConfig>& Config() const { return Data(); }
};
class AvatarInfoViewCell final : public SummaryViewCell<Ref<IPlayerAvatarDefinition>> {
    using SummaryViewCell::SummaryViewCell;
};

/// The cells of one list of the summary, made anew from each summary it is given. Its cells sit under the
/// integrated container when content names one.
class SummaryCellDataSourceBase : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<SummaryCellDataSourceBase>& type);

    void Initialize() override;
    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override;
    /// Empties the list.
    void Clear() { Replace({}); }

protected:
    /// Stores the cells, with the reuse identifier and the parent cell, and initialises them.
    void Replace(std::vector<Ref<UICell>> cells);
    virtual std::string ReuseIdentifierFor(const UICell& /*cell*/) const { return _containerReuseIdentifier; }

    std::string _containerReuseIdentifier;
    Handle<UICellIntegratedContainerBase> _cellIntegratedContainer;
    std::vector<Ref<UICell>> _cells;
};

/// A row for each legacy amount above 0, each kind with its own template.
class ResourceConversionDataSource final : public SummaryCellDataSourceBase {
public:
    /// What every row's reuse identifier begins with.
    static constexpr const char* PREFIX = "cell_info";

    void OnSummarized(const Ref<LegacyResourcesSummary>& resources);

protected:
    std::string ReuseIdentifierFor(const UICell& cell) const override;
};

/// The venues whose level progress is carried over.
class LevelInfoCellDataSource final : public SummaryCellDataSourceBase {
public:
    void OnSummarized(const std::vector<Ref<LegacyVenueInfo>>& venues);
};

/// The patrons that have a counterpart, those that only bring skins included.
class PatronInfoCellDataSource final : public SummaryCellDataSourceBase {
public:
    void OnSummarized(const std::vector<Ref<LegacyPatronInfo>>& patrons);
};

/// Patron or worker skins.
class CharacterSkinCellDataSource final : public SummaryCellDataSourceBase {
public:
    void OnSummarized(const std::vector<Ref<ISkinConfig>>& skins);
};

/// The avatars that are carried over.
class AvatarInfoCellDataSource final : public SummaryCellDataSourceBase {
public:
    void OnSummarized(const std::vector<Ref<LegacyAvatarInfo>>& avatars);
};

/// One progress row per legacy venue that was played.
class VenueInfoCellDataSource final : public SummaryCellDataSourceBase {
public:
    void OnSummarized(const std::vector<Ref<LegacyVenueInfo>>& venues);
};

/// A summary row's container: it takes its own size for its cell, and shows a picture loaded under a root. A load
/// that a newer one has overtaken is let go, so that a reused row never shows the picture of the row it was before.
class SummaryCellContainer : public UICellContainer {
public:
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    void OnShow() final;

protected:
    /// True when the cell is of this container's kind and was shown; false leaves the container as it was.
    virtual bool Show(const Handle<IUICell>& cell) = 0;
    /// Replaces the picture with that asset once it has come; an unset reference takes the picture away.
    void LoadPicture(const AssetReference& reference);
    static void SetLabel(const Handle<Text>& label, const std::string& text);
    /// Where the picture goes; the container itself when content names no root.
    virtual Handle<SceneObject> PictureRoot() const = 0;

    void OnDestroy() override;

private:
    Task<> LoadPictureAsync(AssetReference reference, int load);
    void OnPictureLoaded(Handle<SceneObject> picture, int load);

    Handle<SceneObject> _picture;
    int _loads = 0;
};

class ResourceConversionCellContainer final : public SummaryCellContainer {
public:
    static void Describe(TypeBuilder<ResourceConversionCellContainer>& type);

protected:
    bool Show(const Handle<IUICell>& cell) override;
    Handle<SceneObject> PictureRoot() const override { return nullptr; }

private:
    Handle<Text> _resourceQuantity;
    Handle<Text> _gemQuantity;
};

class LevelInfoViewCellContainer final : public SummaryCellContainer {
public:
    static void Describe(TypeBuilder<LevelInfoViewCellContainer>& type);

    /// The new chapter's levels that the legacy venue's completed ones stand for.
    static int NewLevel(const LegacyVenueInfo& venue);

protected:
    bool Show(const Handle<IUICell>& cell) override;
    Handle<SceneObject> PictureRoot() const override { return _venueIconRoot; }

private:
    Handle<SceneObject> _venueIconRoot;
    Handle<Text> _venueName;
    Handle<Text> _legacyVenueLevel;
    Handle<Text> _newVenueLevel;
    /// What the row says of a venue that this game has no place for.
    LocalizedString _unknownVenueName;
    Ref<LegacyVenueInfo> _current;
};

class PatronInfoViewCellContainer final : public SummaryCellContainer {
public:
    static void Describe(TypeBuilder<PatronInfoViewCellContainer>& type);

protected:
    bool Show(const Handle<IUICell>& cell) override;
    Handle<SceneObject> PictureRoot() const override { return _portraitRoot; }

private:
    Handle<SceneObject> _portraitRoot;
    Handle<Text> _patronName;
    Ref<IPatronDefinitionBridge> _currentDefinition;
};

class CharacterSkinViewCellContainer final : public SummaryCellContainer {
public:
    static void Describe(TypeBuilder<CharacterSkinViewCellContainer>& type);

protected:
    bool Show(const Handle<IUICell>& cell) override;
    Handle<SceneObject> PictureRoot() const override { return _portraitRoot; }

private:
    Handle<SceneObject> _portraitRoot;
    Ref<ISkinConfig> _currentConfig;
};

class AvatarInfoViewCellContainer final : public SummaryCellContainer {
public:
    static void Describe(TypeBuilder<AvatarInfoViewCellContainer>& type);

protected:
    bool Show(const Handle<IUICell>& cell) override;
    Handle<SceneObject> PictureRoot() const override { return _avatarRoot; }

private:
    Handle<SceneObject> _avatarRoot;
    Ref<IPlayerAvatarDefinition> _currentDefinition;
};

class VenueInfoViewCellContainer final : public SummaryCellContainer {
public:
    static void Describe(TypeBuilder<VenueInfoViewCellContainer>& type);

protected:
    bool Show(const Handle<IUICell>& cell) override;
    Handle<SceneObject> PictureRoot() const override { return nullptr; }

private:
    Handle<Text> _venueName;
    Handle<Text> _venueProgress;
    Handle<Text> _venueShopItem;
    Handle<Text> _venueFurnishings;
    Handle<Text> _venueQuests;
    /// What the row says of a venue that this game has no place for.
    LocalizedString _unknownVenueName;
    Ref<LegacyVenueInfo> _current;
};

} // namespace Quill::FW2
