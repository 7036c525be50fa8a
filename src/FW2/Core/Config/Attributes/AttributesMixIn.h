#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/DataIdentifier.h"

#include <vector>

namespace Quill::FW2 {

/// Gives a config its "attributes", each written with its "$type". Every look-up gives the first match, or nothing.
template <class TAttribute>
class AttributesMixIn {
public:
    using IdentifierLink = decltype(std::declval<TAttribute>().Identifier());

    static void Describe(TypeBuilder<AttributesMixIn>& type) {
        type.template Field<&AttributesMixIn::_attributes>("attributes");
    }

    const std::vector<Ref<TAttribute>>& Attributes() const { return _attributes; }

    template <class T>
    Ref<T> GetAttribute() const {
        const auto isWanted = [](const Ref<TAttribute>& attribute) { return attribute.template Is<T>(); };
        return FirstOrDefault(_attributes, isWanted).template As<T>();
    }

    /// One with that identifier's key but of another kind is passed over.
    template <class T = TAttribute>
    Ref<T> GetAttribute(const IdentifierLink& identifier) const {
        const auto isWanted = [&identifier](const Ref<TAttribute>& attribute) {
            return attribute.template Is<T>() && identifier && identifier->Equals(attribute->Identifier());
        };
        return FirstOrDefault(_attributes, isWanted).template As<T>();
    }

private:
    std::vector<Ref<TAttribute>> _attributes;
};

} // namespace Quill::FW2
