#pragma once

#include "Engine/Core/Global.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace Engine;

/// What the settings' components have told content, in order.
struct SettingsTranscript {
    std::vector<std::string> lines;
};

/// Lets content write what an event carried: `"onStart": "/Notes:Note('start')"`, `"onValue": "/Notes:Int"`.
class SettingsNotes final : public Component {
public:
    static void Describe(TypeBuilder<SettingsNotes>& type);

    static void Write(std::string line) { Global<SettingsTranscript>().lines.push_back(std::move(line)); }
    /// The lines since the last call, joined by spaces.
    static std::string Take();
};

} // namespace Quill::Testing
