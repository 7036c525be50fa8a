#pragma once

#include <cstddef>

namespace Quill::Engine {

/// Has the system map the pages of fresh memory that is about to be written whole, a picture or a file's bytes, in one
/// go: a fault on each page as it was first written cost some 4 microseconds of processor time a page, and a full
/// screen's picture took 470 of them. Memory under a quarter of a megabyte, most likely some that the program has used
/// before, is left as it is, and so is all of it on a system that does not know the request.
void PrepareForWriting(void* data, std::size_t size);

} // namespace Quill::Engine
