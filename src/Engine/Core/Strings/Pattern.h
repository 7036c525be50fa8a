#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// The outcome of a search: false when nothing matched.
class PatternMatch {
public:
    PatternMatch() = default;
    explicit PatternMatch(std::vector<std::string> groups) : _groups(std::move(groups)) {}

    explicit operator bool() const { return !_groups.empty(); }
    /// Group 0 is the whole match. A group that does not exist or took no part is "".
    std::string Group(int number) const;
    int GroupCount() const { return static_cast<int>(_groups.size()); }

private:
    std::vector<std::string> _groups;
};

/// A case-sensitive regular expression, searched anywhere in a text. Copies share the compiled form.
///
/// A brace that does not belong to a repeat count such as "{2,3}" is a plain character, so "@{Index}" matches itself.
class Pattern {
public:
    /// Throws `ArgumentError` for a malformed expression.
    explicit Pattern(std::string_view expression);

    bool IsMatch(std::string_view text) const;
    PatternMatch Match(std::string_view text) const;
    /// Replaces every match. In `replacement`, "$1" is a group, "$&" the whole match and "$$" a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> _compiled;
};

} // namespace Quill::Engine
