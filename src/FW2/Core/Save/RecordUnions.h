#pragma once

#include "FW2/Fwd.h"

namespace Quill::FW2 {

class RecordUnion;

// The lists that hold records of several classes. A case's key is in the players' files: never change or reuse one.
const RecordUnion& PlayerResourceUnion();
const RecordUnion& UnpackableAssetUnion();
const RecordUnion& ChapterResourceUnion();
const RecordUnion& PatronResourceUnion();
const RecordUnion& WorkerResourceUnion();
const RecordUnion& TriggerUnion();
/// Serves a lone tier of any kind. A task knows the class of its own, and saves them as bare maps.
const RecordUnion& TaskTierUnion();
/// Serves a save that is written as a tagged value. A slot's file holds the bare map.
const RecordUnion& PlayerSaveUnion();

} // namespace Quill::FW2
