/*
 * Resolves file locations under the game's directories and reads, writes and copies pictures and
 * MessagePack data there. A File is turned into a full path by Folder and Path, which start from
 * GetPath; the operations that write to a File first create its folder through EnsureFolderOf.
 * Saving, copying and loading data report through the callback and log what they catch, while
 * LoadTexture2D and DeleteData have no callback and let errors through to the caller.
 */
#include "Trellis/Serialization/FileHelper.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/Serialization/MessagePack/MessagePackJson.h"
#include "Trellis/Serialization/SerializationError.h"

#include <chrono>
#include <utility>

namespace Quill::Trellis {

namespace {

constexpr int SavedJpegQuality = 75;

template <class Kind>
bool IsErrorOfKind(const std::exception& error) {
    // The cast of a pointer gives null for another type instead of throwing, and errors derived
    // from Kind match as well.
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

std::string LoadFailureIntroduction(const std::exception& error) {
    if (IsErrorOfKind<SerializationError>(error)) {
        return "Serialization error while loading data: ";
    }
    return IsErrorOfKind<IOError>(error) ? "IO error while loading data: " : "Generic error while loading data: ";
}

// Must be called from within a catch block, since std::current_exception is null outside of one.
void LogCurrentFailure(const std::string& introduction) {
    Log::Error(introduction + MessageOf(std::current_exception()));
    Log::Exception(std::current_exception());
}

void EnsureFolderOf(const FileHelper::File& file, const FileHelper::ResultCallback& onFailure) {
    // Passes on failures alone: a success here is just one step, and the caller's callback is to
    // hear of the success of the whole operation.
    FileHelper::CreateDirectoryIfNotExists(file.Folder(), [onFailure](bool success, const std::string& message) {
        if (!success) {
            onFailure.InvokeIfSet(false, message);
        }
    });
}

// Counts from the file's creation, not its last use. A file created five seconds ago gives about
// 5000.
double AgeInMilliseconds(const std::string& path) {
    const std::chrono::duration<double, std::milli> created = Files::CreationTime(path).time_since_epoch();
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds() - created.count();
}

} // namespace

FileHelper::File::File(DirectoryType directory, std::string subDirectory, std::string fileName)
    : directory(directory), subDirectory(std::move(subDirectory)), fileName(std::move(fileName)) {}

// A path such as "saves/slot1.dat" is kept as the folder "saves" and the name "slot1.dat", which
// Path joins again.
FileHelper::File::File(DirectoryType directory, std::string_view filePath)
    : File(directory, Paths::Folder(filePath), Paths::FileName(filePath)) {}

std::string FileHelper::File::Folder() const {
    // The separator is added here, so the subdirectory is trimmed at both ends first.
    return GetPath(directory) + "/" + DiskUtility::TrimTrailingSlashes(Paths::TrimLeading(subDirectory));
}

std::string FileHelper::File::Path() const {
    return Paths::Join(Folder(), fileName);
}

std::string FileHelper::GetPath(DirectoryType directory) {
    // Tested before the conversion, so that ToDirectoryPath is asked for these two directories
    // alone.
    const bool isKnown = directory == DirectoryType::PersistentData || directory == DirectoryType::TemporaryCache;
    return isKnown ? DirectoryTypeExtensions::ToDirectoryPath(directory) : std::string();
}

std::string FileHelper::GetPersistentDataPath() {
    return GetPath(DirectoryType::PersistentData);
}

std::string FileHelper::GetTemporaryCachePath() {
    return GetPath(DirectoryType::TemporaryCache);
}

std::string FileHelper::GetStreamingAssetsPath() {
    return Global<ApplicationPaths>().StreamingAssets();
}

std::string FileHelper::GetInternalPath(DirectoryType directory) {
    return GetPath(directory);
}

std::string FileHelper::GetInternalPersistentDataPath() {
    return GetInternalPath(DirectoryType::PersistentData);
}

std::string FileHelper::GetInternalTemporaryCachePath() {
    return GetInternalPath(DirectoryType::TemporaryCache);
}

bool FileHelper::PersistentDataPathIsInternal() {
    // Both sides come from GetPath, so this holds for as long as GetInternalPath just forwards to
    // it.
    return GetPersistentDataPath() == GetInternalPersistentDataPath();
}

bool FileHelper::TemporaryCachePathIsInternal() {
    return GetTemporaryCachePath() == GetInternalTemporaryCachePath();
}

bool FileHelper::IsDirectoryWritable(const std::string& path) {
    return DiskUtility::CanWriteToDirectory(path);
}

void FileHelper::CreateDirectoryIfNotExists(const std::string& directoryPath, const ResultCallback& callback) {
    try {
        DiskUtility::CreateDirectoryItNotExists(directoryPath);
    } catch (const std::exception& error) {
        callback.InvokeIfSet(false, error.what());
        Log::Exception(std::current_exception());
        return;
    }
    // Outside the try, so that an error thrown by the callback itself is not reported as a failed
    // creation.
    callback.InvokeIfSet(true, {});
}

bool FileHelper::FileExists(const File& file) {
    return Files::Exists(file.Path());
}

void FileHelper::DeleteData(const File& file) {
    Files::Delete(file.Path());
}

void FileHelper::CopyFile(const File& source, const File& destination, const ResultCallback& callback) {
    // Comes before EnsureFolderOf, so a missing source leaves no new folder at the destination.
    if (!FileExists(source)) {
        if (callback) {
            const std::string message = "Can't find source file:" + source.Path();
            Log::Error(message);
            callback(false, message);
        }
        return;
    }
    EnsureFolderOf(destination, callback);
    try {
        Files::Copy(source.Path(), destination.Path());
    } catch (const std::exception& error) {
        callback.InvokeIfSet(false, error.what());
        LogCurrentFailure(IsErrorOfKind<IOError>(error) ? "IO error while copying file: "
                                                        : "Generic error while copying file: ");
        return;
    }
    callback.InvokeIfSet(true, "Successfully copied file from: " + source.Path() + " to: " + destination.Path());
}

void FileHelper::SaveTexture2D(const File& file, const BitmapTexture& texture, TextureType textureType,
                               const ResultCallback& callback) {
    EnsureFolderOf(file, callback);
    const bool isPng = textureType == TextureType::PNG;
    const std::string extension = isPng ? ".png" : ".jpg";
    // With PNG, "shot" becomes "shot.png" and "shot.png" stays. The comparison is exact, so
    // "shot.PNG" becomes "shot.PNG.png" and, with JPG, "shot.jpeg" becomes "shot.jpeg.jpg".
    const std::string path = file.Path().ends_with(extension) ? file.Path() : file.Path() + extension;
    IImageCodec& codec = GetPort<IImageCodec>();
    const Bytes picture =
        isPng ? codec.EncodePng(texture.Pixels()) : codec.EncodeJpeg(texture.Pixels(), SavedJpegQuality);
    // Nothing has been written yet, so a file already at the path stays as it was. This error goes
    // to the caller, not to the callback.
    if (picture.empty()) {
        throw ArgumentError("The texture cannot be encoded.");
    }
    try {
        // Just an IOError becomes a callback result here; other errors leave the function.
        Files::WriteBytes(path, picture);
    } catch (const IOError& error) {
        callback.InvokeIfSet(false, error.what());
        Log::Exception(std::current_exception());
        return;
    }
    callback.InvokeIfSet(true, {});
}

Ref<BitmapTexture> FileHelper::LoadTexture2D(const File& file, int width, int height, double expiryTime) {
    // Without a callback, a folder that cannot be created shows up in the log alone.
    CreateDirectoryIfNotExists(file.Folder());
    // The order matters: the age is asked for a file that exists, and not at all when expiryTime
    // is 0. With an expiryTime of 5000, a file aged 4999 is loaded and one aged 5000 is not.
    if (!FileExists(file) || (expiryTime != 0.0 && AgeInMilliseconds(file.Path()) >= expiryTime)) {
        return nullptr;
    }
    Bitmap picture = GetPort<IImageCodec>().Decode(Files::ReadBytes(file.Path()));
    // The requested size counts just for the blank replacement; a decoded picture is moved in
    // without scaling.
    return New<BitmapTexture>(picture.IsEmpty() ? Bitmap(width, height) : std::move(picture));
}

void FileHelper::SaveBinaryData(const std::string& fullPath, const Json& data, const ResultCallback& callback) {
    try {
        // The data is converted in memory as a whole before the file is opened for writing, so a
        // failed conversion leaves an earlier file untouched.
        MessagePackWriter writer;
        WriteFromJson(writer, data);
        Files::WriteBytes(fullPath, writer.Written());
    } catch (const std::exception& error) {
        callback.InvokeIfSet(false, error.what());
        LogCurrentFailure("Error saving data: ");
        return;
    }
    callback.InvokeIfSet(true, "Success");
}

void FileHelper::SaveBinaryData(const File& file, const Json& data, const ResultCallback& callback) {
    EnsureFolderOf(file, callback);
    SaveBinaryData(file.Path(), data, callback);
}

void FileHelper::LoadBinaryData(const std::string& fullPath, const LoadCallback& callback) {
    // A missing file is an ordinary answer: the callback gets an empty Json and a message, and
    // nothing is logged.
    if (!Files::Exists(fullPath)) {
        callback.InvokeIfSet(false, {}, "File does not exist");
        return;
    }
    // Declared outside the try so that the success callback can run after it; an error thrown
    // there is then not taken for a failed load.
    Json data;
    try {
        const Bytes bytes = Files::ReadBytes(fullPath);
        MessagePackReader reader(bytes);
        data = ReadAsJson(reader);
    } catch (const std::exception& error) {
        callback.InvokeIfSet(false, {}, error.what());
        LogCurrentFailure(LoadFailureIntroduction(error));
        return;
    }
    callback.InvokeIfSet(true, data, "Success");
}

void FileHelper::LoadBinaryData(const File& file, const LoadCallback& callback) {
    // Unlike the saving overload this creates no folder, as a missing one simply means that the
    // file does not exist.
    LoadBinaryData(file.Path(), callback);
}

} // namespace Quill::Trellis
