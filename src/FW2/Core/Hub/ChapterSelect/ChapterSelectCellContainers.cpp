/*
 * Draws the pooled containers of the chapter strip: a chapter's button, a season's divider, and
 * the grid block that carries the rows. Setting a cell checks its kind through `OfKind` and then
 * runs `RefreshState`, which fills in the row and starts its thumbnail load without waiting for
 * it. Since a container can pass to another row while a load is pending, `ShowThumbnail` numbers
 * its requests and drops outdated ones. The chapter button sets its scene loader's options only
 * after that load has succeeded. The grid container ties its cell's parent and children to itself
 * on waking and unties them when destroyed.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCellContainers.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectButtonProgressGroupToggler.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectRowContainer, UICellContainer);
QUILL_REGISTER(ChapterSelectCellContainer, ChapterSelectRowContainer);
QUILL_REGISTER(ChapterSelectSeasonDividerCellContainer, ChapterSelectRowContainer);
QUILL_REGISTER(ChapterSelectGridCellContainer, IntegratedDataSourceCellContainerOf<ChapterSelectGridCell>);

namespace {

// Skips empty handles and leaves the list empty, so that a second call has nothing to destroy.
void Destroy(std::vector<Handle<SceneObject>>& instances) {
    for (const Handle<SceneObject>& instance : instances) {
        if (instance) {
            Engine::Destroy(instance);
        }
    }
    instances.clear();
}

/// Puts a new thumbnail under its parent, at the parent's origin and at its own size.
Handle<SceneObject> PlaceThumbnail(const Handle<SceneObject>& thumbnail, const Handle<RectTransform>& parent) {
    const Handle<SceneObject> instance = Instantiate(thumbnail, {.parent = parent ? parent->GetObject() : nullptr});
    // A rectangle is placed by its anchors: moving its pivot onto the parent's as well would shift it off them.
    if (const Handle<RectTransform> rectangle = instance->GetRectTransform()) {
        rectangle->SetAnchoredPosition(Vec2(0.0f));
        rectangle->SetOffsetMin(Vec2(0.0f));
        rectangle->SetOffsetMax(Vec2(0.0f));
    } else {
        instance->GetTransform()->SetLocalPosition(Vec3(0.0f));
    }
    instance->GetTransform()->SetLocalScale(Vec3(1.0f));
    return instance;
}

/// The first season of the game and its first chapter, which a container without a row opens.
void FirstSeasonAndChapter(Ref<ISeasonDefinition>& season, Ref<IChapterDefinition>& chapter) {
    // Without seasons both results are null; a season without chapters leaves only the chapter
    // null. The configuration itself is not checked and must be there already.
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const std::vector<Ref<SeasonDefinition>>& seasons = gameConfig->Content()->Seasons()->Seasons();
    season = seasons.empty() ? nullptr : seasons.front();
    const std::vector<Ref<ChapterDefinition>> chapters =
        season ? season->Config()->Chapters()->Chapters() : std::vector<Ref<ChapterDefinition>>();
    chapter = chapters.empty() ? nullptr : chapters.front();
}

} // namespace

void ChapterSelectRowContainer::Describe(TypeBuilder<ChapterSelectRowContainer>& type) {
    type.Field<&ChapterSelectRowContainer::_thumbnailParent>("thumbnailParent")
        .Field<&ChapterSelectRowContainer::_icon>("icon");
}

void ChapterSelectRowContainer::SetCell(const Handle<IUICell>& cell) {
    // Checked before `_cell` is changed, so a container that throws still holds its former cell.
    if (cell && !OfKind(cell)) {
        throw InvalidCastError("A " + ReuseIdentifier() + " container cannot show that cell.");
    }
    _cell = OfKind(cell);
    // Taking the cell away draws nothing: the texts and the picture stay until something else
    // replaces or destroys them.
    if (_cell) {
        RefreshState();
    }
}

void ChapterSelectRowContainer::OnShow() {
    GetObject()->SetActive(true);
    // Draws the row again even if `SetCell` has just done so, which also starts a new thumbnail
    // load and outdates the one before.
    RefreshState();
}

void ChapterSelectRowContainer::OnHide() {
    GetObject()->SetActive(false);
}

void ChapterSelectRowContainer::PrepareForCache() {
    // With no cell, `Binding` is null, so a load still pending for the old row finds that its row
    // has changed and places no picture in the cached container.
    SetCell(nullptr);
    DestroyThumbnails();
}

void ChapterSelectRowContainer::PrepareForReuse() {
    DestroyThumbnails();
}

void ChapterSelectRowContainer::DestroyThumbnails() {
    Destroy(_iconsToDelete);
}

Task<bool> ChapterSelectRowContainer::ShowThumbnail() {
    // Hidden for as long as the load takes, so that the parent does not show up without the row's
    // picture.
    SetShown(_thumbnailParent, false);
    DestroyThumbnails();
    // If `SetCell` starts request 1 and `OnShow` starts request 2 before it is done, request 1
    // finds the counter at 2 when it resumes and returns false. It leaves the parent hidden, and
    // request 2 shows it.
    const int request = ++_thumbnailRequest;
    const Ref<ChapterSelectBinding> binding = Binding();
    const Handle<SceneObject> thumbnail = binding ? co_await binding->GetThumbnailAsset() : Handle<SceneObject>();
    // The container was given another row, or asked for the picture again, while it loaded; that load shows its own.
    if (!IsAlive() || request != _thumbnailRequest || Binding() != binding) {
        co_return false;
    }
    if (thumbnail) {
        _thumbnailInstance = PlaceThumbnail(thumbnail, _thumbnailParent);
        // Listed so that the next `DestroyThumbnails` removes it; an instance left out of the list
        // would stay under the parent beside its successor.
        _iconsToDelete.push_back(_thumbnailInstance);
    }
    // Reached without a thumbnail as well: true means that this request is still the latest one
    // for its row, not that there is a picture.
    SetShown(_thumbnailParent, true);
    co_return true;
}

void ChapterSelectCellContainer::Describe(TypeBuilder<ChapterSelectCellContainer>& type) {
    type.Field<&ChapterSelectCellContainer::_layout>("layout")
        .Field<&ChapterSelectCellContainer::_progressToggleGroup>("progressToggleGroup")
        .Field<&ChapterSelectCellContainer::_rankIcon>("rankIcon")
        .Field<&ChapterSelectCellContainer::_rankString>("rankString")
        .Field<&ChapterSelectCellContainer::_venueString>("venueString")
        .Field<&ChapterSelectCellContainer::_tooltip>("tooltip")
        .Field<&ChapterSelectCellContainer::_sceneLoader>("sceneLoader")
        .Field<&ChapterSelectCellContainer::_onClickAsLocked>("onClickAsLocked")
        .Field<&ChapterSelectCellContainer::_onClickAsUnlocked>("onClickAsUnlocked")
        .Method<&ChapterSelectCellContainer::OnClick>("OnClick")
        .Method<&ChapterSelectCellContainer::ResolveClicks>("ResolveClicks")
        .Method<&ChapterSelectCellContainer::ShowTooltip>("ShowTooltip");
}

Handle<ChapterSelectRowCell> ChapterSelectCellContainer::OfKind(const Handle<IUICell>& cell) const {
    return cell.As<ChapterSelectCell>();
}

void ChapterSelectCellContainer::RefreshState() {
    const Ref<ChapterSelectBinding> binding = Binding();
    // Without a row the container keeps what it last drew, its `_unlocked` flag included.
    if (!binding) {
        return;
    }
    if (binding->IsSeasonDivider()) {
        // Nothing here waits for the picture, so the task's result is dropped; a later refresh
        // outdates the load by its request number.
        static_cast<void>(RefreshIcon());
        return;
    }
    if (_venueString && binding->ChapterDefinition() && binding->ChapterDefinition()->Config()) {
        _venueString->SetStringReference(binding->ChapterDefinition()->Config()->FullName());
    }
    // A chapter counts as unlocked when it has a save. That chooses between the real progress and
    // the locked look here, and through `_unlocked` it decides which event a tap raises.
    if (binding->ChapterSave()) {
        const Ref<Engine::Sprite> sprite = binding->GetContainerSprite(binding->GetCurrentRankElement());
        if (_rankIcon) {
            _rankIcon->SetSprite(sprite);
            // A rank without a sprite hides the icon. A pooled container may have hidden it for an
            // earlier row, so it must also be switched on again.
            _rankIcon->GetObject()->SetActive(static_cast<bool>(sprite));
        }
        if (_rankString) {
            _rankString->SetText(binding->CurrentRankRomanNum().value_or(""));
        }
        binding->GetKeyProgress(_currentKeys, _maximumKeys);
        binding->GetStarProgress(_currentStars, _finishStars, _maximumStars);
        binding->GetQuestProgress(_currentQuests, _maximumQuests);
        if (_progressToggleGroup) {
            // The chapter is passed as unlocked here, so the toggler chooses between in progress,
            // finished and complete by the counts alone.
            _progressToggleGroup->Initialize(true, {_currentKeys, _maximumKeys},
                                             {_currentStars, _finishStars, _maximumStars},
                                             {_currentQuests, _maximumQuests});
        }
        _unlocked = true;
    } else {
        if (_rankIcon) {
            _rankIcon->GetObject()->SetActive(false);
        }
        if (_progressToggleGroup) {
            _progressToggleGroup->InitializeLocked();
        }
        _unlocked = false;
    }
    static_cast<void>(RefreshIcon());
}

Task<> ChapterSelectCellContainer::RefreshIcon() {
    // Taken before the wait and still right after it: `ShowThumbnail` returns true only if the
    // container has the same binding as when the load began.
    const Ref<ChapterSelectBinding> binding = Binding();
    if (!co_await ShowThumbnail()) {
        co_return;
    }
    // A chapter that the player has reached drops the template's locked look.
    const Handle<Image> image = _thumbnailInstance ? _thumbnailInstance->GetComponent<Image>() : Handle<Image>();
    if (binding && binding->ChapterSave() && image) {
        image->SetMaterial(nullptr);
    }
    if (binding) {
        SetSceneLoaderOptions(binding->SeasonDefinition(), binding->ChapterDefinition());
        co_return;
    }
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    FirstSeasonAndChapter(season, chapter);
    SetSceneLoaderOptions(season, chapter);
}

void ChapterSelectCellContainer::SetSceneLoaderOptions(const Ref<ISeasonDefinition>& season,
                                                       const Ref<IChapterDefinition>& chapter) {
    // Built anew on each call, so that no season or chapter of a former row is carried over;
    // either may be null.
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(season);
    options->SetChapter(chapter);
    if (_sceneLoader) {
        _sceneLoader->SetOptions(options);
    }
}

void ChapterSelectCellContainer::OnClick(const Ref<UIButtonClickEvent>& click) {
    // Goes by the last `RefreshState`, so a tap before any row has been drawn counts as locked.
    if (_unlocked) {
        _onClickAsUnlocked.Raise(click);
        return;
    }
    _onClickAsLocked.Raise(click);
}

void ChapterSelectCellContainer::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

void ChapterSelectCellContainer::ShowTooltip() {
    if (_tooltip) {
        _tooltip->ToggleTooltip();
    }
}

Handle<ChapterSelectRowCell> ChapterSelectSeasonDividerCellContainer::OfKind(const Handle<IUICell>& cell) const {
    return cell.As<ChapterSelectSeasonDividerCell>();
}

Task<> ChapterSelectSeasonDividerCellContainer::RefreshIcon() {
    // The result is not needed: a divider has no material to change and no scene loader to set up.
    co_await ShowThumbnail();
}

void ChapterSelectGridCellContainer::Describe(TypeBuilder<ChapterSelectGridCellContainer>& type) {
    type.Field<&ChapterSelectGridCellContainer::_contentRect>("contentRect");
}

void ChapterSelectGridCellContainer::OnAwake() {
    IntegratedDataSourceCellContainerOf::OnAwake();
    const Ref<ChapterSelectGridCell> cell = WrappedCell();
    if (!cell) {
        return;
    }
    // The cell keeps these delegates and may call them when the container is gone, so they hold a
    // handle and test it. A getter then returns an empty handle or list, for which the cell falls
    // back on its own field, and a setter drops the value.
    const Handle<ChapterSelectGridCellContainer> self = this;
    cell->SetGetParentCellDelegate([self] { return self ? self->ParentCell() : Handle<IUICell>(); });
    cell->SetSetParentCellDelegate([self](const Handle<IUICell>& parent) {
        if (self) {
            self->SetParentCell(parent);
        }
    });
    cell->SetGetChildCellsDelegate([self] { return self ? self->ChildCells() : UICellList(); });
    cell->SetSetChildCellsDelegate([self](const UICellList& children) {
        if (self) {
            self->SetChildCells(children);
        }
    });
}

void ChapterSelectGridCellContainer::OnDestroy() {
    // Undoes `OnAwake` before the base class cleans up. With the delegates cleared, the cell reads
    // and writes its own parent and children again.
    if (const Ref<ChapterSelectGridCell> cell = WrappedCell()) {
        cell->SetGetParentCellDelegate(nullptr);
        cell->SetSetParentCellDelegate(nullptr);
        cell->SetGetChildCellsDelegate(nullptr);
        cell->SetSetChildCellsDelegate(nullptr);
    }
    IntegratedDataSourceCellContainerOf::OnDestroy();
}

} // namespace Quill::FW2
