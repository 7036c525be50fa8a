/*
 * Ties each of the three picker kinds, at compile time, to its own cell, container, data source
 * and window classes and to its texts. The shared picker templates take one of these structs as
 * their Kind and reach what differs through it, while the item types come from the item kind that
 * the struct derives from. A further picker needs a struct with the same set of names.
 */
#pragma once

#include "FW2/Core/Profile/ProfileItemProviders.h"

#include <string_view>

namespace Quill::FW2 {

// Declarations are enough here, since an alias needs no complete type; code that uses a member of
// Kind::Cell or Kind::Container must include that class's header itself.
class AvatarCellContainer;
class AvatarPickerCell;
class AvatarPickerCellDataSource;
class AvatarPickerView;
class BadgeCell;
class BadgeCellContainer;
class BadgeDataSource;
class BadgePickerView;
class TitleCell;
class TitleItemCellContainer;
class TitleItemCellDataSource;
class TitleSelectorView;

// The three pickers are one design: these name each one's classes and the texts it uses.

struct AvatarPickerKind : AvatarItemKind {
    using Cell = AvatarPickerCell;
    using Container = AvatarCellContainer;
    using DataSource = AvatarPickerCellDataSource;
    using View = AvatarPickerView;
    static constexpr std::string_view ReuseIdentifier = "avatar_picker";
    // Both refusal texts end in a space, so the refused identifier can be appended as it is.
    static constexpr std::string_view CellRefusal = "AvatarPickerCell's ContainerReuseIdentifier can't be set to ";
    static constexpr std::string_view ContainerRefusal = "AvatarPickerCellContainer's ReuseIdentifier can't be set to ";
    /// The avatar picker alone logs the avatar it replaces.
    static constexpr std::string_view PreviousItemLine = "prev equipped avatar: ";
};

struct BadgePickerKind : BadgeItemKind {
    using Cell = BadgeCell;
    using Container = BadgeCellContainer;
    using DataSource = BadgeDataSource;
    using View = BadgePickerView;
    static constexpr std::string_view ReuseIdentifier = "badge_picker";
    static constexpr std::string_view CellRefusal = "BadgePickerCell's ContainerReuseIdentifier can't be set to ";
    static constexpr std::string_view ContainerRefusal = "BadgePickerCellContainer's ReuseIdentifier can't be set to ";
    static constexpr std::string_view PreviousItemLine = "";
};

struct TitlePickerKind : TitleItemKind {
    using Cell = TitleCell;
    using Container = TitleItemCellContainer;
    using DataSource = TitleItemCellDataSource;
    using View = TitleSelectorView;
    static constexpr std::string_view ReuseIdentifier = "title_picker";
    static constexpr std::string_view CellRefusal = "TitlePickerCell's ContainerReuseIdentifier can't be set to ";
    static constexpr std::string_view ContainerRefusal = "title_pickerCellContainer's ReuseIdentifier can't be set to ";
    static constexpr std::string_view PreviousItemLine = "";
};

} // namespace Quill::FW2
