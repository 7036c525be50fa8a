#pragma once

namespace Quill::Trellis {

/// Of a key whose file and copy both opened at the start, to different values (`SecurePrefs::HasDifferingCopies`): the
/// one that a read takes. Only what the key sealed can tell which is the key, so each read of a sealed file names the
/// side that it tries, and no other read meanwhile takes that side with it.
enum class KeyFileSide { File, Copy };

} // namespace Quill::Trellis
