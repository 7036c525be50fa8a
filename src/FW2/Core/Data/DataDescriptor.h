#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// Ties a scene object to one piece of content, such as a patron or a level, which its identifier names.
template <class TDefinition, class TConfig, class TIdentifier = DataConfigWrapper<TConfig>>
class DataDescriptor : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DataDescriptor>& type) {
        type.template Base<BaseBehaviour>().template Field<&DataDescriptor::_identifier>("identifier");
    }

    const TIdentifier& Identifier() const { return _identifier; }
    TIdentifier& Identifier() { return _identifier; }

    /// Kept once it has been found; until then each call looks again.
    Ref<TDefinition> Definition() const {
        if (!_definition) {
            _definition = FetchDefinition();
        }
        return _definition;
    }

    /// The identifier's, kept in the same way.
    virtual Ref<TConfig> Config() const {
        if (!_config) {
            _config = _identifier.Config();
        }
        return _config;
    }

protected:
    /// Finds the definition of the config, as a rule in the game's configuration.
    virtual Ref<TDefinition> FetchDefinition() const = 0;

    TIdentifier _identifier;
    mutable Ref<TDefinition> _definition;
    mutable Ref<TConfig> _config;
};

/// A descriptor that is shown by a view: a patron, a pest, a tool, a worker.
template <class TDefinition, class TConfig, class TIdentifier, class TView>
class DataBehaviour : public DataDescriptor<TDefinition, TConfig, TIdentifier> {
public:
    static void Describe(TypeBuilder<DataBehaviour>& type) {
        type.template Base<DataDescriptor<TDefinition, TConfig, TIdentifier>>()
            .template Field<&DataBehaviour::_view>("view")
            .template Method<&DataBehaviour::SetView>("SetView");
    }

    Handle<TView> View() const { return _view; }
    virtual void SetView(const Handle<TView>& view) { _view = view; }

private:
    Handle<TView> _view;
};

} // namespace Quill::FW2
