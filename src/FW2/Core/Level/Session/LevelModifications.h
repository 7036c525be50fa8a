#pragma once

#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/StackableModification.h"

namespace Quill::FW2 {

/// A level modification whose priority and stacking come from content.
class StackableLevelModification : public StackableModification<ILevelModification> {};

/// Adds its values to a number of the level while it is in force, and takes them back on removal.
class StackableLevelAttributeModification : public StackableLevelModification {
public:
    static void Describe(TypeBuilder<StackableLevelAttributeModification>& type);

    float ModValue() const { return _modValue; }
    void SetModValue(float value) { _modValue = value; }
    float BaseMultValue() const { return _baseMultValue; }
    void SetBaseMultValue(float value) { _baseMultValue = value; }
    float MultValue() const { return _multValue; }
    void SetMultValue(float value) { _multValue = value; }

    void OnAddedTo(const Handle<IModdableLevelSession>& owner) final { AddTo(owner, 1.0f); }
    void OnRemovedFrom(const Handle<IModdableLevelSession>& owner) final { AddTo(owner, -1.0f); }

private:
    /// Adds its values, times `sign`.
    virtual void AddTo(const Handle<IModdableLevelSession>& session, float sign) const = 0;

    float _modValue = 0.0f;
    float _baseMultValue = 0.0f;
    float _multValue = 0.0f;
};

/// Lengthens or shortens a level, if its limit is of the kind named.
class LevelLimitModification final : public StackableLevelAttributeModification {
public:
    static void Describe(TypeBuilder<LevelLimitModification>& type);

    Constants::LimitType LimitType() const { return _limitType; }
    void SetLimitType(Constants::LimitType limitType) { _limitType = limitType; }
    const TypeList& RegisteredTypes() const override { return TypesOf<LevelLimitModification>(); }

private:
    void AddTo(const Handle<IModdableLevelSession>& session, float sign) const override;

    Constants::LimitType _limitType = Constants::LimitType::Patrons;
};

/// Speeds up or slows down all of a level's clocks.
class LevelTimeScaleModification final : public StackableLevelAttributeModification {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<LevelTimeScaleModification>(); }

private:
    void AddTo(const Handle<IModdableLevelSession>& session, float sign) const override;
};

} // namespace Quill::FW2
