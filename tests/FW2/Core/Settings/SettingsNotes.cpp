/*
 * Registers the component whose methods scene content calls to add lines to one global transcript,
 * which Take hands over and empties.
 */
#include "FW2/Core/Settings/SettingsNotes.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"

namespace Quill::Testing {

QUILL_REGISTER(SettingsNotes, Component);

void SettingsNotes::Describe(TypeBuilder<SettingsNotes>& type) {
    type.Method<[](SettingsNotes&, const std::string& line) { Write(line); }>("Note")
        .Method<[](SettingsNotes&, int value) { Write(Format("int:{0}", value)); }>("Int")
        .Method<[](SettingsNotes&, float value) { Write(Format("float:{0}", value)); }>("Float")
        .Method<[](SettingsNotes&, const std::string& text) { Write("text:" + text); }>("Text");
}

// The exchange leaves an empty list behind: after the lines "awake" and "fresh" one call gives
// "awake fresh" and the next gives "".
std::string SettingsNotes::Take() {
    return Join(" ", std::exchange(Global<SettingsTranscript>().lines, {}));
}

} // namespace Quill::Testing
