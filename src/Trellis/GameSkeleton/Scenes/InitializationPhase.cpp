#include "Trellis/GameSkeleton/Scenes/InitializationPhase.h"

#include "Engine/Core/Collections.h"
#include "Engine/Text/Format.h"

namespace Quill::Trellis {

std::vector<std::string> GameSceneInitializationPhase::ToList() {
    const auto names = {OnSceneLoaded, OnSubsystemsInitialized, OnServicesInitialized, OnScenesInitialized,
                        OnObjectsLoaded};
    return {names.begin(), names.end()};
}

void LoaderSpecification::Describe(TypeBuilder<LoaderSpecification>& type) {
    type.Field<&LoaderSpecification::loader>("loader").Field<&LoaderSpecification::weight>("weight").Shorthand(
        [](const Json& json) { return json.IsString() ? Json::MakeObject({{"loader", json}}) : json; });
}

void InitializationPhase::Describe(TypeBuilder<InitializationPhase>& type) {
    type.Field<&InitializationPhase::_loaders>("loaders")
        .Field<&InitializationPhase::_name>("name")
        .Field<&InitializationPhase::_customName>("customName")
        .Shorthand([](const Json& json) { return json.IsString() ? Json::MakeObject({{"name", json}}) : json; });
}

float InitializationPhase::TotalWeight() const {
    return Sum(_loaders, [](const LoaderSpecification& entry) { return entry.weight; });
}

std::string InitializationPhase::NameAndWeight() const {
    return Format("{0} ({1})", Name(), TotalWeight());
}

bool InitializationPhase::IsPhaseNameUsed(std::string_view phaseName,
                                          const std::vector<InitializationPhase>& sequence) const {
    return phaseName == GameSceneInitializationPhase::OnSceneLoaded ||
           Any(sequence, [&](const InitializationPhase& other) { return &other != this && other.Name() == phaseName; });
}

bool InitializationPhase::ValidateCustomName(const std::vector<InitializationPhase>& sequence,
                                             std::string& errorMessage) const {
    errorMessage.clear();
    if (UseCustomName() && _customName.empty()) {
        errorMessage = "Phase Name cannot be blank.";
    } else if (UseCustomName() && IsPhaseNameUsed(_customName, sequence)) {
        errorMessage = "Phase Name is already in use.";
    }
    return errorMessage.empty();
}

} // namespace Quill::Trellis
