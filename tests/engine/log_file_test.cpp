/*
 * Writes through the static log into a temporary folder and reads the files back, to see what a
 * restart, a size limit and the program's identity do to them. The log is shared by the whole
 * process, so a test opens it, writes, and closes it before reading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using engine::Log;

// A file that cannot be opened reads as an empty string. A check that some text is absent would
// then pass for the wrong reason, so the size test first asserts that the older files exist.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class LogFileTest : public ::testing::Test {
  protected:
    // Runs before the members are destroyed, so the log lets go of its file before the temporary
    // folder goes away, even when an assertion ended the test early.
    void TearDown() override { Log::CloseFile(); }
    fs::path File(int index = 0) const {
        // Index 0 is the file being written; 1 and 2 are the older ones, such as game.1.log.
        return dir.Path() / (index == 0 ? Log::FileName() : "game." + std::to_string(index) + ".log");
    }
    TempDir dir;
};

TEST_F(LogFileTest, ARestartKeepsTheLinesOfTheRunBefore) {
    Log::OpenFile(dir.Path().string());
    Log::Warning("the first run saw a freeze");
    Log::CloseFile();
    Log::OpenFile(dir.Path().string());
    Log::Info("the second run starts");
    Log::CloseFile();

    const std::string text = ReadAll(File());
    EXPECT_NE(text.find("the first run saw a freeze"), std::string::npos);
    EXPECT_NE(text.find("the second run starts"), std::string::npos);
    // One such line per OpenFile: two of them show that the second open added to the file.
    EXPECT_EQ(Count(text, Log::RunStartedLine()), 2);
    EXPECT_LT(text.find("the first run"), text.find("the second run"));
}

TEST_F(LogFileTest, TheFilesStayWithinTheirSizeAndTheNewestLinesAreKept) {
    constexpr size_t kBytes = 4096;
    Log::OpenFile(dir.Path().string(), kBytes, 2);
    // With this filler 400 lines come to over 40,000 bytes, while three files of 4096 hold 12,288,
    // so the files must roll over several times.
    const std::string filler(100, 'x');
    for (int i = 0; i < 400; ++i)
        Log::Info("line " + std::to_string(i) + " " + filler);
    Log::CloseFile();

    ASSERT_TRUE(fs::exists(File(1)));
    ASSERT_TRUE(fs::exists(File(2)));
    EXPECT_FALSE(fs::exists(File(3))) << "only two older files are kept";
    for (int i = 0; i <= 2; ++i)
        EXPECT_LE(fs::file_size(File(i)), kBytes) << File(i);
    EXPECT_NE(ReadAll(File()).find("line 399 "), std::string::npos);
    EXPECT_EQ(ReadAll(File(2)).find("line 0 "), std::string::npos) << "the oldest lines went first";
}

TEST_F(LogFileTest, TheProgramsIdentityNamesTheLogAndTheDataFolder) {
    const engine::AppIdentity before = engine::Application::identity();
    engine::AppIdentity identity;
    identity.dataFolder = "puzzler";
    identity.logFileName = "puzzler.log";
    engine::Application::SetIdentity(identity);
    Log::OpenFile(dir.Path().string());
    Log::Info("named by the identity");
    Log::CloseFile();
    // Everything that depends on the identity is collected before the old one is put back, and the
    // checks come after, so later tests see the usual names.
    const std::string text = ReadAll(dir.Path() / "puzzler.log");
    const std::string resolved = engine::Files::ResolveDataDir("");
    engine::Application::SetIdentity(before);

    EXPECT_NE(text.find("---- puzzler started ----"), std::string::npos);
    EXPECT_NE(text.find("named by the identity"), std::string::npos);
    if (!std::getenv("ZORVIK_DATA_DIR")) {
        EXPECT_NE(resolved.find("/puzzler"), std::string::npos) << resolved;
    }
}

}  // namespace
