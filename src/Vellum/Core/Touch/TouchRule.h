#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Vellum/Framework/Contracts.h"

#include <algorithm>
#include <vector>

namespace Quill::Vellum {

/// What processors and responders have in common: a component lists them, starts and ends them, and any of them can be
/// switched off meanwhile.
class TouchRule : public IInitializable {
public:
    static void Describe(TypeBuilder<TouchRule>& type);

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    virtual void Dispose();

    bool IsEnabled() const { return _isEnabled; }
    virtual void SetEnabled(bool isEnabled);

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    bool _isEnabled = true;
    bool _isInitialized = false;
};

/// The rules that are a `T`, in order.
template <class T, class Rule>
std::vector<Handle<T>> RulesOfType(const std::vector<Ref<Rule>>& rules) {
    std::vector<Handle<T>> found;
    for (const Ref<Rule>& rule : rules) {
        if (const Ref<T> match = rule.template As<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T, class Rule>
Handle<T> FirstRuleOfType(const std::vector<Ref<Rule>>& rules) {
    const auto found = std::ranges::find_if(rules, &Ref<Rule>::template Is<T>);
    return found == rules.end() ? nullptr : found->template As<T>();
}

/// Skips empty entries. The list is copied, since a rule may change it.
template <class Rule>
void ForEachRule(std::vector<Ref<Rule>> rules, void (TouchRule::*operation)()) {
    for (const Ref<Rule>& rule : rules) {
        if (rule) {
            (rule.Get()->*operation)();
        }
    }
}

} // namespace Quill::Vellum
