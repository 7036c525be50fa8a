/*
 * Describes art resolutions as a closed set of constants, with lookups by name, number, suffix or
 * level. The lookups run through one linear search over `LIST` that returns a pointer to the
 * shared entry or null. The `TryGet` forms copy that entry out, and the `Has` forms only test the
 * pointer. The `To` functions hand out the list or single columns of it.
 */
#pragma once

#include "Trellis/Fwd.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::Trellis {

/// One of the fixed sizes that art can come in.
struct AssetResolution {
    // The text fields are views that own nothing; the table fills them from literals.
    std::string_view name;
    std::string_view fullName;
    /// The number in its name, and what the stored setting holds.
    int resolution = 0;
    std::string_view suffix;
    // Set by hand for each entry rather than computed: 1440p has 0.65, though 1440 / 2160 is about
    // 0.667.
    float scale = 1.0f;
    // Runs against `level` for the sized entries: 2160p has order 1 and level 7, 320p has order 7
    // and level 1.
    int sortOrder = 0;
    /// Higher for finer resolutions.
    int level = 0;

    // Has number 0 and level 0, so it ranks below the sized entries by level.
    static const AssetResolution Universal;
    static const AssetResolution UHD2160p;
    static const AssetResolution QHD1600p;
    static const AssetResolution QHD1440p;
    static const AssetResolution FHD1080p;
    static const AssetResolution HD720p;
    static const AssetResolution SD480p;
    static const AssetResolution SD320p;
    // Stands for a miss in the `TryGet` functions; its number, order, level and scale are all -1.
    static const AssetResolution Invalid;
    /// All but `Invalid`, in sort order.
    static const std::array<const AssetResolution*, 8> LIST;

    // Null when there is none.
    static const AssetResolution* FromName(std::string_view key) { return FromProperty(&AssetResolution::name, key); }
    static const AssetResolution* FromFullName(std::string_view key) {
        return FromProperty(&AssetResolution::fullName, key);
    }
    // Matches exactly and never rounds to a neighbour: 1080 finds `FHD1080p`, 1000 finds null.
    static const AssetResolution* FromResolution(int key) { return FromProperty(&AssetResolution::resolution, key); }
    static const AssetResolution* FromSuffix(std::string_view key) {
        return FromProperty(&AssetResolution::suffix, key);
    }
    static const AssetResolution* FromLevel(int key) { return FromProperty(&AssetResolution::level, key); }

    // A miss stores `Invalid`.
    static bool TryGetFromName(std::string_view key, AssetResolution& found) { return Take(FromName(key), found); }
    static bool TryGetFromFullName(std::string_view key, AssetResolution& found) {
        return Take(FromFullName(key), found);
    }
    static bool TryGetFromResolution(int key, AssetResolution& found) { return Take(FromResolution(key), found); }
    static bool TryGetFromSuffix(std::string_view key, AssetResolution& found) { return Take(FromSuffix(key), found); }
    static bool TryGetFromLevel(int key, AssetResolution& found) { return Take(FromLevel(key), found); }

    static bool HasName(std::string_view key) { return FromName(key) != nullptr; }
    static bool HasFullName(std::string_view key) { return FromFullName(key) != nullptr; }
    // True for 0 as well, because `Universal` is in the list.
    static bool HasResolution(int key) { return FromResolution(key) != nullptr; }
    static bool HasSuffix(std::string_view key) { return FromSuffix(key) != nullptr; }
    static bool HasLevel(int key) { return FromLevel(key) != nullptr; }

    static std::vector<const AssetResolution*> ToList() { return {LIST.begin(), LIST.end()}; }
    // The columns follow the order of `LIST`, so equal indexes belong together: index 4 is "1080p"
    // here and 0.5 in `ToScales`.
    static std::vector<std::string_view> ToNames() { return Column(&AssetResolution::name); }
    static std::vector<int> ToResolutions() { return Column(&AssetResolution::resolution); }
    static std::vector<std::string_view> ToSuffixes() { return Column(&AssetResolution::suffix); }
    static std::vector<float> ToScales() { return Column(&AssetResolution::scale); }
    /// Full names with their numbers, for a list to choose from.
    static std::vector<std::pair<std::string_view, int>> ToValueDropdown();

    // Compares every field, so a copy from a `TryGet` function equals its constant although the
    // addresses differ.
    bool operator==(const AssetResolution&) const = default;

private:
    // The member pointer chooses the field to compare. The first match wins, so a field used as a
    // key needs distinct values across the list.
    template <class Key>
    static const AssetResolution* FromProperty(Key AssetResolution::* property, Key key) {
        for (const AssetResolution* candidate : LIST) {
            if (candidate->*property == key) {
                return candidate;
            }
        }
        return nullptr;
    }

    template <class Value>
    static std::vector<Value> Column(Value AssetResolution::* property) {
        std::vector<Value> values;
        for (const AssetResolution* entry : LIST) {
            values.push_back(entry->*property);
        }
        return values;
    }

    static bool Take(const AssetResolution* match, AssetResolution& found);
};

} // namespace Quill::Trellis
