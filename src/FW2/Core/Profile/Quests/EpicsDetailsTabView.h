#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::FW2 {

class EpicsController;
class QuestDataSource;
class ResourceAnimatorTarget;

/// The profile's tab of epics: their list, whose claims it resolves, and the target where the experience they pay
/// flies to.
class EpicsDetailsTabView final : public UICanvasView, public virtual IUIResolver {
public:
    /// The group of fly-to animations that lands on the tab's experience target.
    static constexpr char ExperienceGroupId[] = "test";

    static void Describe(TypeBuilder<EpicsDetailsTabView>& type);

    const Handle<QuestDataSource>& EpicsCellDataSource() const { return _epicsCellDataSource; }

private:
    void OnAwake() override;

    Handle<QuestDataSource> _epicsCellDataSource;
    Handle<EpicsController> _epicsController;
    Handle<ResourceAnimatorTarget> _xpResourceTarget;
};

} // namespace Quill::FW2
