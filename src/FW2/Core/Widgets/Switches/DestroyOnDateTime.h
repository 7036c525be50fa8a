#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Removes its object once a moment in UTC has passed, such as the end of an event's banner.
class DestroyOnDateTime final : public BaseBehaviour {
public:
    enum class TriggerMode { Created, FirstFrame, Enabled, Manual };

    static constexpr std::string_view DuePattern = "MM/dd/yyyy HH:mm:ss";

    static void Describe(TypeBuilder<DestroyOnDateTime>& type);

    /// A text that does not read as "MM/dd/yyyy HH:mm:ss" counts as due now.
    DateTime Due() const;
    void SetDue(const DateTime& due) { _due = due.ToString(DuePattern); }

    /// Whether the moment has come, and the object is going.
    bool TryDestroy();

private:
    void OnAwake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void TestIf(TriggerMode mode);

    std::string _due;
    TriggerMode _mode = TriggerMode::Created;
};

QUILL_ENUM(DestroyOnDateTime::TriggerMode, Created, FirstFrame, Enabled, Manual);

} // namespace Quill::FW2
