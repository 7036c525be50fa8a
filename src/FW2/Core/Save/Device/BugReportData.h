#pragma once

#include "Engine/Reflection/TypeInfo.h"
#include "FW2/Core/Save/Format/SavedValues.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Serialization/Records/MessagePackData.h"

namespace Quill::FW2 {

/// What a bug report uploads. The panel writes it as a copy, which leaves the save inside as it was: a report is no
/// save.
class BugReportData final : public MessagePackData {
public:
    static void Describe(TypeBuilder<BugReportData>& type);

    SavedText Title;
    SavedText Message;
    SavedText GameVersion;
    SavedText DeviceModel;
    SavedText DeviceOS;
    SavedText GameLanguage;
    SavedText DeviceLanguage;
    Ref<PlayerSaveData> PlayerData;
};

} // namespace Quill::FW2
