/*
 * Stands between the tutorial's events and the cells of a reused list. Each re-index rebuilds a
 * table from identifier to cell, and step events are then turned into calls on the cells found
 * there. Highlighted identifiers are listed apart from the table, so they outlive a rebuild and
 * can be cleared together when the step changes or the tutorial ends. The patron variant differs
 * only in how it chooses identifiers.
 */
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObjectHandler.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObject.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/PatronCardCellContainer.h"
#include "Trellis/GameSkeleton/UI/Cells/UISectionLayoutController.h"

namespace Quill::FW2 {

QUILL_REGISTER(UICellTutorialObjectHandler, BaseBehaviour);
QUILL_REGISTER(PatronUICellTutorialObjectHandler, UICellTutorialObjectHandler);

void UICellTutorialObjectHandler::Describe(TypeBuilder<UICellTutorialObjectHandler>& type) {
    using Self = UICellTutorialObjectHandler;
    type.Field<&Self::_key>("key")
        .Field<&Self::_layoutController>("layoutController")
        .Field<&Self::_onTutorialPingEvent>("onTutorialPingEvent")
        .Field<&Self::_onTutorialActionEvent>("onTutorialActionEvent")
        .Field<&Self::_onTutorialSequenceProgress>("onTutorialSequenceProgress")
        .Field<&Self::_onTutorialSequenceEnd>("onTutorialSequenceEnd")
        .Method<&Self::AssignUICellObjectsOnReindex>("AssignUICellObjectsOnReindex")
        .Method<&Self::OnTutorialStart>("OnTutorialStart");
}

void UICellTutorialObjectHandler::OnEnable() {
    // Guards against a second subscription, which would handle each tutorial event twice.
    if (!_tutorialEventListener.IsActive()) {
        _tutorialEventListener = GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEventData>>(
            this, &UICellTutorialObjectHandler::OnTutorialEvent);
    }
    // A list that is enabled in the middle of a tutorial shows its cells now instead of waiting
    // for another event.
    StartIfTutorialActive();
}

void UICellTutorialObjectHandler::OnDisable() {
    _tutorialEventListener.Dispose();
}

void UICellTutorialObjectHandler::AssignUICellObjectsOnReindex() {
    // Entries from the previous indexing must go first, or a list that has shrunk would still
    // answer for places it no longer has.
    ClearCells();
    int index = 0;
    for (const Handle<UICellTutorialObject>& cell : GetComponentsInChildren<UICellTutorialObject>()) {
        // Places count from zero in the order the search returns them: three cells become "0", "1"
        // and "2", and a step that names "2" reaches the third.
        const std::string identifier = Format("{0}", index++);
        Register(identifier, cell);
    }
    StartIfTutorialActive();
}

void PatronUICellTutorialObjectHandler::AssignUICellObjectsOnReindex() {
    ClearCells();
    for (const Handle<PatronUICellTutorialObject>& cell : GetComponentsInChildren<PatronUICellTutorialObject>()) {
        const Handle<PatronCardCellContainer> container = cell->GetComponent<PatronCardCellContainer>();
        const Handle<IUICell> shown = container ? container->Cell() : nullptr;
        const Handle<CharacterCardCell> card = shown ? shown.As<CharacterCardCell>() : nullptr;
        // A cell without a card or a definition has no patron to be named by. It stays out of the
        // table, so lookups and broadcasts pass it by until a later re-index finds its card
        // filled.
        if (!card || !card->Definition()) {
            continue;
        }
        const std::string identifier = card->Definition()->Key();
        Register(identifier, cell);
    }
    StartIfTutorialActive();
}

void UICellTutorialObjectHandler::Register(const std::string& identifier, const Handle<UICellTutorialObject>& cell) {
    cell->AssignKeyAndIdentifier(_key, identifier);
    // A repeated identifier replaces the earlier entry: if two cells show the same patron, both
    // carry the key but only the last one found is reached.
    _cellObjects[identifier] = cell;
}

void UICellTutorialObjectHandler::StartIfTutorialActive() {
    if (TutorialActiveState::IsTutorialActive()) {
        OnTutorialStart();
    }
}

void UICellTutorialObjectHandler::OnTutorialStart() {
    ForEachCell([](UICellTutorialObject& cell) { cell.SetCanvasGroup(true); });
}

void UICellTutorialObjectHandler::OnTutorialEnd() {
    ForEachCell([](UICellTutorialObject& cell) { cell.OnTutorialEnd(); });
}

void UICellTutorialObjectHandler::ForEachCell(const Action<UICellTutorialObject&>& action) const {
    // A cell's handlers may re-index the list meanwhile.
    const std::vector<Handle<UICellTutorialObject>> cells = _cellObjects.Values();
    for (const Handle<UICellTutorialObject>& cell : cells) {
        if (cell) {
            action(*cell);
        }
    }
}

Handle<UICellTutorialObject> UICellTutorialObjectHandler::CellAt(const std::string& identifier) const {
    const Handle<UICellTutorialObject>* cell = _cellObjects.Find(identifier);
    // An identifier that is not in the table gives null, which callers treat as nothing to do,
    // since a step may name a cell that the list does not hold at the moment.
    return cell ? *cell : nullptr;
}

void UICellTutorialObjectHandler::OnTutorialEnded(const TutorialEndedEventData& record) {
    OnTutorialEnd();
    // The identifier is not read when `active` is false; every listed highlight is cleared.
    SetObjectHighlight(false, false, "0", true);
    _onTutorialSequenceEnd.Raise(record.Key());
}

void UICellTutorialObjectHandler::OnTutorialNext(const TutorialNextEventData& record) {
    // Clearing a highlight also turns the cell's button off, so it is started before the
    // free-control pass, which sets the buttons for the new step.
    SetObjectHighlight(false, false, "0", true);
    const bool freeControl = record.FreeControl();
    // Without free control this locks every cell in the table; a later action that highlights one
    // as interactable opens that cell again.
    ForEachCell([freeControl](UICellTutorialObject& cell) { cell.OnFreeControl(freeControl); });
    if (!freeControl) {
        _onTutorialSequenceProgress.Raise(record.Key());
    }
}

void UICellTutorialObjectHandler::OnTutorialAction(const TutorialActionEventData& record) {
    // A blank key addresses no target in particular: the handler answers with its own key and
    // leaves the cells alone.
    if (IsBlank(record.Key())) {
        _onTutorialPingEvent.Raise(_key);
        return;
    }
    if (record.Key() != _key) {
        return;
    }
    _onTutorialActionEvent.Raise(_key);
    const TutorialItem& item = record.TutorialItem();
    const std::string& id = item.Identifier();
    const Vec3 offset = item.HandPointerPositionOffset();
    switch (item.Action()) {
    case TutorialItemAction::HandTap:
        // The highlight is told not to raise its own event, because the hand call below raises
        // one. A HandTap on "2" thus makes cell "2" tappable and sends a single HandTap record.
        SetObjectHighlight(true, true, id, false);
        SetHandTap(id, offset);
        break;
    case TutorialItemAction::HighlightInteractable:
        SetObjectHighlight(true, true, id, true);
        break;
    case TutorialItemAction::HighlightUninteractable:
        SetObjectHighlight(true, false, id, true);
        break;
    case TutorialItemAction::HandPoint:
        // Pointing differs from tapping in that the cell's button stays off.
        SetObjectHighlight(true, false, id, false);
        SetHandPoint(id, offset);
        break;
    case TutorialItemAction::PauseTimer:
    // Timer actions change nothing on a cell, though the action event above has already been
    // raised for them.
    case TutorialItemAction::ResumeTimer:
        break;
    }
}

void UICellTutorialObjectHandler::SetObjectHighlight(bool active, bool interactable, const std::string& identifier,
                                                     bool triggerItemTargetEvent) {
    if (active) {
        // Listed even when no cell holds the identifier yet, so that a cell registered under it
        // later is still un-highlighted with the rest.
        _highlightIndexList.push_back(identifier);
        if (const Handle<UICellTutorialObject> cell = CellAt(identifier)) {
            cell->StartRoutine(cell->SetObjectHighlight(true, interactable, triggerItemTargetEvent));
        }
        return;
    }
    // The list is emptied before any cell is touched, so a highlight added while the loop runs
    // goes into the new list and neither disturbs the loop nor gets lost.
    const std::vector<std::string> highlighted = std::exchange(_highlightIndexList, {});
    for (const std::string& listed : highlighted) {
        if (const Handle<UICellTutorialObject> cell = CellAt(listed)) {
            cell->StartRoutine(cell->SetObjectHighlight(false, false, triggerItemTargetEvent));
        }
    }
}

void UICellTutorialObjectHandler::SetHandTap(const std::string& identifier, Vec3 offset) {
    if (const Handle<UICellTutorialObject> cell = CellAt(identifier)) {
        cell->SetHandTap(offset);
    }
}

void UICellTutorialObjectHandler::SetHandPoint(const std::string& identifier, Vec3 offset) {
    if (const Handle<UICellTutorialObject> cell = CellAt(identifier)) {
        cell->SetHandPoint(offset);
    }
}

} // namespace Quill::FW2
