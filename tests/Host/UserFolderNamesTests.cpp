/*
 * Checks which user folders are refused for the length of their path or of a name in it, with an
 * empty string meaning accepted.
 */
#include "Host/UserFolderNames.h"

#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Quill::Host {
namespace {

using Testing::EngineTest;
using testing::HasSubstr;

using UserFolderNamesTest = EngineTest;

/// A folder below the test's own whose path is `length` bytes long, in names of at most 250 bytes.
std::string FolderOfLength(const std::string& base, std::size_t length) {
    std::string folder = base;
    while (folder.size() < length) {
        // Adds a slash and up to 250 letters a round, and lands exactly on `length`: 300 missing
        // bytes are filled by 251 and then 49.
        folder += "/" + std::string(std::min<std::size_t>(250, length - folder.size() - 1), 'd');
    }
    return folder;
}

TEST_F(UserFolderNamesTest, AFolderWhoseFilesTheSystemCannotNameIsRefusedInOneSentence) {
    EXPECT_EQ(UserFolderNames::Refusal(UserFolder()), "");
    EXPECT_EQ(UserFolderNames::Refusal(UserFolder() + "/not/made/yet"), "") << "it need not exist yet";
    // The longest folder accepted: two bytes go to the slash before the longest inner name and to
    // the zero that ends a path.
    EXPECT_EQ(UserFolderNames::Refusal(FolderOfLength(UserFolder(), 4096 - 1 - UserFolderNames::LongestInside - 1)),
              "");

    const std::string refusal = UserFolderNames::Refusal(FolderOfLength(UserFolder(), 4055));
    EXPECT_THAT(refusal, HasSubstr("The game cannot keep its files in the user folder "));
    EXPECT_THAT(refusal,
                HasSubstr(": its path of 4055 bytes leaves too little of the 4096 that the system gives a path "
                          "for the names of the game's files."));
    EXPECT_LT(refusal.size(), 300U) << "the path is quoted in part";

    // One byte over the limit for a name, in a path that is itself short enough.
    EXPECT_THAT(UserFolderNames::Refusal(UserFolder() + "/" + std::string(256, 'n') + "/inside"),
                HasSubstr("is longer than the 255 bytes that the system gives a name."));
}

} // namespace
} // namespace Quill::Host
