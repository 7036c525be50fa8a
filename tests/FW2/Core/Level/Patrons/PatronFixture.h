#pragma once

#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

#include <string>
#include <vector>

namespace Quill::Testing {

/// The third level of the sample chapter with one slot, whose script sends one patron, "maple", at one second with an
/// order of one tonic. The patron walks 4 units a second from its slot's entry point, 4 units to its left, and has its
/// patience, its order and its looks on its own template.
class PatronFixture : public GameTest {
protected:
    static constexpr float Frame = 0.25f;

    void SetUp() override;

    /// `variantKey` "v2" loses the level on an angry patron.
    void Begin(const std::string& variantKey = "v1");
    void Run(float seconds) { Step(static_cast<int>(seconds / Frame), Frame); }
    /// Runs until the script's patron is at its slot.
    Handle<PatronBehaviour> Arrive();
    /// Marks every item of the patron's order fulfilled.
    void Serve(const Handle<PatronBehaviour>& patron);
    /// An instance of one of the test's own templates, "templates/<name>", out of any level.
    Handle<SceneObject> Spawn(const std::string& name);
    /// The component `T` of so many instances of the template.
    template <class T>
    std::vector<Handle<T>> SpawnEach(const std::string& name, int count) {
        std::vector<Handle<T>> spawned;
        for (int number = 0; number < count; ++number) {
            spawned.push_back(Spawn(name)->GetComponent<T>());
        }
        return spawned;
    }

    Handle<PatronBehaviour> Patron() const;
    Handle<VisitorSlotBehaviour> Slot() const { return Find<VisitorSlotBehaviour>("S0"); }

    /// What was heard, in order: "entered", "ordered", "served", "unserved", "exited", "fail", and "phase Name" for
    /// each change of the script's patron.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    Handle<LevelDirector> _director;
    Handle<LevelSession> _session;

private:
    std::vector<std::string> _heard;
    Subscriptions _patronSubscriptions;
};

} // namespace Quill::Testing
