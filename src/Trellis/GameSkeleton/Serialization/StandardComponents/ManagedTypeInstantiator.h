#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Serialization/ManagedData.h"

#include <string>

namespace Quill::Trellis {

/// Tells a save-data processor which class of `T` it handles, and makes fresh records of it.
template <class T>
class ManagedTypeInstantiator : public BaseBehaviour {
public:
    virtual RecordType GetManagedType() const = 0;
    virtual Ref<T> InstantiateManagedType() const = 0;
};

using ManagedDataInstantiator = ManagedTypeInstantiator<IManagedData>;
using ManagedMetaInstantiator = ManagedTypeInstantiator<IManagedMeta>;

/// Logs an error unless `type` implements the interface `managed`, and says whether it does.
bool CheckManagedType(RecordType type, RecordType managed);

/// An instantiator for any registered class, which scene data names.
template <class T>
class ManagedTypeActivator final : public ManagedTypeInstantiator<T> {
public:
    static void Describe(TypeBuilder<ManagedTypeActivator>& type) {
        type.template Field<&ManagedTypeActivator::_typeName>("typeName");
    }

    /// None when the name is unknown.
    RecordType GetManagedType() const override {
        if (!_type) {
            _type = RecordType::Named(_typeName);
        }
        return _type;
    }

    /// Empty for a class that is no `T`, and an `InvalidOperationError` for an unknown name.
    Ref<T> InstantiateManagedType() const override {
        const Ref<Object> record = TypeInfo::For(GetManagedType().Id()).Create();
        return CheckManagedType(GetManagedType(), RecordType::Of<T>()) ? record.Cast<T>() : nullptr;
    }

private:
    std::string _typeName;
    mutable RecordType _type;
};

using ManagedDataActivator = ManagedTypeActivator<IManagedData>;
using ManagedMetaActivator = ManagedTypeActivator<IManagedMeta>;

} // namespace Quill::Trellis
