#include "Trellis/GameSkeleton/UI/Cells/UIIndexPath.h"

#include <cstdint>

namespace Quill::Trellis {

void UIIndexPath::Describe(TypeBuilder<UIIndexPath>& type) {
    type.Field<&UIIndexPath::_indices>("indices");
}

UIIndexPath::UIIndexPath(const UIIndexPath& path, const std::vector<int>& indices)
    : UIIndexPath(path, std::span<const int>(indices)) {}

// A list lays out and indexes every one of its cells by path, so each new path takes a single allocation.
UIIndexPath::UIIndexPath(const UIIndexPath& path, std::span<const int> indices) {
    _indices.reserve(path._indices.size() + indices.size());
    _indices.assign(path._indices.begin(), path._indices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

int UIIndexPath::GetIndexAtDepth(int depth) const {
    if (depth < 0 || depth > Length() - 1) {
        return -1;
    }
    return _indices[static_cast<size_t>(depth)];
}

std::string UIIndexPath::Address() const {
    std::string address;
    for (const int index : _indices) {
        if (!address.empty()) {
            address += '.';
        }
        address += std::to_string(index);
    }
    return address;
}

UIIndexPath UIIndexPath::ToIndexPathByAddingIndex(std::initializer_list<int> indices) const {
    return UIIndexPath(*this, std::span<const int>(indices.begin(), indices.size()));
}

UIIndexPath UIIndexPath::ToIndexPathByRemovingLastIndex() const {
    if (_indices.empty()) {
        return Empty;
    }
    return UIIndexPath(std::vector<int>(_indices.begin(), _indices.end() - 1));
}

int UIIndexPath::GetHashCode() const {
    // Wrapping arithmetic, so that equal paths hash alike on every machine.
    uint32_t hash = 17;
    for (const int index : _indices) {
        hash = hash * 31u + static_cast<uint32_t>(index);
    }
    return static_cast<int>(hash);
}

} // namespace Quill::Trellis
