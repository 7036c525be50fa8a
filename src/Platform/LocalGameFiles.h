#pragma once

#include <string>
#include <string_view>
#include <vector>

/// How the local games services name their files.
namespace Quill::Platform::LocalGameFiles {

/// A name as a file name of its own: letters, digits, '-' and '_' stay, every other byte becomes "%XX". So no name,
/// nor any account, can reach outside its folder or clash with the files the stand-in adds beside it.
std::string EncodeName(std::string_view name);

/// The name that `EncodeName` gave this file name; a '%' not followed by two digits stays as it is.
std::string DecodeName(std::string_view encoded);

/// The lines of a text, without their line ends.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace Quill::Platform::LocalGameFiles
