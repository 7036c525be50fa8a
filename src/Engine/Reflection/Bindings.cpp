/*
 * Turns a text such as "Door:Lock.Open(3)" into an event binding, and later calls the method it
 * names. Parsing splits the text, finds the receiver, and gathers that object's methods of the
 * given name. It then either reads the constant for one of these overloads or ranks them against
 * the event's argument types. A call takes the first overload kept that accepts the actual values,
 * so the order set while parsing decides which method runs.
 */
#include "Engine/Reflection/Bindings.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/Reflection/ContentLinks.h"
#include "Engine/Reflection/ContentReader.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

/// How well a method suits an event, worst first.
enum class BindingFit { None, IgnoresArguments, CheckedCast, Upcast, Exact };

struct BindingText {
    std::string path;
    std::string component;
    std::string method;
    std::optional<Json> constant;
};

BindingText SplitBinding(std::string text) {
    BindingText parts;
    // The search starts at the first colon, so that parentheses in the path are not taken for a
    // constant: "Door (1):Add(5)" gives the path "Door (1)", the method "Add" and the constant 5.
    // Without a colon nothing is found here, and the check below throws.
    const size_t parenthesis = text.find('(', text.find(':'));
    if (parenthesis != std::string::npos && text.ends_with(')')) {
        std::string constant = text.substr(parenthesis + 1, text.size() - parenthesis - 2);
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        // Text in single quotes is taken as it stands, with no escapes resolved.
        const bool isText = constant.size() >= 2 && constant.starts_with('\'') && constant.ends_with('\'');
        parts.constant = isText ? Json(constant.substr(1, constant.size() - 2)) : Json::Parse(constant);
        text.resize(parenthesis);
    }
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        throw FormatError("expected \"path:Method\"");
    }
    parts.path = text.substr(0, colon);
    parts.method = text.substr(colon + 1);
    // The constant has been cut off by now, so the dot of a number such as 1.5 cannot be mistaken
    // for the one before the method. The last dot splits, which lets the type's name hold dots
    // itself.
    if (const size_t dot = parts.method.rfind('.'); dot != std::string::npos) {
        parts.component = parts.method.substr(0, dot);
        parts.method.erase(0, dot + 1);
    }
    return parts;
}

/// Its own first, so that they win ties against inherited ones.
std::vector<const MethodInfo*> BindableMethodsOf(const Object& object) {
    std::vector<const MethodInfo*> methods;
    const std::vector<TypeInfo::Ancestor>& lineage = object.GetType().Lineage();
    // The lineage starts with the most basic class, so it is walked backwards.
    for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
        for (const MethodInfo& method : ancestor->description->methods) {
            methods.push_back(&method);
        }
    }
    return methods;
}

// Goes through all receivers before it answers, since a later one may make the name ambiguous.
// Several receivers of one class are no conflict, and the first of them is taken; two of different
// classes with this method are an error. The names met on the way serve as suggestions when none
// matches.
Object& FindReceiver(const BindingText& parts, const LinkScope& scope) {
    Object* found = nullptr;
    std::vector<std::string> known;
    for (Object* receiver : BindingReceivers(ResolvePath(parts.path, scope), parts.component)) {
        for (const MethodInfo* method : BindableMethodsOf(*receiver)) {
            known.emplace_back(method->name);
            if (method->name != parts.method) {
                continue;
            }
            if (found && &found->GetType() != &receiver->GetType()) {
                throw FormatError("both " + found->GetType().Name() + " and " + receiver->GetType().Name() +
                                  " have this method: write \"path:Type." + parts.method + "\"");
            }
            found = found ? found : receiver;
        }
    }
    if (!found) {
        throw FormatError("unknown method \"" + Excerpt(parts.method) + "\"" + SuggestName(parts.method, known));
    }
    return *found;
}

// Tests from the closest fit down. Values that are not links must match exactly, so an `int` does
// not fit a `float` parameter.
BindingFit FitOf(const ParameterInfo& argument, const ParameterInfo& parameter) {
    if (*argument.type == *parameter.type && argument.isLink == parameter.isLink) {
        return BindingFit::Exact;
    }
    // An `AnyValue` shows what it holds only when the event fires, so the check is left to the
    // call.
    if (*parameter.type == typeid(AnyValue) || *argument.type == typeid(AnyValue)) {
        return BindingFit::CheckedCast;
    }
    if (!argument.isLink || !parameter.isLink) {
        return BindingFit::None;
    }
    if (IsDerivedFrom(*argument.type, *parameter.type)) {
        return BindingFit::Upcast;
    }
    // Some subclass may implement an interface, but none can be of two unrelated classes.
    const bool areClasses =
        TypeInfo::For(*argument.type).IsRegistered() && TypeInfo::For(*parameter.type).IsRegistered();
    // The argument may turn out to be of the parameter's more derived class, which the call
    // checks.
    return !areClasses || IsDerivedFrom(*parameter.type, *argument.type) ? BindingFit::CheckedCast : BindingFit::None;
}

