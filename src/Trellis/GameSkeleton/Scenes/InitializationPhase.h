#pragma once

#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// The standard names of a scene's phases. They also tag a controller's methods, which run when that phase has ended:
/// `type.Tagged<&Hub::Open>("Open", GameSceneInitializationPhase::OnObjectsLoaded)`.
struct GameSceneInitializationPhase {
    /// The step before the first phase; never a phase itself.
    static constexpr std::string_view OnSceneLoaded = "OnSceneLoaded";
    static constexpr std::string_view OnSubsystemsInitialized = "OnSubsystemsInitialized";
    static constexpr std::string_view OnServicesInitialized = "OnServicesInitialized";
    static constexpr std::string_view OnScenesInitialized = "OnScenesInitialized";
    static constexpr std::string_view OnObjectsLoaded = "OnObjectsLoaded";

    static std::vector<std::string> ToList();
};

/// A loader of a phase. Content may write one of weight 1 as just its path.
struct PhaseLoader {
    static void Describe(TypeBuilder<PhaseLoader>& type);

    Handle<GameSkeletonLoaderBase> loader;
    float weight = 1.0f;
};

/// Loaders that start together. Content may write a phase that has none as just its name.
class InitializationPhase {
public:
    static constexpr std::string_view Custom = "Custom";

    static void Describe(TypeBuilder<InitializationPhase>& type);

    InitializationPhase() = default;
    InitializationPhase(std::string name, std::string customName = {})
        : _name(std::move(name)), _customName(std::move(customName)) {}

    /// The first standard name that no phase of `sequence` has, or "Custom" when they all have one.
    static std::string GetNextAvailablePhase(const std::vector<InitializationPhase>& sequence);
    /// A phase to append to `sequence`, under that name; a custom one is numbered by the phases before it.
    static InitializationPhase MakeNext(const std::vector<InitializationPhase>& sequence);

    bool UseCustomName() const { return _name == Custom; }
    const std::string& Name() const { return UseCustomName() ? _customName : _name; }
    const std::vector<PhaseLoader>& Loaders() const { return _loaders; }
    float TotalWeight() const;
    std::string NameAndWeight() const;

    /// Whether another phase of `sequence`, or the step before them all, has that name.
    bool IsPhaseNameUsed(std::string_view phaseName, const std::vector<InitializationPhase>& sequence) const;
    bool ValidateCustomName(const std::vector<InitializationPhase>& sequence, std::string& errorMessage) const;
    /// The names this phase could take instead of its own: the free standard ones, then "Custom".
    std::vector<std::string> GetPhases(const std::vector<InitializationPhase>& sequence) const;

private:
    std::vector<PhaseLoader> _loaders;
    std::string _name;
    std::string _customName;
};

} // namespace Quill::Trellis
