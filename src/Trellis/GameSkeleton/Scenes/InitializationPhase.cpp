/*
 * Names the phases of a scene's initialisation, reads them from content and offers the names still
 * free for a phase. Free names come from `ToList` less its first entry, compared with `Name()` of
 * the phases in a sequence. A phase whose `_name` is "Custom" goes by its `_customName`, so custom
 * names occupy standard ones as well. The sequence is passed in by the caller and is not changed.
 */
#include "Trellis/GameSkeleton/Scenes/InitializationPhase.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::Trellis {

std::vector<std::string> GameSceneInitializationPhase::ToList() {
    // `OnSceneLoaded` has to stay first, since `SelectableNames` drops the first entry by
    // position. The order of the others is the order in which they are offered.
    const auto names = {OnSceneLoaded, OnSubsystemsInitialized, OnServicesInitialized, OnScenesInitialized,
                        OnObjectsLoaded};
    return {names.begin(), names.end()};
}

void PhaseLoader::Describe(TypeBuilder<PhaseLoader>& type) {
    // A bare path becomes an object with just `loader`, which leaves the weight at 1. Anything but
    // a string passes as it is.
    type.Field<&PhaseLoader::loader>("loader").Field<&PhaseLoader::weight>("weight").Shorthand(
        [](const Json& json) { return json.IsString() ? Json::MakeObject({{"loader", json}}) : json; });
}

void InitializationPhase::Describe(TypeBuilder<InitializationPhase>& type) {
    type.Field<&InitializationPhase::_loaders>("loaders")
        .Field<&InitializationPhase::_name>("name")
        .Field<&InitializationPhase::_customName>("customName")
        .Shorthand([](const Json& json) { return json.IsString() ? Json::MakeObject({{"name", json}}) : json; });
}

namespace {

/// The names a phase may take from the list; the step before the phases is not one of them.
std::vector<std::string> SelectableNames() {
    std::vector<std::string> names = GameSceneInitializationPhase::ToList();
    names.erase(names.begin());
    return names;
}

bool IsNameTaken(std::string_view name, const std::vector<InitializationPhase>& sequence) {
    return Any(sequence, [name](const InitializationPhase& phase) { return phase.Name() == name; });
}

} // namespace

std::string InitializationPhase::GetNextAvailablePhase(const std::vector<InitializationPhase>& sequence) {
    // With "OnSubsystemsInitialized" and "OnScenesInitialized" taken, this gives
    // "OnServicesInitialized": gaps are filled before "Custom" is reached.
    for (const std::string& name : SelectableNames()) {
        if (!IsNameTaken(name, sequence)) {
            return name;
        }
    }
    return std::string(Custom);
}

InitializationPhase InitializationPhase::MakeNext(const std::vector<InitializationPhase>& sequence) {
    std::string name = GetNextAvailablePhase(sequence);
    if (name != Custom) {
        return InitializationPhase(std::move(name));
    }
    // After the four standard phases the size is 4, which gives "CustomPhase4".
    return InitializationPhase(std::move(name), Format("CustomPhase{0}", sequence.size()));
}

float InitializationPhase::TotalWeight() const {
    // Two loaders of weights 1 and 2.5 give 3.5.
    return Sum(_loaders, [](const PhaseLoader& entry) { return entry.weight; });
}

std::string InitializationPhase::NameAndWeight() const {
    return Format("{0} ({1})", Name(), TotalWeight());
}

bool InitializationPhase::IsPhaseNameUsed(std::string_view phaseName,
                                          const std::vector<InitializationPhase>& sequence) const {
    // The phase is told from the others by address, so it must be an element of `sequence` itself;
    // a copy would find its original and count the name as used. `OnSceneLoaded` is reserved
    // although no phase in the list carries it.
    return phaseName == GameSceneInitializationPhase::OnSceneLoaded ||
           Any(sequence, [&](const InitializationPhase& other) { return &other != this && other.Name() == phaseName; });
}

bool InitializationPhase::ValidateCustomName(const std::vector<InitializationPhase>& sequence,
                                             std::string& errorMessage) const {
    // The result is read off the message, so text left from an earlier check would make a valid
    // name fail. Phases with a standard name pass both tests.
    errorMessage.clear();
    if (UseCustomName() && _customName.empty()) {
        errorMessage = "Phase Name cannot be blank.";
    } else if (UseCustomName() && IsPhaseNameUsed(_customName, sequence)) {
        errorMessage = "Phase Name is already in use.";
    }
    return errorMessage.empty();
}

std::vector<std::string> InitializationPhase::GetPhases(const std::vector<InitializationPhase>& sequence) const {
    // In a sequence of "OnServicesInitialized" (this one) and "OnObjectsLoaded", the result is
    // "OnSubsystemsInitialized", "OnScenesInitialized", "Custom". The test against `_name` leaves
    // out its own name even if the phase is not in `sequence`.
    std::vector<std::string> names = Where(
        SelectableNames(), [&](const std::string& name) { return name != _name && !IsNameTaken(name, sequence); });
    names.emplace_back(Custom);
    return names;
}

} // namespace Quill::Trellis
