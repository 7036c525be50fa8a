/*
 * Compares signatures, request texts and file checksums with known results, and checks that a file
 * that is absent or cannot be read simply fails verification.
 */
#include "Trellis/Security/CryptoUtility.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"

#include <unordered_map>

namespace Quill::Trellis {
namespace {

using namespace Testing;

using CryptoUtilityTest = EngineTest;

TEST_F(CryptoUtilityTest, SignsAndFormatsRequests) {
    EXPECT_EQ(CryptoUtility::Encode("input", "secret", false), "9ebca46512477e3d400c311f799328697d973985");
    // The flag chooses Base64 over hex for the same 20 bytes: 9e2ff2 becomes "ni/y".
    EXPECT_EQ(CryptoUtility::Encode("input", "secret", true), "ni/gS6jV+evGNRG1UIH99hs4abA=");
    // Keys are ordered as numbers; ordered as text, 10 would come before 2.
    EXPECT_EQ(CryptoUtility::Format(std::unordered_map<int, bool>{{10, true}, {2, false}, {7, true}}),
              R"({"2":false,"7":true,"10":true})");
    EXPECT_EQ(AsText(CryptoUtility::CreateRequestData("C", "Dé")), R"({"code":"C","data":"D?"})");
    EXPECT_EQ(CryptoUtility::SendRequest("url", "{}").headers.at("Content-Length"), "2");
}

TEST_F(CryptoUtilityTest, VerifiesAFilesChecksumInEitherCase) {
    const std::string path = UserFolder() + "/file";
    const std::string hash = "900150983CD24FB0D6963F7D28E17F72";
    EXPECT_FALSE(CryptoUtility::VerifyMd5Hash(path, hash));
    Files::WriteText(path, "abc");
    EXPECT_TRUE(CryptoUtility::VerifyMd5Hash(path, hash));
    EXPECT_FALSE(CryptoUtility::VerifyMd5Hash(path, CryptoUtility::ComputeMd5Hash(Bytes())));

    const FaultyFileSystem disk(FileFault::Error, 1);
    EXPECT_FALSE(CryptoUtility::VerifyMd5Hash(path, hash));
    // The exact list also shows that the missing file and the wrong hash above logged nothing.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Error reading from file: " + path, testing::_));
}

} // namespace
} // namespace Quill::Trellis
