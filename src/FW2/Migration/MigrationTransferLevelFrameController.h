#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

/// The frame that asks what becomes of the previous version's levels: skip those already done, or start over.
/// Content binds the two choices to the flag of the summary screen and of the migrator.
class MigrationTransferLevelFrameController final : public BaseBehaviour, public IUIResolver {
public:
    static void Describe(TypeBuilder<MigrationTransferLevelFrameController>& type);

    static constexpr int SkipLevelsButton = 0;
    static constexpr int StartNewGamePlusButton = 1;

    /// 0 skips the completed levels and 1 starts over; any other number does nothing.
    void OnSaveDataLevelButtonPress(int buttonEvent);
    /// This frame's share of the click, a frame later.
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);
    /// The same, and then the frame is gone. A click that waits for nobody leaves the frame where it is.
    void ResolveClicksOnClose(const Ref<UIButtonClickEvent>& click);

    Observable<> OnSkipLevelsSelectedAsObservable() const { return _onSkipLevelsSelected; }
    Observable<> OnStartNewGamePlusSelectedAsObservable() const { return _onStartNewGamePlusSelected; }

private:
    Event<> _onSkipLevelsSelected;
    Event<> _onStartNewGamePlusSelected;
};

} // namespace Quill::FW2
