#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Vellum/Framework/RuntimeDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Vellum {

/// Where one kind's catalog departs from the usual way of initialising.
struct CatalogRules {
    bool initializesDefinitions = true;
    /// Passes over an entry that is missing or has no key. Otherwise a missing one throws, and "" is a key like any
    /// other.
    bool skipsKeyless = true;
};

/// What the catalogs of all kinds have in common.
class DefinitionCatalog : public virtual IHasKey, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<DefinitionCatalog>& type);

    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }

    bool IsInitialized() const override { return _isInitialized; }
    virtual void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    /// For authoring tools; the game never calls it.
    virtual void InitializeInEditorIfNeeded() {}

    /// The id of the file that it was read from, for messages; empty when there was none.
    const std::string& SourceFile() const { return _sourceFile; }

protected:
    [[noreturn]] void ThrowDuplicateKey(std::string_view key) const;

    // For kinds that report bad content and stay uninitialised instead.
    void LogDuplicateKey(std::string_view key) const;
    void LogFault(const std::string& message) const;

private:
    std::string WithSourceFile(const std::string& message) const;
    void RememberSourceFile();

    std::string _key;
    std::string _sourceFile;
    bool _isInitialized = false;
};

using IDefinitionCatalog = DefinitionCatalog;

/// The definitions of one kind, in the designers' order. They are found by key once it is initialised.
template <class TDefinition>
class DefinitionCatalogBase : public DefinitionCatalog {
public:
    static void Describe(TypeBuilder<DefinitionCatalogBase>& type) {
        type.template Base<DefinitionCatalog>()
            .template Field<&DefinitionCatalogBase::_definitions>("definitions")
            .Shorthand(&ListOf<TDefinition>);
    }

    /// For a subclass whose entries are mostly of a subclass too: `type.Shorthand(&ListOf<StandardLevelDefinition>)`.
    template <class TDefault>
    static Json ListOf(const Json& written) {
        return ContentShorthand::ExpandCatalog(written, typeid(TDefault));
    }

    const std::vector<Ref<TDefinition>>& Definitions() const { return _definitions; }
    void SetDefinitions(std::vector<Ref<TDefinition>> definitions) { _definitions = std::move(definitions); }

    void Initialize() override { InitializeDefinitions({}); }

    bool TryGetDefinition(std::string_view key, Ref<TDefinition>& definition) const {
        return _definitionsByKey.TryGet(key, definition);
    }

    /// Empty for an unknown key.
    virtual Ref<TDefinition> GetDefinition(std::string_view key) const { return _definitionsByKey.GetOrDefault(key); }

    /// By position in the list, counted from 1.
    bool TryGetDefinition(int number, Ref<TDefinition>& definition) const {
        definition = GetDefinition(number);
        return static_cast<bool>(definition);
    }

    Ref<TDefinition> GetDefinition(int number) const {
        return number >= 1 && number <= Count(_definitions) ? _definitions[number - 1] : nullptr;
    }

protected:
    /// Initialises, numbers and files each entry in turn, then sets the flag. A duplicate key throws `ArgumentError`.
    void InitializeDefinitions(CatalogRules rules) {
        _definitionsByKey.clear();
        for (int index = 0; index < Count(_definitions); ++index) {
            const Ref<TDefinition> definition = _definitions[index];
            if (rules.skipsKeyless && (!definition || LookUpKeyOf(*definition).empty())) {
                continue;
            }
            if (rules.initializesDefinitions) {
                definition->Initialize();
            }
            AssignNumber(*definition, index + 1);
            const std::string key = LookUpKeyOf(*definition);
            if (!_definitionsByKey.TryAdd(key, definition)) {
                ThrowDuplicateKey(key);
            }
        }
        SetIsInitialized(true);
    }

    /// For kinds that are found by something other than their own key.
    virtual std::string LookUpKeyOf(const TDefinition& definition) const { return definition.Key(); }

    /// For kinds whose definitions know their position, counted from 1.
    virtual void AssignNumber(TDefinition& /*definition*/, int /*number*/) {}

    std::vector<Ref<TDefinition>> _definitions;
    OrderedMap<std::string, Ref<TDefinition>> _definitionsByKey;
};

/// The asset of any catalog.
using DefinitionCatalogAsset = DataAsset<DefinitionCatalog>;

/// The asset of one kind of catalog: `using LockCatalogAsset = DefinitionCatalogAssetBase<LockCatalog>;`
template <class TCatalog>
using DefinitionCatalogAssetBase = NarrowedDataAsset<TCatalog, DefinitionCatalogAsset>;

/// A field that holds a catalog in place or points to its asset. `TCatalog` may still be incomplete.
template <class TCatalog>
class DefinitionCatalogWrapper : public DataWrapper<DefinitionCatalog> {
public:
    static void Describe(TypeBuilder<DefinitionCatalogWrapper>& type) {
        type.template Base<DataWrapper>().template AfterLoad<&DefinitionCatalogWrapper::CheckKind>().Shorthand(
            [](const Json& written) {
                return ContentShorthand::ExpandWrapper(ContentShorthand::ExpandList(written), typeid(TCatalog));
            });
    }

    /// Empty when there is none. Throws `InvalidCastError` for a catalog of another kind.
    Ref<TCatalog> Catalog() const { return Config().template Cast<TCatalog>(); }
    void SetCatalog(const Ref<TCatalog>& catalog) { SetConfig(catalog); }

private:
    /// Throws while the file is being read, when the message can still name it.
    void CheckKind() const { Catalog(); }
};

} // namespace Quill::Vellum
