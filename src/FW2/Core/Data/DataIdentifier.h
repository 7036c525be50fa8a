#pragma once

#include "FW2/Core/Data/LocalizedMixIns.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::FW2 {

/// Names an attribute of abilities, tools, decorations or pests. Its key is its identity.
class DataIdentifier : public DataConfigBase, public LocalizedNamesMixIn, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<DataIdentifier>& type);

    bool Equals(const Ref<DataIdentifier>& other) const { return other && other->Key() == Key(); }
};

/// Base of an attribute: a value that goes by the key, names and label of its "identifier".
template <class TIdentifier>
class IAttributeData : public virtual IHasKey, public virtual IHasLocalizedNames, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<IAttributeData>& type) {
        type.template Field<&IAttributeData::_identifier>("identifier");
    }

    Ref<TIdentifier> Identifier() const { return _identifier.Config(); }

    std::string Key() const override { return Identifier()->Key(); }
    void SetKey(std::string key) override { Identifier()->SetKey(std::move(key)); }
    const LocalizedString& FullName() const override { return Identifier()->FullName(); }
    const LocalizedString& ShortName() const override { return Identifier()->ShortName(); }
    std::string ListElementLabel() const override { return Identifier()->ListElementLabel(); }

private:
    DataConfigWrapper<TIdentifier> _identifier;
};

template <class TIdentifier>
using IHasDataIdentifier = IAttributeData<TIdentifier>;

} // namespace Quill::FW2
