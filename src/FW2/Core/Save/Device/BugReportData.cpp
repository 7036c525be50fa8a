/*
 * Lays out a bug report as a keyed record: the player's text, details of the game and device, and
 * the whole player save nested under "data".
 */
#include "FW2/Core/Save/Device/BugReportData.h"

#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(BugReportData, MessagePackData);

void BugReportData::Describe(TypeBuilder<BugReportData>& type) {
    // "glang" is the game's language and "dlang" the device's; the two may differ.
    KeyTable(type)
        .Row<&BugReportData::Title>("title")
        .Row<&BugReportData::Message>("message")
        .Row<&BugReportData::GameVersion>("version")
        .Row<&BugReportData::DeviceModel>("model")
        .Row<&BugReportData::DeviceOS>("os")
        .Row<&BugReportData::GameLanguage>("glang")
        .Row<&BugReportData::DeviceLanguage>("dlang")
        .Row<&BugReportData::PlayerData>("data");
}

} // namespace Quill::FW2
