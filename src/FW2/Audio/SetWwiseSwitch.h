#pragma once

#include "Engine/Audio/SoundNames.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class Collider2D;
} // namespace Quill::Engine

namespace Quill::FW2 {

class PatronView;

/// Chooses a value of a group, such as a floor's material, for the sounds of one object.
class SetWwiseSwitch final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetWwiseSwitch>& type);

    void SetValue();

private:
    Handle<SceneObject> _target;
    SoundSwitch _switch;
};

/// Gives footsteps the sound of the first floor area that the walker touches, and keeps it.
class SetWWiseSwitchFootstep final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetWWiseSwitchFootstep>& type);

    Handle<SceneObject> Target() const { return _target; }
    const SoundSwitch& Switch() const { return _switch; }

private:
    void OnEnable() override;
    void OnDisable() override { _onContact.Dispose(); }
    void OnContact(const Handle<Collider2D>& other);

    Handle<SceneObject> _target;
    SoundSwitch _switch;
    bool _isSet = false;
    Subscription _onContact;
};

/// Marks a floor area with the footstep sound that belongs to it.
class SetWWiseSwitchFootstepTrigger final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetWWiseSwitchFootstepTrigger>& type);

    const SoundSwitch& Switch() const { return _switch; }

private:
    SoundSwitch _switch;
};

/// Lets a patron's sounds follow its mood.
class SetWwiseSwitchForPatronState final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetWwiseSwitchForPatronState>& type);

    /// Throws `OutOfRangeError` for a value that is no mood.
    void SetSwitchForPatronState(Constants::PatronMood patronState);
    void SetSwitchForPatron(const Handle<IPatron>& patron);
    void SetSwitchForPatron(const Handle<PatronView>& patron);

private:
    Handle<SceneObject> _target;
    SoundSwitch _happy;
    SoundSwitch _bored;
    SoundSwitch _angry;
};

} // namespace Quill::FW2
