#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// A mark or a piece of behaviour on a view. What its `Describe` lists can be reached by name.
class IUITrait : public virtual Object {
public:
    /// The field of that name as a `Json`, the way content writes it; null when there is none.
    virtual AnyValue GetValue(std::string_view name) const;

    /// Throws `InvalidCastError` for a field of another type. Without such a field it gives what the untyped form
    /// answers, if that is a `T`, and else `T`'s default.
    template <class T>
    T GetValue(std::string_view name) const {
        const Member member = FindField(name);
        if (!member.codec) {
            T value{};
            GetValue(name).TryGet(value);
            return value;
        }
        if (member.codec != &CodecFor<T>::Get()) {
            throw InvalidCastError("The field \"" + std::string(name) + "\" of " + ToString() + " has another type.");
        }
        return *static_cast<const T*>(member.value);
    }

    /// Calls the method of that name which takes that many parameters. False when there is none.
    virtual bool Invoke(std::string_view name, const std::vector<AnyValue>& parameters = {});

private:
    struct Member {
        const Codec* codec = nullptr;
        const void* value = nullptr;
    };

    Member FindField(std::string_view name) const;
};

} // namespace Quill::Trellis
