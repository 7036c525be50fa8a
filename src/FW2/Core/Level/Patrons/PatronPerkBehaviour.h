#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Mechanics/Abilities/AbilityBehaviour.h"
#include "FW2/Core/Mechanics/Abilities/AbilityInstantiator.h"
#include "FW2/Core/Mechanics/Abilities/AbilityView.h"
#include "FW2/Core/Mechanics/Fwd.h"

namespace Quill::FW2 {

class PatronBehaviour;

/// Names a perk of one patron: the perk's config, and the patron whose list it is in.
class PatronPerkIdentifier : public DataConfigWrapper<PatronPerkConfig> {
public:
    static void Describe(TypeBuilder<PatronPerkIdentifier>& type);

    const DataConfigWrapper<PatronConfig>& Patron() const { return _patron; }
    DataConfigWrapper<PatronConfig>& Patron() { return _patron; }

    /// The perk in that patron's list in the game's content, or nothing.
    virtual Ref<IPatronPerkDefinition> FetchDefinition() const;

private:
    DataConfigWrapper<PatronConfig> _patron;
};

/// What is seen of a patron's perk.
class PatronPerkView : public AbilityView {
public:
    static void Describe(TypeBuilder<PatronPerkView>& type) { type.Base<AbilityView>(); }
};

/// Something a patron brings into the level with it. It may ask for the patron's first visit, and may stay at the
/// counter after the patron has left, until the level ends.
class PatronPerkBehaviour
    : public AbilityBehaviour<PatronPerkDefinition, PatronPerkConfig, PatronPerkIdentifier, PatronPerkView> {
public:
    static void Describe(TypeBuilder<PatronPerkBehaviour>& type);

    /// The patron that owns it, once it has been instantiated for one.
    Handle<IPatron> Patron() const;
    bool CanActivate() const;

    /// Does nothing without a patron, or without the first visit that it asks for.
    void Activate() override;
    void Deactivate() override;
    void Dispose() override;

protected:
    Ref<PatronPerkDefinition> FetchDefinition() const override { return _identifier.FetchDefinition(); }

private:
    void OnSessionDispose();

    bool _requireFirstVisit = false;
    bool _persistsBeyondPatron = false;
    mutable Handle<IPatron> _patron;
    Subscriptions _onSessionDispose;
};

/// Spawns the perks of its "owner" patron under its parent.
class PatronPerkInstantiator : public AbilityInstantiator<PatronPerkBehaviour> {
public:
    static void Describe(TypeBuilder<PatronPerkInstantiator>& type) {
        type.Base<AbilityInstantiator<PatronPerkBehaviour>>();
    }
};

} // namespace Quill::FW2
