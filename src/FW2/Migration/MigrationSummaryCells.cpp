/*
 * Fills the lists that show a migration summary and draws their rows. A data source's OnSummarized
 * turns its part of the summary into cells and hands them to Replace, which swaps the whole list,
 * links it to the parent cell and initializes it. When a cell is shown, OnShow passes it to the
 * container's Show, which checks the cell's type, activates the object and fills the labels; rows
 * that remember their content skip the work when it is unchanged. Rows with a picture load it
 * asynchronously, and a counter in the shared base keeps only the latest request's result.
 */
#include "FW2/Migration/MigrationSummaryCells.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Migration/LegacyLevelTransfer.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

// Each line names a type and its base, so a new list or row type needs its own line here as well
// as its class.
QUILL_REGISTER(SummaryCellDataSourceBase, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(ResourceConversionDataSource, SummaryCellDataSourceBase);
QUILL_REGISTER(LevelInfoCellDataSource, SummaryCellDataSourceBase);
QUILL_REGISTER(PatronInfoCellDataSource, SummaryCellDataSourceBase);
QUILL_REGISTER(CharacterSkinCellDataSource, SummaryCellDataSourceBase);
QUILL_REGISTER(AvatarInfoCellDataSource, SummaryCellDataSourceBase);
QUILL_REGISTER(VenueInfoCellDataSource, SummaryCellDataSourceBase);
QUILL_REGISTER(SummaryCellContainer, UICellContainer);
QUILL_REGISTER(ResourceConversionCellContainer, SummaryCellContainer);
QUILL_REGISTER(LevelInfoViewCellContainer, SummaryCellContainer);
QUILL_REGISTER(PatronInfoViewCellContainer, SummaryCellContainer);
QUILL_REGISTER(CharacterSkinViewCellContainer, SummaryCellContainer);
QUILL_REGISTER(AvatarInfoViewCellContainer, SummaryCellContainer);
QUILL_REGISTER(VenueInfoViewCellContainer, SummaryCellContainer);

namespace {

/// The default skin's asset of that type, when the content is skinnable and has one.
template <class TAssetType>
AssetReference DefaultSkinAsset(const Ref<Object>& config, TAssetType type) {
    // Stays unset when the config is null, is not skinnable or has no default skin. LoadPicture
    // takes an unset reference as a request to show no picture, so callers need no check of their
    // own.
    AssetReference reference;
    const Ref<ISkinnableConfig> skinnable = config.As<ISkinnableConfig>();
    const Ref<ISkinConfig> skin = skinnable ? skinnable->GetDefaultSkin() : nullptr;
    if (skin) {
        skin->TryGetAssetForType(type, reference);
    }
    return reference;
}

/// What a row shows for a figure that a venue with no place in this game does not have.
constexpr const char* NoFigure = "\u2013";

template <class TCell>
Handle<TCell> CellOf(const Handle<IUICell>& cell) {
    // Gives a null handle both for a null cell and for a cell of another type, so each Show has a
    // single condition to test before it touches the row.
    return cell ? cell.As<TCell>() : Handle<TCell>();
}

} // namespace

// The lists.

void SummaryCellDataSourceBase::Describe(TypeBuilder<SummaryCellDataSourceBase>& type) {
    // The strings are the registered field names and are independent of the member names: renaming
    // a member leaves them as they are, while changing a string changes the name the field is
    // known by.
    type.Field<&SummaryCellDataSourceBase::_containerReuseIdentifier>("containerReuseIdentifier")
        .Field<&SummaryCellDataSourceBase::_cellIntegratedContainer>("cellIntegratedContainer");
}

void SummaryCellDataSourceBase::Initialize() {
    // Runs over a copy of the list, because a cell's Initialize could lead to _cells being
    // replaced, which would invalidate the iteration. The copied references also keep the cells
    // alive until the loop ends.
    for (const Ref<UICell>& cell : std::vector<Ref<UICell>>(_cells)) {
        cell->Initialize();
    }
}

void SummaryCellDataSourceBase::SetCells(const UICellList& cells) {
    // The new list is complete before _cells is overwritten. Unlike Replace, this sets no reuse
    // identifier or parent and does not initialize the cells.
    std::vector<Ref<UICell>> typed;
    for (const Handle<IUICell>& cell : cells) {
        typed.push_back(cell.Cast<UICell>());
    }
    _cells = std::move(typed);
}

void SummaryCellDataSourceBase::Replace(std::vector<Ref<UICell>> cells) {
    for (const Ref<UICell>& cell : cells) {
        // The identifier and the parent are set on every cell before the list is published, so
        // nothing that reads the new list meets a half-prepared cell.
        cell->SetContainerReuseIdentifier(ReuseIdentifierFor(*cell));
        if (_cellIntegratedContainer) {
            cell->SetParentCell(_cellIntegratedContainer);
        }
    }
    _cells = std::move(cells);
    if (_cellIntegratedContainer) {
        // Comes after _cells has been assigned, since the parent has to receive the new children,
        // not the ones just replaced. An empty list is passed on too, which clears the parent's
        // rows.
        _cellIntegratedContainer->SetChildCells(Cells());
    }
    Initialize();
}

void ResourceConversionDataSource::OnSummarized(const Ref<LegacyResourcesSummary>& resources) {
    // Runs parallel to rows below: position decides which identifier belongs to which resource, so
    // both arrays have to keep the same order and length.
    static const char* const identifiers[] = {
        "cell_info_gem",   "cell_info_coin",      "cell_info_medal",          "cell_info_ticket",
        "cell_info_token", "cell_info_skin_item", "cell_info_skin_furnishing"};
    std::vector<Ref<UICell>> cells;
    if (resources) {
        const std::pair<int, int> rows[] = {
            {resources->LegacyGems(), resources->GemsFromLegacyGems()},
            {resources->LegacyCoins(), resources->GemsFromLegacyCoins()},
            {resources->LegacyPrestigeMedals(), resources->GemsFromLegacyPrestigeMedals()},
            {resources->LegacyEventTickets(), resources->GemsFromLegacyEventTickets()},
            {resources->LegacyPatronTokens(), resources->GemsFromLegacyPatronTokens()},
            {resources->LegacyShopItemSkinsOwned(), resources->GemsFromLegacyShopItemSkins()},
            {resources->LegacyFurnishingSkinsOwned(), resources->GemsFromLegacyFurnishingSkins()},
        };
        for (std::size_t row = 0; row < std::size(rows); ++row) {
            // Tests the quantity held, not the gems. With 500 coins and nothing else, only row 1
            // passes and the list has a single cell, "cell_info_coin"; it would appear even if the
            // coins gave 0 gems. Null resources leave the list empty, which removes earlier rows.
            if (rows[row].first > 0) {
                const Ref<ResourceConversionViewCell> cell =
                    New<ResourceConversionViewCell>(rows[row].first, rows[row].second);
                // Has to be set before Replace, which asks ReuseIdentifierFor for the identifier.
                cell->SetContainerReuseIdentifier(identifiers[row]);
                cells.push_back(cell);
            }
        }
    }
    Replace(std::move(cells));
}

std::string ResourceConversionDataSource::ReuseIdentifierFor(const UICell& cell) const {
    // Hands back what OnSummarized stored on the cell, so Replace writes the same value again and
    // each resource keeps its own row layout instead of sharing one.
    return cell.ContainerReuseIdentifier();
}

void LevelInfoCellDataSource::OnSummarized(const std::vector<Ref<LegacyVenueInfo>>& venues) {
    std::vector<Ref<UICell>> cells;
    for (const Ref<LegacyVenueInfo>& venue : venues) {
        // A venue with no progress gets no row. Season and chapter are not tested, so a started
        // venue without a place in this game is still listed, and its row shows dashes.
        if (venue && venue->TotalProgress() > 0.0f) {
            cells.push_back(New<LevelInfoViewCell>(venue));
        }
    }
    Replace(std::move(cells));
}

void PatronInfoCellDataSource::OnSummarized(const std::vector<Ref<LegacyPatronInfo>>& patrons) {
    std::vector<Ref<UICell>> cells;
    for (const Ref<LegacyPatronInfo>& patron : patrons) {
        // Only the definition counts here, not Migrate(): a patron that was not unlocked but has a
        // counterpart is listed as well.
        if (patron && patron->PatronDefinition()) {
            cells.push_back(New<PatronInfoViewCell>(patron->PatronDefinition()));
        }
    }
    Replace(std::move(cells));
}

void CharacterSkinCellDataSource::OnSummarized(const std::vector<Ref<ISkinConfig>>& skins) {
    std::vector<Ref<UICell>> cells;
    for (const Ref<ISkinConfig>& skin : skins) {
        // Skins are not filtered: a null entry still makes a row, and the container then shows it
        // without a portrait.
        cells.push_back(New<CharacterSkinViewCell>(skin));
    }
    Replace(std::move(cells));
}

void AvatarInfoCellDataSource::OnSummarized(const std::vector<Ref<LegacyAvatarInfo>>& avatars) {
    std::vector<Ref<UICell>> cells;
    for (const Ref<LegacyAvatarInfo>& avatar : avatars) {
        // Migrate() is true only when the definition is set, so the cell made here always receives
        // one.
        if (avatar && avatar->Migrate()) {
            cells.push_back(New<AvatarInfoViewCell>(avatar->AvatarDefinition()));
        }
    }
    Replace(std::move(cells));
}

void VenueInfoCellDataSource::OnSummarized(const std::vector<Ref<LegacyVenueInfo>>& venues) {
    std::vector<Ref<UICell>> cells;
    for (const Ref<LegacyVenueInfo>& venue : venues) {
        // The same condition as in the level list, so given the same venues both lists hold the
        // same ones in the same order.
        if (venue && venue->TotalProgress() > 0.0f) {
            cells.push_back(New<VenueInfoViewCell>(venue));
        }
    }
    Replace(std::move(cells));
}

// The rows.

Vec2 SummaryCellContainer::GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const {
    if (const Handle<UICell> uiCell = CellOf<UICell>(cell)) {
        // The delegate is stored in the cell and may be called after this container is gone. It
        // therefore captures a handle it can test, not the bare pointer, and answers with a zero
        // size once the container no longer exists. The const_cast is needed because this method
        // is const and the handle is not.
        const Handle<SummaryCellContainer> self(const_cast<SummaryCellContainer*>(this));
        uiCell->SetGetPreferredSizeDelegate([self](const UICell&) { return self ? self->Size() : Vec2(0.0f); });
    }
    return UICellContainer::GetTargetSize(cell, style);
}

void SummaryCellContainer::OnShow() {
    if (!_cell) {
        return;
    }
    // The result is ignored: a cell of the wrong type makes Show return false before it changes
    // anything, so the row keeps its former state.
    Show(_cell);
}

void SummaryCellContainer::SetLabel(const Handle<Text>& label, const std::string& text) {
    // A label that is not assigned is skipped, so a row layout may leave out labels it does not
    // need.
    if (label) {
        label->SetText(text);
    }
}

void SummaryCellContainer::LoadPicture(const AssetReference& reference) {
    // Every request takes a new number, including one for no picture, so that any load still under
    // way becomes outdated. If load 1 is pending when load 2 starts, the result of load 1 is
    // discarded whichever finishes first.
    const int load = ++_loads;
    if (!reference.IsSet()) {
        OnPictureLoaded(nullptr, load);
        return;
    }
    LoadPictureAsync(reference, load);
}

// The reference is taken by value because callers pass temporaries, which may be gone once the
// coroutine is suspended; its frame keeps this copy.
Task<> SummaryCellContainer::LoadPictureAsync(AssetReference reference, int load) {
    const Handle<SceneObject> root = PictureRoot();
    // The picture is created under the row's own picture root, or under the container's object
    // when there is none.
    const AssetOperationOf<SceneObject> loading = reference.InstantiateAsync({.parent = root ? root : GetObject()});
    // Registered before the wait, so the release is already arranged by the time the instance
    // arrives.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> picture = co_await loading;
    // The container may have been destroyed during the wait. Its members must not be used before
    // this check, and the new picture, which nobody else would keep, is destroyed here.
    if (!IsAlive()) {
        if (picture) {
            Destroy(picture);
        }
        co_return;
    }
    OnPictureLoaded(picture, load);
}

void SummaryCellContainer::OnPictureLoaded(Handle<SceneObject> picture, int load) {
    if (load != _loads) {
        // A newer row took this container meanwhile: the picture belongs to the row it was.
        if (picture) {
            Destroy(picture);
        }
        return;
    }
    // The old picture stays visible until its replacement has arrived and is removed only now.
    // With a null picture, from an unset reference, this simply clears the row.
    if (_picture) {
        Destroy(_picture);
    }
    _picture = picture;
}

void SummaryCellContainer::OnDestroy() {
    UICellContainer::OnDestroy();
    // Covers only a picture that has already arrived; one still loading is handled by the IsAlive
    // check in LoadPictureAsync.
    if (_picture) {
        Destroy(_picture);
    }
}

void ResourceConversionCellContainer::Describe(TypeBuilder<ResourceConversionCellContainer>& type) {
    type.Field<&ResourceConversionCellContainer::_resourceQuantity>("resourceQuantity")
        .Field<&ResourceConversionCellContainer::_gemQuantity>("gemQuantity");
}

bool ResourceConversionCellContainer::Show(const Handle<IUICell>& cell) {
    const Handle<ResourceConversionViewCell> row = CellOf<ResourceConversionViewCell>(cell);
    if (!row) {
        return false;
    }
    // Reached only with a cell of the right type. This row has no picture and remembers no
    // content, so both labels are written each time.
    GetObject()->SetActive(true);
    SetLabel(_resourceQuantity, std::to_string(row->ResourceQuantity()));
    SetLabel(_gemQuantity, std::to_string(row->GemQuantity()));
    return true;
}

void LevelInfoViewCellContainer::Describe(TypeBuilder<LevelInfoViewCellContainer>& type) {
    type.Field<&LevelInfoViewCellContainer::_venueIconRoot>("venueIconRoot")
        .Field<&LevelInfoViewCellContainer::_venueName>("venueName")
        .Field<&LevelInfoViewCellContainer::_legacyVenueLevel>("legacyVenueLevel")
        .Field<&LevelInfoViewCellContainer::_newVenueLevel>("newVenueLevel")
        .Field<&LevelInfoViewCellContainer::_unknownVenueName>("unknownVenueName");
}

int LevelInfoViewCellContainer::NewLevel(const LegacyVenueInfo& venue) {
    // Each link of the chain may be missing: no chapter definition, no config or no level catalog
    // all end in a new level count of 0, which is passed on to the transfer rule. Sharing that
    // rule through LegacyLevelTransfer keeps the number shown in step with its other users.
    const Ref<ChapterConfig> chapter = venue.ChapterDefinition() ? venue.ChapterDefinition()->Config() : nullptr;
    const Ref<ChapterLevelCatalog> levels = chapter ? chapter->Levels() : nullptr;
    const int newLevelCount = levels ? static_cast<int>(levels->Levels().size()) : 0;
    return LegacyLevelTransfer::TransferredLevelCount(venue.HighestLevelCompleted(), newLevelCount,
                                                      venue.TotalLevels());
}

bool LevelInfoViewCellContainer::Show(const Handle<IUICell>& cell) {
    const Handle<LevelInfoViewCell> row = CellOf<LevelInfoViewCell>(cell);
    if (!row) {
        return false;
    }
    // Comes before the early return below, so a reused row that was deactivated becomes visible
    // again even when its content has not changed.
    GetObject()->SetActive(true);
    // The venue itself decides, not its season and chapter: two summaries of one venue differ in their figures.
    if (_current == row->Data()) {
        return true;
    }
    _current = row->Data();
    // The venue is dereferenced without a check, so a cell must carry one; LevelInfoCellDataSource
    // skips null venues when it makes the cells.
    const LegacyVenueInfo& venue = *_current;
    if (!venue.SeasonDefinition() || !venue.ChapterDefinition()) {
        // Nothing of the venue the reused row showed before may stay.
        LoadPicture(AssetReference());
        SetLabel(_venueName, _unknownVenueName.GetLocalizedString());
        SetLabel(_legacyVenueLevel, NoFigure);
        SetLabel(_newVenueLevel, NoFigure);
        return true;
    }
    const Ref<ChapterConfig> chapter = venue.ChapterDefinition()->Config();
    LoadPicture(DefaultSkinAsset(chapter, Constants::ChapterAssetType::VenueIcon));
    // A chapter without a config gives an empty name and, through DefaultSkinAsset, no picture, so
    // nothing of the previous venue remains. The level figures are still shown.
    SetLabel(_venueName, chapter ? chapter->FullName().GetLocalizedString() : std::string());
    SetLabel(_legacyVenueLevel, Format("{0}", venue.HighestLevelCompleted()));
    SetLabel(_newVenueLevel, Format("{0}", NewLevel(venue)));
    return true;
}

void PatronInfoViewCellContainer::Describe(TypeBuilder<PatronInfoViewCellContainer>& type) {
    type.Field<&PatronInfoViewCellContainer::_portraitRoot>("portraitRoot")
        .Field<&PatronInfoViewCellContainer::_patronName>("patronName");
}

bool PatronInfoViewCellContainer::Show(const Handle<IUICell>& cell) {
    const Handle<PatronInfoViewCell> row = CellOf<PatronInfoViewCell>(cell);
    if (!row) {
        return false;
    }
    GetObject()->SetActive(true);
    // Compares keys, not objects, so two definition objects with the same key count as the same
    // patron and the portrait is not loaded again. If either side is null the row is filled anew.
    if (_currentDefinition && row->Data() && _currentDefinition->Key() == row->Data()->Key()) {
        return true;
    }
    _currentDefinition = row->Data();
    const Ref<PatronConfig> config = _currentDefinition ? _currentDefinition->Config() : nullptr;
    // A null config is passed on deliberately: it yields an unset reference, which removes the
    // former portrait, and the name below becomes empty.
    LoadPicture(DefaultSkinAsset(config, Constants::PatronAssetType::Portrait));
    SetLabel(_patronName, config ? config->ShortName().GetLocalizedString() : std::string());
    return true;
}

void CharacterSkinViewCellContainer::Describe(TypeBuilder<CharacterSkinViewCellContainer>& type) {
    type.Field<&CharacterSkinViewCellContainer::_portraitRoot>("portraitRoot");
}

bool CharacterSkinViewCellContainer::Show(const Handle<IUICell>& cell) {
    const Handle<CharacterSkinViewCell> row = CellOf<CharacterSkinViewCell>(cell);
    if (!row) {
        return false;
    }
    GetObject()->SetActive(true);
    // The first test keeps a null config from matching an empty _currentConfig on a fresh or
    // cleared row; such a row goes on and clears its picture.
    if (_currentConfig && _currentConfig == row->Config()) {
        return true;
    }
    _currentConfig = row->Config();
    AssetReference portrait;
    // One list holds skins of patrons and of workers, and each kind has its own asset type for the
    // portrait. The patron type is tried first and the worker type only if that fails; when
    // neither is found, the reference stays unset and the row has no picture.
    if (_currentConfig && !_currentConfig->TryGetAssetForType(Constants::PatronAssetType::Portrait, portrait)) {
        _currentConfig->TryGetAssetForType(Constants::WorkerAssetType::Portrait, portrait);
    }
    LoadPicture(portrait);
    return true;
}

void AvatarInfoViewCellContainer::Describe(TypeBuilder<AvatarInfoViewCellContainer>& type) {
    type.Field<&AvatarInfoViewCellContainer::_avatarRoot>("avatarRoot");
}

bool AvatarInfoViewCellContainer::Show(const Handle<IUICell>& cell) {
    const Handle<AvatarInfoViewCell> row = CellOf<AvatarInfoViewCell>(cell);
    if (!row) {
        return false;
    }
    GetObject()->SetActive(true);
    // As with patrons, the key decides: showing the same avatar again keeps the loaded picture,
    // and a null definition always goes on to clear it.
    if (_currentDefinition && row->Data() && _currentDefinition->Key() == row->Data()->Key()) {
        return true;
    }
    _currentDefinition = row->Data();
    // The definition has to be tested here because its Config() is called on it; a null one asks
    // for no picture. The avatar is drawn with its reward icon, not with a portrait.
    LoadPicture(_currentDefinition
                    ? DefaultSkinAsset(_currentDefinition->Config(), Constants::ResourceAssetType::RewardIcon)
                    : AssetReference());
    return true;
}

void VenueInfoViewCellContainer::Describe(TypeBuilder<VenueInfoViewCellContainer>& type) {
    type.Field<&VenueInfoViewCellContainer::_venueName>("venueName")
        .Field<&VenueInfoViewCellContainer::_venueProgress>("venueProgress")
        .Field<&VenueInfoViewCellContainer::_venueShopItem>("venueShopItem")
        .Field<&VenueInfoViewCellContainer::_venueFurnishings>("venueFurnishings")
        .Field<&VenueInfoViewCellContainer::_venueQuests>("venueQuests")
        .Field<&VenueInfoViewCellContainer::_unknownVenueName>("unknownVenueName");
}

bool VenueInfoViewCellContainer::Show(const Handle<IUICell>& cell) {
    const Handle<VenueInfoViewCell> row = CellOf<VenueInfoViewCell>(cell);
    if (!row) {
        return false;
    }
    GetObject()->SetActive(true);
    // Compares the venue objects themselves, so a new summary of the same venue refreshes the
    // figures, while scrolling the same row back into view costs nothing.
    if (_current == row->Data()) {
        return true;
    }
    _current = row->Data();
    const LegacyVenueInfo& venue = *_current;
    // One missing definition is enough to count as unknown. All four figures then become dashes,
    // although the legacy counts exist, and the name comes from the text set on the container.
    if (!venue.SeasonDefinition() || !venue.ChapterDefinition()) {
        // Nothing of the venue the reused row showed before may stay.
        SetLabel(_venueName, _unknownVenueName.GetLocalizedString());
        for (const Handle<Text>& label : {_venueProgress, _venueShopItem, _venueFurnishings, _venueQuests}) {
            SetLabel(label, NoFigure);
        }
        return true;
    }
    const Ref<ChapterConfig> chapter = venue.ChapterDefinition()->Config();
    SetLabel(_venueName, chapter ? chapter->FullName().GetLocalizedString() : std::string());
    // The format shows whole percents without decimals: a stored progress of 0.25 becomes 25 and
    // is displayed as "25%".
    SetLabel(_venueProgress, Format("{0:0}%", venue.TotalProgressPercent()));
    // These three labels show the done and total counts as stored, for example "3/10". No division
    // takes place, so a total of 0 is harmless and reads "0/0".
    SetLabel(_venueShopItem, Format("{0}/{1}", venue.ShopItemLevels(), venue.TotalShopItemLevels()));
    SetLabel(_venueFurnishings, Format("{0}/{1}", venue.FurnishingLevels(), venue.TotalFurnishingLevels()));
    SetLabel(_venueQuests, Format("{0}/{1}", venue.QuestsCompleted(), venue.TotalQuests()));
    return true;
}

} // namespace Quill::FW2
