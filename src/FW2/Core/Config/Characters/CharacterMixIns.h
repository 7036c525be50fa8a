#pragma once

#include "Engine/Core/Curve.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"

namespace Quill::FW2 {

/// Gives a definition the "startingLevel" of a new save record.
class StartingLevelMixIn : public virtual Object {
public:
    static void Describe(TypeBuilder<StartingLevelMixIn>& type);

    explicit StartingLevelMixIn(int startingLevel = 0) : _startingLevel(startingLevel) {}

    int StartingLevel() const { return _startingLevel; }
    void SetStartingLevel(int level) { _startingLevel = level; }

private:
    int _startingLevel;
};

using IHasStartingLevel = StartingLevelMixIn;

/// Gives a character "resources" of its own, such as a patron's tokens. They are all that it has to initialise.
class OwnResourcesMixIn : public virtual IInitializable {
public:
    static void Describe(TypeBuilder<OwnResourcesMixIn>& type);

    /// Empty when it has none.
    Ref<IResourceCatalog> Resources() const { return _resources.Catalog(); }

    bool IsInitialized() const override;
    void Initialize() override;

private:
    DefinitionCatalogWrapper<ResourceCatalog> _resources;
};

/// Gives a visitor its walk.
class MovementMixIn {
public:
    static void Describe(TypeBuilder<MovementMixIn>& type);

    float MovementSpeed() const { return _movementSpeed; }
    /// The speed's profile over one walk.
    const Curve& MovementCurve() const { return _movementCurve; }

private:
    float _movementSpeed = 0.0f;
    Curve _movementCurve;
};

} // namespace Quill::FW2
