#pragma once

#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <string_view>

namespace Quill::FW2 {

/// What the results screen is told of a level that has ended.
///
/// It keeps the attempt's session, which a restart would otherwise discard while the screen still reads it.
class ResultsOptions final : public SceneOptionsOf<ResultsOptions> {
public:
    static constexpr std::string_view ParamKey = "results_options";

    explicit ResultsOptions(Ref<ILevelSession> session = nullptr);

    const Ref<ILevelSession>& Session() const { return _session; }
    const Ref<ILevelProgress>& LevelProgress() const { return _levelProgress; }
    void SetLevelProgress(const Ref<ILevelProgress>& progress) { _levelProgress = progress; }
    const Ref<ILevelResult>& LevelResult() const { return _levelResult; }
    void SetLevelResult(const Ref<ILevelResult>& result) { _levelResult = result; }
    /// Empty when there is nothing to show.
    const Ref<LevelUpUISceneOptions>& LevelUpUIOptions() const { return _levelUpUIOptions; }
    void SetLevelUpUIOptions(const Ref<LevelUpUISceneOptions>& options) { _levelUpUIOptions = options; }

private:
    Ref<ILevelSession> _session;
    Ref<ILevelProgress> _levelProgress;
    Ref<ILevelResult> _levelResult;
    Ref<LevelUpUISceneOptions> _levelUpUIOptions;
};

} // namespace Quill::FW2
