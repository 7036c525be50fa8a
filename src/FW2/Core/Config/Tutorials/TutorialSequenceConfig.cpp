/*
 * Registers the two kinds of numbered tutorial, their assets and the catalog of scripted ones, and
 * binds their fields. Both kinds share the number and the label through a common base.
 */
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(NumberedTutorialConfig, DataConfigBase);
QUILL_REGISTER(TutorialSequenceConfig, NumberedTutorialConfig);
QUILL_REGISTER(TutorialSequenceConfigAsset, DataConfigAsset);
QUILL_REGISTER(GameplayContextualTutorialSequenceConfig, NumberedTutorialConfig);
QUILL_REGISTER(GameplayContextualTutorialSequenceConfigAsset, DataConfigAsset);
QUILL_REGISTER(TutorialSequenceDefinition, LabelledDefinitionOf<TutorialSequenceConfig>);
QUILL_REGISTER(TutorialSequenceCatalog, DefinitionCatalogBase<TutorialSequenceDefinition>);
QUILL_REGISTER(TutorialSequenceCatalogAsset, DefinitionCatalogAsset);

void NumberedTutorialConfig::Describe(TypeBuilder<NumberedTutorialConfig>& type) {
    type.Field<&NumberedTutorialConfig::_tutorialNumber>("tutorialNumber");
}

// The key "intro" gives "[intro]"; an empty key gives the default label. The tutorial number is
// not part of it.
std::string NumberedTutorialConfig::ListElementLabel() const {
    return Key().empty() ? Constants::DefaultListElementLabel : "[" + Key() + "]";
}

// Names the availability mix-in as a base so that its fields are described along with the
// sequence.
void TutorialSequenceConfig::Describe(TypeBuilder<TutorialSequenceConfig>& type) {
    type.Base<AvailabilityMixIn>().Field<&TutorialSequenceConfig::_tutorialSequence>("tutorialSequence");
}

// The same field name as in TutorialSequenceConfig, but it holds a list of steps, not one script.
void GameplayContextualTutorialSequenceConfig::Describe(TypeBuilder<GameplayContextualTutorialSequenceConfig>& type) {
    type.Field<&GameplayContextualTutorialSequenceConfig::_tutorialSequence>("tutorialSequence");
}

} // namespace Quill::FW2
