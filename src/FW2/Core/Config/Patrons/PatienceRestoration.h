#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"

namespace Quill::FW2 {

/// Patience that is given back to a waiting patron. The two amounts add up.
class IPatienceRestoration : public virtual Object {
public:
    /// A fraction of the patron's whole patience.
    virtual float PercentRestored() const = 0;
    /// In seconds.
    virtual float ValueRestored() const = 0;
};

/// An amount of patience that is found by tag: that of an order, or of the appetizers.
class PatienceRestoration final : public IPatienceRestoration, public TaggableMixin {
public:
    static void Describe(TypeBuilder<PatienceRestoration>& type);

    float PercentRestored() const override { return _percentRestored; }
    void SetPercentRestored(float fraction) { _percentRestored = fraction; }
    float ValueRestored() const override { return _valueRestored; }
    void SetValueRestored(float seconds) { _valueRestored = seconds; }

    bool operator==(const PatienceRestoration& other) const;

private:
    float _percentRestored = 0.0f;
    float _valueRestored = 0.0f;
};

using ITaggablePatienceRestoration = PatienceRestoration;

} // namespace Quill::FW2
