#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Framework/StateComponent.h"

namespace Quill::FW2 {

class IPatron;

/// A change that is made to something for a while, and then taken back.
class IModification : public virtual Object {
public:
    virtual int Priority() const = 0;
};

/// A modification of a `TOwner`, which carries it as a state.
template <class TOwner>
class IModificationOf : public virtual IModification, public virtual IStateComponent<TOwner> {};

/// A modification of a patron.
class IPatronModification : public virtual IModificationOf<IPatron> {};

} // namespace Quill::FW2
