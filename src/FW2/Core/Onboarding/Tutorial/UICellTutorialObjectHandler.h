#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialEventFollower.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Trellis {
class UISectionLayoutController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class UICellTutorialObject;

/// Answers the tutorial for the cells of a list, which the list reuses and so cannot carry keys of their own. Every
/// cell target below shares the handler's key and is told apart by its identifier, its place under the list.
///
/// Highlights are kept by identifier, so a re-index during a step leaves them on the cells that now hold the place.
class UICellTutorialObjectHandler : public BaseBehaviour, public TutorialEventFollower {
public:
    static void Describe(TypeBuilder<UICellTutorialObjectHandler>& type);

    /// Content calls it whenever the list has re-indexed its cells.
    virtual void AssignUICellObjectsOnReindex();

    void OnTutorialStart();
    /// Without `active`, un-highlights every cell highlighted so far.
    void SetObjectHighlight(bool active, bool interactable, const std::string& identifier, bool triggerItemTargetEvent);
    void SetHandTap(const std::string& identifier, Vec3 offset);
    void SetHandPoint(const std::string& identifier, Vec3 offset);
    void OnTutorialEnd();

    const OrderedMap<std::string, Handle<UICellTutorialObject>>& CellObjects() const { return _cellObjects; }
    const std::vector<std::string>& HighlightIndexList() const { return _highlightIndexList; }

protected:
    /// Gives the cell the handler's key and its identifier, and keeps it under that identifier.
    void Register(const std::string& identifier, const Handle<UICellTutorialObject>& cell);
    /// Empties the table for a re-index.
    void ClearCells() { _cellObjects.clear(); }
    void StartIfTutorialActive();

    std::string _key;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTutorialNext(const TutorialNextEventData& record) override;
    void OnTutorialAction(const TutorialActionEventData& record) override;
    void OnTutorialEnded(const TutorialEndedEventData& record) override;
    void ForEachCell(const Action<UICellTutorialObject&>& action) const;
    Handle<UICellTutorialObject> CellAt(const std::string& identifier) const;

    Handle<UISectionLayoutController> _layoutController;
    Event<std::string> _onTutorialPingEvent;
    Event<std::string> _onTutorialActionEvent;
    Event<std::string> _onTutorialSequenceProgress;
    Event<std::string> _onTutorialSequenceEnd;
    [[maybe_unused]] bool _isOngoing = false;
    [[maybe_unused]] bool _tutorialStarted = false;
    Subscription _tutorialEventListener;
    OrderedMap<std::string, Handle<UICellTutorialObject>> _cellObjects;
    std::vector<std::string> _highlightIndexList;
};

/// The same for a list of patron cards, whose cells are named by the patron that each shows.
class PatronUICellTutorialObjectHandler final : public UICellTutorialObjectHandler {
public:
    void AssignUICellObjectsOnReindex() override;
};

} // namespace Quill::FW2
