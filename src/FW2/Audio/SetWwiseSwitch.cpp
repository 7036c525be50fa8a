/*
 * Sets switch values in the sound engine for one object: on request, at the first touch of a
 * marked floor area, or by a patron's mood. Each route ends in the engine's SetSwitch, with the
 * receiving object worked out by SoundTargetOf. For footsteps, the walker listens to its own
 * collider and takes the value from the trigger component on whatever it touched. For patrons,
 * both overloads read the mood and pass it to one method that maps it to a configured switch.
 */
#include "FW2/Audio/SetWwiseSwitch.h"

#include "FW2/Audio/WwiseEventComponents.h"

#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Input/Collider2D.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"

namespace Quill::FW2 {

QUILL_REGISTER(SetWwiseSwitch, BaseBehaviour);
QUILL_REGISTER(SetWWiseSwitchFootstep, BaseBehaviour);
QUILL_REGISTER(SetWWiseSwitchFootstepTrigger, BaseBehaviour);
QUILL_REGISTER(SetWwiseSwitchForPatronState, BaseBehaviour);

using Constants::PatronMood;

void SetWwiseSwitch::Describe(TypeBuilder<SetWwiseSwitch>& type) {
    type.Field<&SetWwiseSwitch::_target>("target")
        .Field<&SetWwiseSwitch::_switch>("switch")
        .Method<&SetWwiseSwitch::SetValue>("SetValue");
}

void SetWwiseSwitch::SetValue() {
    // With false as the last argument the audio engine's object is not considered: the switch goes
    // to `_target`, or to this component's own object when that is empty.
    Global<SoundEngine>().SetSwitch(_switch, SoundTargetOf(*this, _target, false));
}

void SetWWiseSwitchFootstep::Describe(TypeBuilder<SetWWiseSwitchFootstep>& type) {
    type.Field<&SetWWiseSwitchFootstep::_target>("target").Field<&SetWWiseSwitchFootstep::_switch>("switch");
}

void SetWWiseSwitchFootstep::OnEnable() {
    const Handle<Collider2D> collider = GetComponent<Collider2D>();
    // Once a floor has been found, disabling and enabling again does not start a new search.
    // Without a collider on the same object nothing is heard at all.
    if (collider && !_isSet) {
        _onContact = collider->TriggerEntered().Subscribe(this, &SetWWiseSwitchFootstep::OnContact);
    }
}

void SetWWiseSwitchFootstep::OnContact(const Handle<Collider2D>& other) {
    if (_isSet || !other) {
        return;
    }
    // Colliders without the marker component are passed over and the subscription stays, so the
    // search goes on until a marked floor is touched.
    const Handle<SetWWiseSwitchFootstepTrigger> floor = other->GetComponent<SetWWiseSwitchFootstepTrigger>();
    if (!floor) {
        return;
    }
    // The floor's value replaces the configured one, so `Switch()` reports afterwards what the
    // engine was given.
    _switch = floor->Switch();
    Global<SoundEngine>().SetSwitch(_switch, SoundTargetOf(*this, _target, false));
    _isSet = true;
    // The subscription ends from within its own callback, because later contacts could change
    // nothing once `_isSet` is true.
    _onContact.Dispose();
}

void SetWWiseSwitchFootstepTrigger::Describe(TypeBuilder<SetWWiseSwitchFootstepTrigger>& type) {
    type.Field<&SetWWiseSwitchFootstepTrigger::_switch>("switch");
}

void SetWwiseSwitchForPatronState::Describe(TypeBuilder<SetWwiseSwitchForPatronState>& type) {
    using Self = SetWwiseSwitchForPatronState;
    // `SetSwitchForPatron` is overloaded, so its address is ambiguous by itself; each cast picks
    // one overload, and both are registered under the same name.
    type.Field<&Self::_target>("target")
        .Field<&Self::_happy>("happy")
        .Field<&Self::_bored>("bored")
        .Field<&Self::_angry>("angry")
        .Method<&Self::SetSwitchForPatronState>("SetSwitchForPatronState")
        .Method<static_cast<void (Self::*)(const Handle<IPatron>&)>(&Self::SetSwitchForPatron)>("SetSwitchForPatron")
        .Method<static_cast<void (Self::*)(const Handle<PatronView>&)>(&Self::SetSwitchForPatron)>(
            "SetSwitchForPatron");
}

void SetWwiseSwitchForPatronState::SetSwitchForPatronState(PatronMood patronState) {
    // Stays null for a number cast to the enumeration that matches no case, and the check below
    // then throws before the engine is touched.
    const SoundSwitch* choice = nullptr;
    switch (patronState) {
    case PatronMood::Angry:
        choice = &_angry;
        break;
    case PatronMood::Bored:
        choice = &_bored;
        break;
    case PatronMood::Happy:
        choice = &_happy;
        break;
    }
    if (!choice) {
        throw OutOfRangeError(Format("patronState: {0} is no mood.", static_cast<int>(patronState)));
    }
    Global<SoundEngine>().SetSwitch(*choice, SoundTargetOf(*this, _target, false));
}

void SetWwiseSwitchForPatronState::SetSwitchForPatron(const Handle<IPatron>& patron) {
    // Without a patron the last switch stays in force.
    if (patron) {
        SetSwitchForPatronState(patron->Mood());
    }
}

void SetWwiseSwitchForPatronState::SetSwitchForPatron(const Handle<PatronView>& patron) {
    // A view may have no patron, so both handles are checked before the mood is read.
    if (patron && patron->Patron()) {
        SetSwitchForPatronState(patron->Patron()->Mood());
    }
}

} // namespace Quill::FW2
