#pragma once

#include "FW2/Core/Config/Patrons/PatienceRestoration.h"
#include "FW2/Core/Level/PatronModifications/StackablePatronModification.h"

#include <vector>

namespace Quill::FW2 {

/// Puts its timer modifications on the patron's patience while it is on the patron, so that patience runs slower,
/// faster or longer.
class PatronPatienceModification final : public StackablePatronModification {
public:
    static void Describe(TypeBuilder<PatronPatienceModification>& type);

    const TypeList& RegisteredTypes() const override { return TypesOf<PatronPatienceModification>(); }

    /// The list itself, whose members perks and decorations tune in place.
    const std::vector<Ref<ITimerModification>>& Modifications() const { return _modifications; }
    std::vector<Ref<ITimerModification>>& Modifications() { return _modifications; }

    /// In list order; the patience's own rules decide which stay.
    void OnAddedTo(const Handle<IPatron>& owner) override;
    void OnRemovedFrom(const Handle<IPatron>& owner) override;

private:
    std::vector<Ref<ITimerModification>> _modifications;
};

/// Gives the patron back `ModValue` seconds and `MultValue` of its whole patience, once, as it is added.
class PatronRestorePatienceModification : public StackablePatronAttributeModification {
public:
    static void Describe(TypeBuilder<PatronRestorePatienceModification>& type);

    const TypeList& RegisteredTypes() const override { return TypesOf<PatronRestorePatienceModification>(); }

    virtual Ref<IPatienceRestoration> GetRestoredValue();

    void OnAddedTo(const Handle<IPatron>& owner) override;
    /// What was given back stays given.
    void OnRemovedFrom(const Handle<IPatron>& /*owner*/) override {}
};

/// Gives back a random amount: seconds from `MinModValue` to `ModValue`, and a share from `MinMultValue` to
/// `MultValue`, both ends included.
class PatronRandomRestorePatienceModification final : public PatronRestorePatienceModification {
public:
    static void Describe(TypeBuilder<PatronRandomRestorePatienceModification>& type);

    /// A look-up of the plain restore finds it too.
    const TypeList& RegisteredTypes() const override {
        return TypesOf<PatronRestorePatienceModification, PatronRandomRestorePatienceModification>();
    }

    float MinModValue() const { return _minModValue; }
    void SetMinModValue(float minModValue) { _minModValue = minModValue; }
    float MinMultValue() const { return _minMultValue; }
    void SetMinMultValue(float minMultValue) { _minMultValue = minMultValue; }

    Ref<IPatienceRestoration> GetRestoredValue() override;

private:
    float _minModValue = 0.0f;
    float _minMultValue = 0.0f;
};

} // namespace Quill::FW2
