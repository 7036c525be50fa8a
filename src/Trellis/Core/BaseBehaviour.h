#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Trellis/Fwd.h"

#include <exception>
#include <string>
#include <string_view>

namespace Quill::Trellis {

/// Invokes a callback that may be empty.
template <class... Parameters, class... Arguments>
void TriggerCallback(const Action<Parameters...>& callback, Arguments&&... arguments) {
    callback.InvokeIfSet(std::forward<Arguments>(arguments)...);
}

/// Base of nearly every component of the framework and the game.
class BaseBehaviour : public Component {
public:
    static void Describe(TypeBuilder<BaseBehaviour>& type);

    // Development chatter, which the game never writes. What must be seen goes to `Log`.
    void Print(std::string_view /*message*/) const {}
    void PrintWarning(std::string_view /*message*/) const {}
    void PrintError(std::string_view /*message*/) const {}
    void PrintException(std::exception_ptr /*error*/) const {}
    /// Whether content asked this component for its development chatter, which outside services may also write.
    bool IsVerbose() const { return _verbose; }

    /// A `T` on this object or else in any scene. Warns, since content should have linked it; none is an error.
    template <class T>
    Handle<T> FindComponent() const {
        return CheckedCast<T>(FindAndComplain(typeid(T), LookUp::Component));
    }

    /// The same for an interface.
    template <class T>
    Handle<T> FindInterface() const {
        return CheckedCast<T>(FindAndComplain(typeid(T), LookUp::Interface));
    }

    template <class T>
    void FindAndAssignComponentIfNull(Handle<T>& field) const {
        if (!field) {
            field = FindComponent<T>();
        }
    }

    template <class T>
    void FindAndAssignInterfaceIfNull(Handle<T>& field) const {
        if (!field) {
            field = FindInterface<T>();
        }
    }

    Handle<SceneObject> CreateChildIfNotExists(const std::string& name) const;

private:
    enum class LookUp { Component, Interface };

    Object* FindAndComplain(const std::type_info& type, LookUp lookUp) const;

    bool _verbose = false;
};

/// Every field that a table describes is stored, maps and polymorphic records included, so this adds nothing.
using SerializedBaseBehaviour = BaseBehaviour;

} // namespace Quill::Trellis
