/*
 * Saves one known record, then spoils its file, its backup or the path itself and checks what a
 * load gives back. The fixture leaves a sound file, a Base64 backup and a checksum before each
 * test, so a test has only to break the copy it is about. The file lives in the data folder, while
 * backup and checksum are entries in the preference store. A spoilt file with a sound backup has
 * to load as the backup's record; with both spoilt, the load has to end in an error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataHealth.h"
#include "framework/data/DataUtilities.h"
#include "framework/security/cipher/Base64.h"
#include "framework/security/cipher/DeflateCompression.h"
#include "platform/toast/PlatformToast.h"
#include "support/TestWorld.h"

using namespace MyManager::DataSystem;
using MyManager::Security::Cipher::Base64;
using MyManager::Security::Cipher::DeflateCompression;
namespace fs = std::filesystem;

namespace {
struct Wallet {
    int32_t coins = 0;
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("coins", self.coins);
    }
};

// Progress as the player record keeps it: a level, and a nested record made by the constructor.
struct Progress {
    int32_t level = 0;
    std::string name = "new";
    std::unique_ptr<Wallet> wallet = std::make_unique<Wallet>();

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("level", self.level);
        field("name", self.name);
        field("wallet", self.wallet);
    }
};

// ExpectPlayed repeats these values, so change both together. Each differs from its default, so a
// record left at its constructor values can't pass for the saved one.
Progress Played() {
    Progress p;
    p.level = 12;
    p.name = "Player 424242";
    p.wallet->coins = 5000;
    return p;
}

class RecordDamageTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        DataHealth::Reset();
        platform::toast::PlatformToast::SetPresenter(
            [this](const std::string& text) { toasts.push_back(text); });
        ASSERT_TRUE(DataUtilities::SaveData("Progress", Played()));
        ASSERT_TRUE(DataUtilities::Flush("Progress"));
        good = FileBytes();
    }
    void TearDown() override {
        // The presenter holds this fixture's address, so it is taken off before the fixture goes
        // away.
        platform::toast::PlatformToast::SetPresenter(nullptr);
        DataHealth::Reset();
        WorldTest::TearDown();
    }
    std::string FilePath() const { return dataDir + "/Progress.data"; }
    std::string FileBytes() const { return engine::Files::ReadAll(FilePath()).value_or(""); }
    // Writes past DataUtilities, so backup and checksum stay those of the last save.
    void WriteFile(const std::string& bytes) {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Packs the text as a save does, so once the checksum is out of the way a load gets as far as
    // the JSON.
    void WriteJson(const std::string& json) { WriteFile(DeflateCompression::DeflateBytes(json)); }
    void DropCheck() {
        engine::PlayerPrefs::DeleteKey(std::string("Progress") + DataUtilities::kChecksumSuffix);
    }
    // Encodes what it is given, so junk passes the Base64 step and fails at a later one.
    void SetBackup(const std::string& bytes) {
        engine::PlayerPrefs::SetString("Progress.backup", Base64::Encode(bytes));
    }
    DataResult<Progress> Load() { return DataUtilities::LoadData<Progress>("Progress"); }
    // The ASSERT lines leave just this helper, not the calling test, but they keep a failed load
    // or a null wallet from being dereferenced.
    static void ExpectPlayed(const DataResult<Progress>& r) {
        ASSERT_TRUE(r.IsCompleted());
        EXPECT_EQ(r.Data()->level, 12);
        EXPECT_EQ(r.Data()->name, "Player 424242");
        ASSERT_NE(r.Data()->wallet, nullptr);
        EXPECT_EQ(r.Data()->wallet->coins, 5000);
    }

    std::string good;
    std::vector<std::string> toasts;
};
}  // namespace

TEST_F(RecordDamageTest, DeepNestingFallsBackToTheBackupInsteadOfOverflowingTheStack) {
    // Well-formed JSON, so no syntax error stops the parser early; one that recurses for each
    // bracket could use up the stack.
    const std::string deep = "{\"level\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    engine::LogCapture log;
    // The order matters: DropCheck isn't undone, so the round with the check has to come first.
    for (bool checkKept : {true, false}) {
        SCOPED_TRACE(checkKept ? "check kept" : "no check");
        if (!checkKept) DropCheck();
        WriteJson(deep);
        ExpectPlayed(Load());
    }
    // Without the check the nesting itself is refused.
    EXPECT_TRUE(log.Contains(engine::JsonReader::kTooDeep));

    // The backup nesting as deeply, with no file: an error, not a crash.
    fs::remove(FilePath());
    SetBackup(DeflateCompression::DeflateBytes(deep));
    EXPECT_TRUE(Load().IsError());
}

TEST_F(RecordDamageTest, ARecordThatParsesButIsNotWholeGoesToTheBackup) {
    DropCheck();  // the structure alone must tell, as for saves of builds before the check
    // Valid JSON each time, but not a whole Progress: members missing, a null or empty wallet, or
    // the wrong outer type. In the fifth, -1e3 is -1000 and would fit int32_t, and the rest is
    // complete, so the notation itself is what gets refused.
    for (const char* json :
         {"{}", R"({"level":12,"name":"Player 424242","wallet":null})",
          R"({"level":12,"name":"Player 424242"})", R"({"level":12,"name":"x","wallet":{}})",
          R"({"level":-1e3,"name":"x","wallet":{"coins":1}})", "[]", "null"}) {
        SCOPED_TRACE(json);
        WriteJson(json);
        ExpectPlayed(Load());
    }
    // A whole record of the right shape is taken as it is.
    WriteJson(R"({"level":3,"name":"other","wallet":{"coins":7}})");
    // The backup still says 12, so a 3 can only have come from the file.
    auto loaded = Load();
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(loaded.Data()->level, 3);
}

TEST_F(RecordDamageTest, NoSingleBitFlipChangesProgressSilently) {
    int fromBackup = 0;
    // Bit 13, for one, is bit 5 of byte 1: 13 / 8 is 1, 13 % 8 is 5, and the mask is 32. Starting
    // from good each time keeps the damage to one bit.
    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::string flipped = good;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        WriteFile(flipped);
        engine::LogCapture log;
        // Hundreds of expected fall-backs; their lines would bury a real failure.
        engine::Log::SetPrintLevel(engine::LogLevel::Exception);
        auto loaded = Load();
        SCOPED_TRACE("bit " + std::to_string(bit));
        ExpectPlayed(loaded);
        fromBackup += log.Contains(DataUtilities::kLoadBackupCompleted) ? 1 : 0;
    }
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    // The right values aren't enough: a flip that still inflated to the same JSON would pass
    // ExpectPlayed but lower this count.
    EXPECT_EQ(fromBackup, static_cast<int>(good.size() * 8));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(RecordDamageTest, WhenNeitherIsSoundTheFileIsKeptAsideAndThePlayerToldOnce) {
    const std::string damaged = DeflateCompression::DeflateBytes("{}");
    // Two rounds bring out both names, .damaged and then .damaged-2, and show that the second loss
    // adds no second toast.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        WriteFile(damaged);
        SetBackup("not a deflate stream");
        engine::LogCapture log;
        EXPECT_TRUE(Load().IsError());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, DataHealth::kLogRecordLost));
        EXPECT_FALSE(engine::Files::Exists(FilePath()));
    }
    // Each damaged file is kept, none replaced by a later one.
    EXPECT_EQ(engine::Files::ReadAll(FilePath() + ".damaged").value_or(""), damaged);
    EXPECT_EQ(engine::Files::ReadAll(FilePath() + ".damaged-2").value_or(""), damaged);
    EXPECT_EQ(toasts, std::vector<std::string>{DataHealth::kToastRecordLost});
    EXPECT_TRUE(DataHealth::RecordLost());
}

TEST_F(RecordDamageTest, EachSaveWritesItsBackupAndCheckToDiskWithTheFile) {
    Progress later = Played();
    later.level = 13;
    ASSERT_TRUE(DataUtilities::SaveData("Progress", later));
    ASSERT_TRUE(DataUtilities::Flush("Progress"));
    // No save of the store by anyone else: read it as a killed run's successor would.
    const auto onDisk =
        engine::JsonReader::Parse(engine::Files::ReadAll(engine::PlayerPrefs::FilePath()).value_or(""));
    ASSERT_TRUE(onDisk.is_object());
    EXPECT_EQ(onDisk["Progress.backup"]["v"], Base64::Encode(FileBytes()));
    EXPECT_EQ(onDisk[std::string("Progress") + DataUtilities::kChecksumSuffix]["v"],
              DataUtilities::Checksum(FileBytes()));
    // Reads the store from disk again, so the 13 below comes from the saved backup and not from
    // memory.
    engine::PlayerPrefs::Load();
    fs::remove(FilePath());
    EXPECT_EQ(Load().Data()->level, 13);
}

TEST_F(RecordDamageTest, SomethingOtherThanAFileWhereTheRecordBelongsIsPassedOver) {
    for (const char* kind : {"fifo", "devzero", "folder"}) {
        SCOPED_TRACE(kind);
        // Clears the record file, the pipe or the link left by the round before; for the link, it
        // removes the link and leaves /dev/zero alone.
        fs::remove_all(FilePath());
        // Opening a pipe for reading waits for a writer, and /dev/zero has no end, so a load that
        // simply opened and read would hang here instead of failing.
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(FilePath().c_str(), 0644), 0);
        else if (std::string(kind) == "devzero")
            fs::create_symlink("/dev/zero", FilePath());
        else
            fs::create_directory(FilePath());
        ExpectPlayed(Load());
    }
}

TEST_F(RecordDamageTest, AFailedSaveTellsThePlayerOnceAndKeepsTheBackup) {
    fs::remove(FilePath());
    fs::create_directory(FilePath());  // a folder where the record file belongs
    Progress later = Played();
    later.level = 14;
    engine::LogCapture log;
    // Handed to the writer, which finds it cannot write; the main thread hears of it.
    EXPECT_TRUE(DataUtilities::SaveData("Progress", later));
    EXPECT_FALSE(DataUtilities::Flush("Progress"));
    EXPECT_TRUE(DataUtilities::SaveData("Progress", later));
    EXPECT_FALSE(DataUtilities::Flush("Progress"));
    EXPECT_TRUE(DataHealth::SaveFailed());
    EXPECT_EQ(toasts, std::vector<std::string>{DataHealth::kToastCannotSave});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, DataHealth::kLogSaveFailed));
    // The backup went first, so the progress of the failed save is still there.
    EXPECT_EQ(Load().Data()->level, 14);
}
