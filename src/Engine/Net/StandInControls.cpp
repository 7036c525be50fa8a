#include "Engine/Net/StandInControls.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"

#include <map>

namespace Quill::Engine {

namespace {

/// The controls of this run, by the stand-in's name.
struct StandInControlTable {
    std::map<std::string, StandInControl> controls;
};

} // namespace

void RegisterStandInControl(const std::string& name, StandInControl control) {
    Global<StandInControlTable>().controls[name] = std::move(control);
}

void ControlStandIn(const std::vector<std::string>& words) {
    if (words.empty()) {
        throw ArgumentError("a stand-in needs a name");
    }
    const std::map<std::string, StandInControl>& controls = Global<StandInControlTable>().controls;
    const auto control = controls.find(words.front());
    if (control == controls.end()) {
        throw ArgumentError("there is no stand-in \"" + words.front() + "\"");
    }
    // A name alone gives the handler an empty list.
    control->second(std::vector<std::string>(words.begin() + 1, words.end()));
}

} // namespace Quill::Engine
