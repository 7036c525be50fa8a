#pragma once

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Data/LocalizedMixIns.h"

#include <cstdint>
#include <string>

namespace Quill::FW2 {

/// How much progress one tier of a task asks for, and how that is put to the player.
class TaskTarget : public LocalizedDescriptionMixIn, public virtual IHasListElementLabel {
public:
    /// Progress is counted in whole numbers, whatever the type that the target is written in.
    std::int64_t Value() const { return LongValue(); }
    virtual std::int64_t LongValue() const = 0;

    std::string ToString() const override { return ListElementLabel(); }
};

using ITaskTarget = TaskTarget;

/// A target that is written as a `T`.
template <class T>
class TaskTargetOf : public TaskTarget {
public:
    static void Describe(TypeBuilder<TaskTargetOf>& type) {
        type.template Base<TaskTarget>().template Field<&TaskTargetOf::_value>("value");
    }

    T Value() const { return _value; }
    std::string ListElementLabel() const override { return ToText(_value); }

private:
    T _value{};
};

/// A target that needs no scaling.
template <class T>
class WholeTaskTarget final : public TaskTargetOf<T> {
public:
    std::int64_t LongValue() const override { return this->Value(); }
};

using IntTaskTarget = WholeTaskTarget<int>;
using LongTaskTarget = WholeTaskTarget<std::int64_t>;
using BoolTaskTarget = WholeTaskTarget<bool>;

/// A target that keeps so many decimal places: 1.5 with a precision of 2 counts as 150.
class FloatTaskTarget final : public TaskTargetOf<float> {
public:
    static void Describe(TypeBuilder<FloatTaskTarget>& type);

    std::int64_t LongValue() const override;

private:
    int _precision = 0;
};

} // namespace Quill::FW2
