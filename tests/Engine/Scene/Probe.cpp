/*
 * Describes the shared test types to the reflection system and gives Probe its voice in the
 * Journal. The names set here are the ones the JSON of the tests uses for fields and for methods
 * in event bindings.
 */
#include "Engine/Scene/Probe.h"

namespace Quill::Testing {

QUILL_REGISTER(Ingredient, Object);
QUILL_REGISTER(Herb, Ingredient);
QUILL_REGISTER(Recipe, Asset);
QUILL_REGISTER(Probe, Component);
QUILL_REGISTER(EarlyProbe, Probe);

void Ingredient::Describe(TypeBuilder<Ingredient>& type) {
    type.Field<&Ingredient::weight>("weight").Field<&Ingredient::shelf>("shelf");
}

void Recipe::Describe(TypeBuilder<Recipe>& type) {
    type.Field<&Recipe::next>("next")
        .Field<&Recipe::ingredients>("ingredients")
        .Field<&Recipe::prices>("prices")
        .Field<&Recipe::levels>("levels")
        .Field<&Recipe::mood>("mood")
        .Field<&Recipe::tint>("tint");
}

// Take is described three times under one name, so that a binding has to choose by argument.
// Inspect accepts nothing but a Probe and has no overload to fall back on.
void Probe::Describe(TypeBuilder<Probe>& type) {
    type.Field<&Probe::number>("number")
        .Field<&Probe::other>("other")
        .Field<&Probe::ingredient>("ingredient")
        .Field<&Probe::spawn>("spawn")
        .Field<&Probe::onNumber>("onNumber")
        .Field<&Probe::onComponent>("onComponent")
        .Method<&Probe::Note>("Note")
        .Method<[](Probe& probe) { probe.Note("nothing"); }>("Take")
        .Method<[](Probe& probe, int number) { probe.Note(std::to_string(number)); }>("Take")
        .Method<[](Probe& probe, Handle<Probe> taken) { probe.Note(taken->GetObject()->Name()); }>("Take")
        .Method<[](Probe& probe, Handle<Probe> taken) { probe.Note("looks at " + taken->GetObject()->Name()); }>(
            "Inspect");
}

void Probe::Note(const std::string& what) {
    // Written before the reaction runs, because the reaction may throw or destroy this very
    // component, and the line has to be there all the same.
    Global<Journal>().lines.push_back(GetObject()->Name() + " " + what);
    reaction.InvokeIfSet(what);
}

void EarlyProbe::Describe(TypeBuilder<EarlyProbe>& type) {
    // Runs its hooks ahead of a plain Probe, even when that one sits on the parent object. The
    // fields and methods come from Probe through the registered base.
    type.Attribute(ExecutionOrder{-50});
}

} // namespace Quill::Testing
