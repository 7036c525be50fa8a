#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Quill::Trellis {

/// Where a cell sits in a list's tree of cells: its position at each depth, from the root down. A value, usable as a
/// map key; every constructor copies what it is given.
class UIIndexPath {
public:
    static void Describe(TypeBuilder<UIIndexPath>& type);

    /// The path with no indices, which stands for the root.
    static const UIIndexPath Empty;

    UIIndexPath() = default;
    UIIndexPath(std::initializer_list<int> indices) : _indices(indices) {}
    explicit UIIndexPath(std::vector<int> indices) : _indices(std::move(indices)) {}
    /// The path's indices followed by the given ones.
    UIIndexPath(const UIIndexPath& path, const std::vector<int>& indices);
    UIIndexPath(const UIIndexPath& path, std::span<const int> indices);

    std::vector<int> Indices() const { return _indices; }
    int Length() const { return static_cast<int>(_indices.size()); }
    int Depth() const { return Length() - 1; }
    /// -1 outside the path.
    int GetIndexAtDepth(int depth) const;

    bool HasNodes() const { return !_indices.empty(); }
    bool IsRoot() const { return Length() == 1; }
    int RootIndex() const { return GetIndexAtDepth(0); }
    /// The position within the parent.
    int ItemIndex() const { return GetIndexAtDepth(Length() - 1); }
    int ParentIndex() const { return GetIndexAtDepth(Length() - 2); }

    /// "0.3.1".
    std::string Address() const;
    std::string ToString() const { return "UIIndexPath: " + Address(); }

    UIIndexPath ToIndexPathByAddingIndex(std::initializer_list<int> indices) const;
    UIIndexPath ToIndexPathByRemovingLastIndex() const;
    UIIndexPath ToIndexPath() const { return *this; }

    bool operator==(const UIIndexPath& other) const = default;
    int GetHashCode() const;

private:
    std::vector<int> _indices;
};

inline const UIIndexPath UIIndexPath::Empty{};

} // namespace Quill::Trellis

template <>
struct std::hash<Quill::Trellis::UIIndexPath> {
    std::size_t operator()(const Quill::Trellis::UIIndexPath& path) const {
        return static_cast<std::size_t>(static_cast<unsigned>(path.GetHashCode()));
    }
};
