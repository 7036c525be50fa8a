#pragma once

#include <string>

namespace Quill::FW2 {

/// A venue's completion as both the level list's tab and the map's card write it: the whole per cent of its stars
/// won, followed by "%". The fraction is dropped, so that a venue a star short of done never reads 100%.
std::string ChapterCompletionText(float progress);

} // namespace Quill::FW2
