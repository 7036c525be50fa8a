#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Decorations/DecorationAttribute.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class DecorationDescriptor;

/// An owned decoration's bonus in a level: it carries the decoration's bonus attribute to the responders on its
/// object, then the level session, and goes when that session does.
class DecorationBonusBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DecorationBonusBehaviour>& type);

    /// The spot in the level whose decoration gives the bonus.
    const Handle<DecorationDescriptor>& Decoration() const { return _decoration; }
    void SetDecoration(const Handle<DecorationDescriptor>& decoration) { _decoration = decoration; }
    Handle<ILevelSession> Session() const { return _session; }
    const Ref<IDecorationAttribute>& AttributeBonus() const { return _attributeBonus; }

    /// Raises the session's event; the bonus's object is destroyed when the session is disposed.
    virtual void AttachToSession(const Handle<ILevelSession>& session);
    /// Raises the attribute's event, which the responders hear.
    virtual void AssignAttributeBonus(const Ref<IDecorationAttribute>& attributeBonus);

    /// The size of its bonus: a count as a float, a value or a percent as it is, and 0 for any other kind or none.
    float BonusValue() const;

    Observable<Handle<DecorationBonusBehaviour>> OnAttributeBonusAssignedAsObservable() const {
        return _onAttributeBonusAssigned;
    }
    Observable<Handle<DecorationBonusBehaviour>> OnSessionAssignedAsObservable() const { return _onSessionAssigned; }

private:
    void OnDestroy() override { _onSessionDispose.Clear(); }

    Handle<DecorationDescriptor> _decoration;
    Event<Handle<DecorationBonusBehaviour>> _onAttributeBonusAssigned;
    Event<Handle<DecorationBonusBehaviour>> _onSessionAssigned;
    Handle<ILevelSession> _session;
    Ref<IDecorationAttribute> _attributeBonus;
    Subscriptions _onSessionDispose;
};

/// Turns a decoration's bonus into the values of a modification beside it. Content binds the bonus's events to these.
class DecorationBonusResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DecorationBonusResponder>& type);

    virtual void OnDecorationBonusAttachedToSession(const Handle<DecorationBonusBehaviour>& /*decorationBonus*/) {}
    virtual void OnDecorationBonusAttributeAssigned(const Handle<DecorationBonusBehaviour>& /*decorationBonus*/) {}
};

} // namespace Quill::FW2
