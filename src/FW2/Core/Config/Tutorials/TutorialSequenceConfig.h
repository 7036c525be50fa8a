#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialStep.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// What both kinds of tutorial are filed under.
class NumberedTutorialConfig : public DataConfigBase, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<NumberedTutorialConfig>& type);

    int TutorialNumber() const { return _tutorialNumber; }

    std::string ListElementLabel() const override;
    std::string ToString() const override { return ListElementLabel(); }

private:
    int _tutorialNumber = 0;
};

/// A scripted tutorial, and when it may run.
class TutorialSequenceConfig final : public NumberedTutorialConfig, public AvailabilityMixIn {
public:
    static void Describe(TypeBuilder<TutorialSequenceConfig>& type);

    const Ref<TutorialConfig>& TutorialSequence() const { return _tutorialSequence; }

private:
    Ref<TutorialConfig> _tutorialSequence;
};

/// The steps that a level queues when the contextual tutorial of the same key starts.
class GameplayContextualTutorialSequenceConfig final : public NumberedTutorialConfig {
public:
    static void Describe(TypeBuilder<GameplayContextualTutorialSequenceConfig>& type);

    const std::vector<Ref<TutorialStep>>& TutorialSequence() const { return _tutorialSequence; }

private:
    std::vector<Ref<TutorialStep>> _tutorialSequence;
};

/// A scripted tutorial in a catalog or a level.
class TutorialSequenceDefinition final : public LabelledDefinitionOf<TutorialSequenceConfig> {
public:
    int TutorialNumber() const { return Config()->TutorialNumber(); }
};

/// Scripted tutorials. Unlike in other catalogs, positions count from 0; they are not the tutorials' numbers.
class TutorialSequenceCatalog final : public DefinitionCatalogBase<TutorialSequenceDefinition> {
public:
    const std::vector<Ref<TutorialSequenceDefinition>>& TutorialSequences() const { return Definitions(); }
    Ref<TutorialSequenceDefinition> GetTutorialSequence(std::string_view key) const { return GetDefinition(key); }
    Ref<TutorialSequenceDefinition> GetTutorialSequence(int index) const {
        return HasIndex(_definitions, index) ? _definitions[index] : nullptr;
    }
    bool TryGetTutorialSequence(const auto& keyOrIndex, Ref<TutorialSequenceDefinition>& tutorial) const {
        tutorial = GetTutorialSequence(keyOrIndex);
        return static_cast<bool>(tutorial);
    }

    void Initialize() override { InitializeDefinitions({.skipsKeyless = false}); }
};

using TutorialSequenceConfigAsset = DataConfigAssetBase<TutorialSequenceConfig>;
using TutorialSequenceCatalogAsset = DefinitionCatalogAssetBase<TutorialSequenceCatalog>;
using GameplayContextualTutorialSequenceConfigAsset = DataConfigAssetBase<GameplayContextualTutorialSequenceConfig>;

} // namespace Quill::FW2
