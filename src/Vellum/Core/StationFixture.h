#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/StationRoles.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {
class GameSceneController;
}

namespace Quill::Vellum {

/// A slot, supply, dispenser or tool, which finds its station's roles once its scene is initialised. Without them it
/// does nothing.
class StationFixture : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StationFixture>& type);

    /// The identifier of the station's owner.
    const std::string& PreparerKey() const { return _preparerKey; }

protected:
    void OnFirstFrame() override;
    virtual void FindRoles() = 0;

    /// Empty unless a `Role` is registered in the scene under that identifier.
    template <class Role>
    Handle<Role> FindRole(std::string_view identifier) const {
        return FindRegistered(identifier).template As<Role>();
    }

private:
    Handle<Object> FindRegistered(std::string_view identifier) const;

    std::string _preparerKey;
    Handle<GameSceneController> _controller;
};

/// A fixture that makes items of one kind, which can therefore be loaded ahead.
class IHasLoadableItem : public virtual Object {
public:
    virtual const DataConfigWrapper<IItemConfig>& Config() const = 0;
};

} // namespace Quill::Vellum
