/*
 * Registers the gem, mana and appetizer givers with their common base, and says for each kind
 * which account of the session's progress is credited. The shared giving step has checked the
 * amount, the session and the roll before it calls these methods, and their true result lets it
 * announce the gift.
 */
#include "FW2/Core/Level/Givers/ResourceGiverBehaviours.h"

#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(SessionBoundResourceGiverBase, BaseBehaviour);
QUILL_REGISTER(GemGiverBehaviour, SessionBoundResourceGiverBehaviour<GemGiverBehaviour>);
QUILL_REGISTER(ManaGiverBehaviour, SessionBoundResourceGiverBehaviour<ManaGiverBehaviour>);
QUILL_REGISTER(AppetizerGiverBehaviour, SessionBoundResourceGiverBehaviour<AppetizerGiverBehaviour>);

void SessionBoundResourceGiverBase::Describe(TypeBuilder<SessionBoundResourceGiverBase>& type) {
    type.Method<&SessionBoundResourceGiverBase::GiveResource>("GiveResource");
}

// Arms are counted, so modifications can overlap: with two arms, disposing one leaves a count of 1
// and the giver still armed.
Subscription SessionBoundResourceGiverBase::Arm() {
    ++_arms;
    return Subscription::FromAction(WhileAlive(this, [this] { --_arms; }));
}

bool GemGiverBehaviour::AddResourceToSession(const Handle<ILevelSession>& session) {
    session->Progress()->AddGems(static_cast<float>(GemsGiven()));
    return true;
}

bool ManaGiverBehaviour::AddResourceToSession(const Handle<ILevelSession>& session) {
    session->Progress()->AddMana(static_cast<float>(ManaGiven()));
    return true;
}

bool AppetizerGiverBehaviour::AddResourceToSession(const Handle<ILevelSession>& session) {
    session->Progress()->AddAppetizers(static_cast<float>(AppetizersGiven()));
    return true;
}

} // namespace Quill::FW2
