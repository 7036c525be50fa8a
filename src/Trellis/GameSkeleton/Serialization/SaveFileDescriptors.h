#pragma once

#include "Trellis/GameSkeleton/Serialization/FileResults.h"
#include "Trellis/GameSkeleton/Serialization/ManagedData.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// Names one file among those of a record type, such as a slot. Only a processor knows what it means.
class ISaveFileDescriptor : public virtual Object {};

using SaveFileDescriptors = std::vector<Ref<ISaveFileDescriptor>>;

/// Picks among the files of a record type.
class ISaveFileFilter : public virtual Object {
public:
    virtual std::vector<std::string> Filter(const std::vector<std::string>& files) const = 0;
};

/// Turns a file's path back into its descriptor.
class ISaveFileDescriber : public virtual Object {
public:
    /// Empty for a path that it does not understand.
    virtual Ref<ISaveFileDescriptor> Describe(const std::string& filePath) const = 0;
};

/// The outcome of describing a path. A success may still be without a descriptor.
struct DescribeFileResult : FileResult<DescribeFileResultCode> {
    Ref<ISaveFileDescriptor> Descriptor;
};

/// A record type and one of its files.
class TypeDescriptor {
public:
    TypeDescriptor(RecordType type, Ref<ISaveFileDescriptor> descriptor)
        : _type(type), _descriptor(std::move(descriptor)) {}

    RecordType Type() const { return _type; }
    void SetType(RecordType type) { _type = type; }
    const Ref<ISaveFileDescriptor>& Descriptor() const { return _descriptor; }

private:
    RecordType _type;
    Ref<ISaveFileDescriptor> _descriptor;
};

/// The same with the type given at compile time.
template <class T>
class TypeDescriptorOf final : public TypeDescriptor {
public:
    explicit TypeDescriptorOf(Ref<ISaveFileDescriptor> descriptor) : TypeDescriptor(RecordType::Of<T>(), descriptor) {}
};

/// A record and the file to save it to. Its type is the record's own class.
class ObjectDescriptor : public TypeDescriptor {
public:
    ObjectDescriptor(Ref<Object> data, Ref<ISaveFileDescriptor> descriptor)
        : TypeDescriptor(RecordType::OfValue(data), descriptor), _data(data) {}

    const Ref<Object>& Data() const { return _data; }
    void SetData(Ref<Object> data) { _data = std::move(data); }

private:
    Ref<Object> _data;
};

/// The same with `T` as its type, also for a record of a subclass.
template <class T>
class ObjectDescriptorOf final : public ObjectDescriptor {
public:
    ObjectDescriptorOf(Ref<T> data, Ref<ISaveFileDescriptor> descriptor) : ObjectDescriptor(data, descriptor) {
        SetType(RecordType::Of<T>());
    }

    Ref<T> Data() const { return ObjectDescriptor::Data().template Cast<T>(); }
};

} // namespace Quill::Trellis
