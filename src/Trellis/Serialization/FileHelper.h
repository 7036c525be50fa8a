#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Json.h"
#include "Engine/Graphics/Texture.h"
#include "Trellis/IO/DirectoryType.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {

enum class TextureType { PNG, JPG };

/// Pictures and small data files under the persistent data or the cache, reported through callbacks, which may be
/// absent.
namespace FileHelper {

using ResultCallback = Action<bool, const std::string&>;
using LoadCallback = Action<bool, const Json&, const std::string&>;

/// A file by its directory, the folder under that, and its name. Only "/" separates.
struct File {
    File(DirectoryType directory, std::string subDirectory, std::string fileName);
    File(DirectoryType directory, std::string_view filePath);

    std::string Folder() const;
    std::string Path() const;

    DirectoryType directory;
    std::string subDirectory;
    std::string fileName;
};

/// Empty for any directory but the persistent data and the cache.
std::string GetPath(DirectoryType directory);
std::string GetPersistentDataPath();
std::string GetTemporaryCachePath();
std::string GetStreamingAssetsPath();

/// A phone may keep the game's files on a card, apart from its internal storage. Here the two are one place.
std::string GetInternalPath(DirectoryType directory);
std::string GetInternalPersistentDataPath();
std::string GetInternalTemporaryCachePath();
bool PersistentDataPathIsInternal();
bool TemporaryCachePathIsInternal();

bool IsDirectoryWritable(const std::string& path);
void CreateDirectoryIfNotExists(const std::string& directoryPath, const ResultCallback& callback = {});

bool FileExists(const File& file);
/// Does nothing for a missing file, and throws what goes wrong.
void DeleteData(const File& file);
void CopyFile(const File& source, const File& destination, const ResultCallback& callback = {});

/// Adds the type's extension unless the name ends with it.
void SaveTexture2D(const File& file, const BitmapTexture& texture, TextureType textureType,
                   const ResultCallback& callback = {});
/// None for a missing file, or one at least `expiryTime` milliseconds old unless that is 0. The texture has the
/// picture's own size; a file that is no picture gives a blank one of `width` by `height`.
Ref<BitmapTexture> LoadTexture2D(const File& file, int width, int height, double expiryTime);

/// The data is stored as plain MessagePack.
void SaveBinaryData(const std::string& fullPath, const Json& data, const ResultCallback& callback = {});
void SaveBinaryData(const File& file, const Json& data, const ResultCallback& callback = {});
void LoadBinaryData(const std::string& fullPath, const LoadCallback& callback);
void LoadBinaryData(const File& file, const LoadCallback& callback);

} // namespace FileHelper

} // namespace Quill::Trellis
