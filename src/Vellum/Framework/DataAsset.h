#pragma once

#include "Trellis/Core/BaseScriptableObject.h"
#include "Vellum/Framework/ContentShorthand.h"

namespace Quill::Vellum {

/// An asset that only holds one record, so that the record has a file of its own and can be shared.
template <class TData>
class DataAsset : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<DataAsset>& type) {
        type.template Field<&DataAsset::_data>("data").Shorthand(
            [](const Json& written) { return ContentShorthand::ExpandAsset(written, typeid(TData)); });
    }

    const Ref<TData>& Data() const { return _data; }
    void SetData(const Ref<TData>& data) { _data = data; }
    TData* operator->() const { return &*_data; }

private:
    Ref<TData> _data;
};

/// An asset of `BaseAsset`'s family whose record is a `TData`.
template <class TData, class BaseAsset>
class NarrowedDataAsset : public BaseAsset {
public:
    static void Describe(TypeBuilder<NarrowedDataAsset>& type) {
        type.template Base<BaseAsset>().template AfterLoad<&NarrowedDataAsset::CheckKind>().Shorthand(
            [](const Json& written) { return ContentShorthand::ExpandAsset(written, typeid(TData)); });
    }

    Ref<TData> Data() const { return BaseAsset::Data().template Cast<TData>(); }
    TData* operator->() const { return &*Data(); }

private:
    /// Throws while the file is being read, when the message can still name it.
    void CheckKind() const { Data(); }
};

/// A field that holds a record in place or points to an asset that holds it. A copy shares the record.
template <class TData>
class DataWrapper : public virtual Object {
public:
    static void Describe(TypeBuilder<DataWrapper>& type) {
        type.template Field<&DataWrapper::_useAsset>("useAsset")
            .template Field<&DataWrapper::_asset>("asset")
            .template Field<&DataWrapper::_data>("data")
            .Shorthand([](const Json& written) { return ContentShorthand::ExpandWrapper(written, typeid(TData)); });
    }

    /// The asset's record if the asset is to be used and there is one; otherwise the record in place, if any.
    Ref<TData> Config() const { return _useAsset && _asset ? _asset->Data() : _data; }

    /// A record that code sets wins over an asset chosen earlier.
    void SetConfig(const Ref<TData>& data) {
        _data = data;
        _asset = nullptr;
        _useAsset = false;
    }

    bool UseAsset() const { return _useAsset; }
    void SetUseAsset(bool useAsset) { _useAsset = useAsset; }

private:
    bool _useAsset = false;
    // Assets link to each other in circles, so only the store owns them.
    Handle<DataAsset<TData>> _asset;
    Ref<TData> _data;
};

} // namespace Quill::Vellum
