#pragma once

#include "FW2/Core/Mechanics/Modifications/IModifiable.h"
#include "Vellum/Framework/Contracts.h"

#include <vector>

namespace Quill::FW2 {

/// Base of a tool's states.
class IToolState : public virtual IStateComponent<ITool> {};

/// A tool in a level. It may be made of parts, which are tools in turn.
class ITool : public virtual IHasStateComponents<ITool, IToolState>,
              public virtual IModifiableOf<ITool, IToolModification>,
              public virtual IInitializable {
public:
    virtual Ref<IToolConfig> Config() const = 0;
    virtual void SetConfig(const Ref<IToolConfig>& config) = 0;
    virtual Handle<ILevelSession> LevelSession() const = 0;

    virtual Handle<ITool> RootTool() = 0;
    virtual Handle<ITool> ParentTool() const = 0;
    virtual std::vector<Handle<ITool>> Parts() const = 0;

    virtual Observable<Handle<ITool>> OnInitializedAsObservable() const = 0;

    bool HasParent() const { return static_cast<bool>(ParentTool()); }
    bool HasParts() const { return !Parts().empty(); }
    bool IsRoot() const { return !HasParent(); }
    bool IsPart() const { return HasParent(); }
    bool IsComposite() const { return HasParts(); }
    /// A part that has parts.
    bool IsModule() const { return IsComposite() && IsPart(); }
};

/// Whether the tool can be used.
class IToolUsageState : public virtual IToolState {
public:
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;
    virtual Observable<Handle<IToolUsageState>> OnStateChangedAsObservable() const = 0;

    bool IsDisabled() const { return !IsEnabled(); }
};

/// Which way the tool's switch stands.
class IToolToggleState : public virtual IToolState {
public:
    virtual bool IsPositive() const = 0;
    virtual void SetIsPositive(bool isPositive) = 0;
    virtual Observable<Handle<IToolToggleState>> OnStateChangedAsObservable() const = 0;

    bool IsNegative() const { return !IsPositive(); }
};

/// Whether the tool has recovered from its last use.
class IToolCooldownState : public virtual IToolState {
public:
    virtual bool IsReady() const = 0;
    virtual void SetIsReady(bool isReady) = 0;
    virtual Observable<Handle<IToolCooldownState>> OnStateChangedAsObservable() const = 0;

    bool IsRecharge() const { return !IsReady(); }
};

/// Which of its ways of working the tool is set to.
class IToolModeState : public virtual IToolState {
public:
    virtual int Mode() const = 0;
    virtual void SetMode(int mode) = 0;
    virtual Observable<Handle<IToolModeState>> OnStateChangedAsObservable() const = 0;
};

} // namespace Quill::FW2
