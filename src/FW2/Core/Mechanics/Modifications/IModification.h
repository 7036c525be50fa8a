#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Framework/StateComponent.h"

namespace Quill::FW2 {

/// A change that is made to something for a while, and then taken back.
class IModification : public virtual Object {
public:
    virtual int Priority() const = 0;
};

/// Something that may be able to join others of its kind.
class IStackable : public virtual Object {
public:
    virtual bool Stackable() const = 0;
};

/// A modification that, if it is stackable, joins those present instead of competing with them.
class IStackableModification : public virtual IModification, public virtual IStackable {};

/// A modification of a `TOwner`, which carries it as a state. One object may be on several owners at once.
template <class TOwner>
class IModificationOf : public virtual IModification, public virtual IStateComponent<TOwner> {};

// One family for each kind of owner.
class IPatronModification : public virtual IModificationOf<IPatron> {};
class IPestModification : public virtual IModificationOf<IPest> {};
class ILevelModification : public virtual IModificationOf<IModdableLevelSession> {};
class ITimerModification : public virtual IModificationOf<IModdableTimer> {};
class IToolModification : public virtual IModificationOf<ITool> {};

/// A member of a family that may be stackable.
template <class TModification>
class IStackableModificationOf : public virtual TModification, public virtual IStackableModification {};

using IStackablePatronModification = IStackableModificationOf<IPatronModification>;
using IStackablePestModification = IStackableModificationOf<IPestModification>;
using IStackableLevelModification = IStackableModificationOf<ILevelModification>;
using IStackableTimerModification = IStackableModificationOf<ITimerModification>;
using IStackableToolModification = IStackableModificationOf<IToolModification>;

} // namespace Quill::FW2