// The weakest argument decides: one `Exact` and one `CheckedCast` make `CheckedCast`. Taking the
// minimum relies on the enum being declared worst first.
BindingFit FitOf(const std::vector<ParameterInfo>& arguments, const MethodInfo& method) {
    if (method.parameters.empty()) {
        return BindingFit::IgnoresArguments;
    }
    if (method.parameters.size() != arguments.size()) {
        return BindingFit::None;
    }
    BindingFit fit = BindingFit::Exact;
    for (size_t index = 0; index < arguments.size(); ++index) {
        fit = std::min(fit, FitOf(arguments[index], method.parameters[index]));
    }
    return fit;
}

/// Those that can take the arguments, closest first; among equals, in the order the class declares them.
std::vector<const MethodInfo*> FittingOverloads(std::vector<const MethodInfo*> overloads,
                                                const std::vector<ParameterInfo>& arguments) {
    const auto fit = [&arguments](const MethodInfo* method) { return FitOf(arguments, *method); };
    std::erase_if(overloads, [&fit](const MethodInfo* method) { return fit(method) == BindingFit::None; });
    // A method without parameters ends up last, as a fallback for when the values fail every
    // checked cast. The sort must be stable to keep a class's own methods ahead of inherited ones
    // of equal fit.
    std::ranges::stable_sort(overloads, std::ranges::greater(), fit);
    if (overloads.empty()) {
        std::string given;
        for (const ParameterInfo& argument : arguments) {
            given += (given.empty() ? "" : ", ") + ShortTypeName(*argument.type);
        }
        throw FormatError("the method cannot take the event's arguments (" + given + ")");
    }
    return overloads;
}

// Tries the one-parameter overloads in turn and keeps the first whose reader accepts the constant.
// If all refuse, the last refusal becomes the error message.
void BindConstant(ContentReader& reader, const std::vector<const MethodInfo*>& overloads, const Json& constant,
                  EventBinding& binding) {
    std::string problem = "the method takes no constant";
    for (const MethodInfo* method : overloads) {
        if (method->parameters.size() != 1 || !method->parameters.front().readConstant) {
            continue;
        }
        try {
            binding.constant =
                CountedPointer(new BoundConstant(method->parameters.front().readConstant(reader, constant)));
            // Only this overload can take the constant as it was read, so the others are dropped.
            binding.overloads = {method};
            return;
        } catch (const Exception& error) {
            problem = error.what();
        }
    }
    throw FormatError(problem);
}

} // namespace

// Does nothing once the target is gone. A null `box` means that the event's arguments are not
// used: the method gets the bound constant, or no values at all.
void EventBinding::Invoke(EventArguments arguments) const {
    Object* receiver = target.Get();
    if (!receiver) {
        return;
    }
    if (!box) {
        // Held for the call, since the method may drop this binding; a method without parameters is given nothing.
        const CountedPointer<BoundConstant> held = constant;
        const std::span<const AnyValue> values = held ? std::span(&held->value, 1) : std::span<const AnyValue>();
        OverloadFor(values).invoke(*receiver, values);
        return;
    }
    AnyValue values[MaxArguments];
    // `box` fills the array and returns how many values it wrote, which becomes the length of the
    // span.
    const std::span<const AnyValue> given(values, box(arguments, values));
    OverloadFor(given).invoke(*receiver, given);
}

// Needs at least one overload, as the fallback dereferences the first. `ParseBinding` sees to
// that, since both of its branches either fill the list or throw.
const MethodInfo& EventBinding::OverloadFor(std::span<const AnyValue> values) const {
    const auto takes = [values](const MethodInfo* method) {
        // Fewer parameters than values are fine, so a method without parameters takes anything.
        if (method->parameters.size() > values.size()) {
            return false;
        }
        for (size_t index = 0; index < method->parameters.size(); ++index) {
            if (!method->parameters[index].accepts(values[index])) {
                return false;
            }
        }
        return true;
    };
    const auto found = std::ranges::find_if(overloads, takes);
    // When none takes them, the closest one's checked cast says why.
    return **(found != overloads.end() ? found : overloads.begin());
}

EventBinding ParseBinding(ContentReader& reader, const std::string& text, const std::vector<ParameterInfo>& arguments,
                          ArgumentBoxer box) {
    const BindingText parts = SplitBinding(text);
    Object& receiver = FindReceiver(parts, reader.Scope());
    std::vector<const MethodInfo*> overloads = BindableMethodsOf(receiver);
    // At least one method remains, because `FindReceiver` throws when the name is unknown.
    std::erase_if(overloads, [&parts](const MethodInfo* method) { return method->name != parts.method; });

    // The text is kept whole, since it is what gets written when the event is saved.
    EventBinding binding{.target = &receiver, .text = text};
    if (parts.constant) {
        BindConstant(reader, overloads, *parts.constant, binding);
    } else {
        binding.overloads = FittingOverloads(std::move(overloads), arguments);
        const bool takesArguments = std::ranges::any_of(
            binding.overloads, [](const MethodInfo* method) { return !method->parameters.empty(); });
        // Without a box, `Invoke` skips wrapping arguments that no overload would look at. After a
        // constant the box stays null too, which is how `Invoke` knows to use the constant.
        binding.box = takesArguments ? box : nullptr;
    }
    return binding;
}

} // namespace Quill::Engine
