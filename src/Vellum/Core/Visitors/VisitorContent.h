#pragma once

#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>
#include <vector>

namespace Quill::Vellum {

// The bases of the game's patron and pest content. The game narrows them to its own classes, and names the assets
// over those, so that content needs no "$type" below a file's first line:
//
//     class PatronDefinition : public RuntimeDefinitionBase<PatronConfig, PatronDefinitionBase> { ... };
//     class PatronCatalog : public PatronCatalogBase<PatronDefinition> { ... };
//     using PatronConfigAsset = DataConfigAssetBase<PatronConfig>;
//     using PatronCatalogAsset = DefinitionCatalogAssetBase<PatronCatalog>;

/// Somebody who comes to the shop during a level.
class VisitorConfigBase : public DataConfigBase {};

/// A visitor who orders.
class PatronConfigBase : public VisitorConfigBase {};

/// A visitor who disturbs.
class PestConfigBase : public VisitorConfigBase {};

/// A patron in a catalog. Initialising it leaves its config alone.
class PatronDefinitionBase : public RuntimeDefinitionBase<PatronConfigBase> {
public:
    void Initialize() override { SetIsInitialized(true); }
};

/// A pest in a catalog. Initialising it leaves its config alone.
class PestDefinitionBase : public RuntimeDefinitionBase<PestConfigBase> {
public:
    void Initialize() override { SetIsInitialized(true); }
};

using IVisitorConfig = VisitorConfigBase;
using IPatronConfig = PatronConfigBase;
using IPestConfig = PestConfigBase;
using IPatronDefinition = PatronDefinitionBase;
using IPestDefinition = PestDefinitionBase;

/// What the catalogs of patrons and pests have in common.
template <class TDefinition>
class VisitorCatalogBase : public DefinitionCatalogBase<TDefinition> {
public:
    using DefinitionCatalogBase<TDefinition>::GetDefinition;

    static void Describe(TypeBuilder<VisitorCatalogBase>& type) {
        type.template Base<DefinitionCatalogBase<TDefinition>>();
    }

    /// A duplicate key is logged and leaves it uninitialised, with the entries before it filed.
    void Initialize() override {
        this->SetIsInitialized(false);
        this->_definitionsByKey.clear();
        for (const Ref<TDefinition>& definition : this->_definitions) {
            definition->Initialize();
            if (!this->_definitionsByKey.TryAdd(definition->Key(), definition)) {
                this->LogDuplicateKey(definition->Key());
                return;
            }
        }
        this->SetIsInitialized(true);
    }

    /// Throws `KeyNotFoundError` for an unknown key, unless a subclass overrides it to give nothing.
    Ref<TDefinition> GetDefinition(std::string_view key) const override { return this->_definitionsByKey.At(key); }
};

/// Patrons in the designers' order, found by key.
template <class TDefinition = IPatronDefinition>
class PatronCatalogBase : public VisitorCatalogBase<TDefinition> {
public:
    static void Describe(TypeBuilder<PatronCatalogBase>& type) {
        type.template Base<VisitorCatalogBase<TDefinition>>();
    }

    const std::vector<Ref<TDefinition>>& Patrons() const { return this->Definitions(); }
    bool TryGetPatron(std::string_view key, Ref<TDefinition>& patron) const {
        return this->TryGetDefinition(key, patron);
    }
    Ref<TDefinition> GetPatron(std::string_view key) const { return this->GetDefinition(key); }
};

/// Pests in the designers' order, found by key.
template <class TDefinition = IPestDefinition>
class PestCatalogBase : public VisitorCatalogBase<TDefinition> {
public:
    static void Describe(TypeBuilder<PestCatalogBase>& type) { type.template Base<VisitorCatalogBase<TDefinition>>(); }

    const std::vector<Ref<TDefinition>>& Pests() const { return this->Definitions(); }
    bool TryGetPest(std::string_view key, Ref<TDefinition>& pest) const { return this->TryGetDefinition(key, pest); }
    Ref<TDefinition> GetPest(std::string_view key) const { return this->GetDefinition(key); }
};

// The catalogs as the shop floor sees them. The game's own name their definitions: `IPatronCatalog<PatronDefinition>`.
template <class TDefinition = IPatronDefinition>
using IPatronCatalog = PatronCatalogBase<TDefinition>;
template <class TDefinition = IPestDefinition>
using IPestCatalog = PestCatalogBase<TDefinition>;

} // namespace Quill::Vellum
