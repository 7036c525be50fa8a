#pragma once

#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>

namespace Quill::FW2 {

/// A definition that knows its place in its catalog, counted from 1.
class NumberedDefinition : public LabelledDefinition {
public:
    void SetIndex(int index) { _number = index + 1; }

protected:
    int _number = 0;
};

template <class TConfig>
using NumberedDefinitionOf = RuntimeDefinitionBase<TConfig, NumberedDefinition>;

/// Throws `ArgumentError`, naming the catalog's file, unless the entry has a config.
void RequireConfig(const DefinitionCatalog& catalog, const RuntimeDefinition& entry, int number);

/// A catalog whose order is the order of play. Every entry takes its number, so none can be passed over.
template <class TDefinition>
class NumberedCatalog : public DefinitionCatalogBase<TDefinition> {
public:
    static void Describe(TypeBuilder<NumberedCatalog>& type) {
        type.template Base<DefinitionCatalogBase<TDefinition>>();
    }

    void Initialize() override { this->InitializeDefinitions({.skipsKeyless = false}); }
    std::string ToString() const override { return this->Key(); }

private:
    void AssignNumber(TDefinition& definition, int number) override {
        definition.SetIndex(number - 1);
        RequireConfig(*this, definition, number);
    }
};

} // namespace Quill::FW2
