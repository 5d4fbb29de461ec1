/*
 * Runs the game as a separate process over a temporary data folder, then reads the records, prefs
 * and log in the test's own process to see what the run left behind. A record lives in two places,
 * a deflated .data file and a Base64 backup with a checksum in the prefs, and the tests damage one
 * or both, or interrupt the run between saves. Open must come after a run and before records are
 * loaded here, since the game changes the files outside this process. The other tests cover
 * failing saves and refused command lines.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/StopSignal.h"
#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataHealth.h"
#include "framework/data/DataUtilities.h"
#include "framework/security/cipher/Base64.h"
#include "framework/security/cipher/DeflateCompression.h"
#include "gamecore/GameCoreData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

using MyManager::DataSystem::DataHealth;
using MyManager::DataSystem::DataUtilities;
using MyManager::Security::Cipher::Base64;
using MyManager::Security::Cipher::DeflateCompression;
namespace fs = std::filesystem;

namespace {
// Differs from both 0, the level of a fresh record, and -1, which Level gives when nothing loads,
// so a test can tell a restored record from either.
constexpr int kPlayedLevel = 12;

// Whole runs of the built game over a data folder damaged as a hostile disk would leave it.
class DamagedDataRunTest : public ::testing::Test {
  protected:
    // Tests that interrupt the game pass 1000000 frames, so that the run does not end by itself
    // before the signal arrives.
    std::vector<std::string> Headless(int frames = 300) const {
        return {"--headless",        "--offline", "--data-dir",
                dir.Path().string(), "--frames",  std::to_string(frames)};
    }
    std::string File(const std::string& name) const { return dir.File(name); }
    std::string Log() const { return engine::Files::ReadAll(File("zorvik.log")).value_or(""); }
    // Points this process at the test's folder and reads the prefs again, because a finished run
    // has rewritten them and the backups are kept there.
    void Open() const {
        engine::Files::SetDataDir(dir.Path().string());
        engine::PlayerPrefs::Load();
    }
    // A first run, then progress as a player would have it: level 12 reached.
    void Played() {
        // The first run creates the records, so there is a real one to change. Saving through
        // DataUtilities renews the backup together with the file, which is what the tests rely on
        // when they then damage the file alone.
        ASSERT_EQ(GameProcess::Run(Headless()), 0);
        Open();
        auto core = DataUtilities::LoadData<GameCoreData>("GameCoreData").TakeData();
        ASSERT_TRUE(core && core->gameplayData);
        core->gameplayData->LevelIndex(kPlayedLevel);
        ASSERT_TRUE(DataUtilities::SaveData("GameCoreData", *core));
        // Puts the save on disk before a test overwrites the file or starts another run.
        ASSERT_TRUE(DataUtilities::Flush("GameCoreData"));
    }
    // The level the next run finds.
    int Level() const {
        // Gives -1 when the record or its gameplay part cannot be had, which no expectation here
        // mistakes for a level.
        Open();
        auto core = DataUtilities::LoadData<GameCoreData>("GameCoreData").TakeData();
        return core && core->gameplayData ? core->gameplayData->LevelIndex() : -1;
    }
    // Deflates the text as a saved record is, so the damage lies in the JSON and not in the
    // compression. Only the file is replaced, while the backup in the prefs stays as it was.
    void WriteRecordJson(const std::string& json) const {
        ASSERT_TRUE(
            engine::Files::WriteAtomic(File("GameCoreData.data"), DeflateCompression::DeflateBytes(json)));
    }

    TempDir dir;
};
}  // namespace

// Each text survives inflating but gives no usable record: the first nests 100000 arrays, the
// second has no gameplayData, and the third has it as null. The file is damaged anew in every
// round, and the level must come back as 12 from the backup each time.
TEST_F(DamagedDataRunTest, ARecordThatNestsDeeplyOrParsesButIsEmptyFallsBackToItsBackup) {
    Played();
    for (const std::string& json :
         {"{\"gameplayData\":" + std::string(100000, '[') + std::string(100000, ']') + "}", std::string("{}"),
          std::string(R"({"gameplayData":null})")}) {
        // Cuts the label to 20 characters, as the first text is over 200000 long.
        SCOPED_TRACE(json.substr(0, 20));
        WriteRecordJson(json);
        ASSERT_EQ(GameProcess::Run(Headless()), 0);
        EXPECT_EQ(Level(), kPlayedLevel);
        EXPECT_NE(Log().find(DataUtilities::kLoadBackupCompleted), std::string::npos);
        // A record restored from its backup is not lost, so the player must not be told that it
        // is.
        EXPECT_EQ(Log().find(DataHealth::kToastRecordLost), std::string::npos);
    }
}

TEST_F(DamagedDataRunTest, WithNeitherFileNorBackupSoundTheDamagedFileIsKeptAndThePlayerTold) {
    Played();
    WriteRecordJson("{}");
    // The backup has to be spoiled as well, or the run would restore level 12 from it as in the
    // test above. Save writes the change to disk, where the game's own process reads it.
    engine::PlayerPrefs::SetString("GameCoreData.backup", "AAAA");
    engine::PlayerPrefs::Save();
    // Taken before the run, since the game then puts a fresh record in place of this file.
    const std::string damaged = engine::Files::ReadAll(File("GameCoreData.data")).value_or("");
    ASSERT_EQ(GameProcess::Run(Headless()), 0);
    EXPECT_EQ(engine::Files::ReadAll(File("GameCoreData.data.damaged")).value_or(""), damaged);
    const std::string log = Log();
    EXPECT_NE(log.find(DataHealth::kToastRecordLost), std::string::npos);
    // Told once, and the game went on with a fresh record.
    EXPECT_EQ(log.find(DataHealth::kToastRecordLost), log.rfind(DataHealth::kToastRecordLost));
    // 0 means a fresh record was made and can be loaded. A result of 12 would mean the old one
    // came back, and -1 that none was left.
    EXPECT_EQ(Level(), 0);
}

// Kills the game as soon as the player record appears, then compares each file with its backup.
// The two may differ, since the kill can fall between their writes, but the backup must always
// match its own checksum.
TEST_F(DamagedDataRunTest, AKilledRunLeavesBackupsAsNewAsItsFiles) {
    GameProcess game(Headless(1000000));
    // The main scene saves the player record once it has started.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Looks every 5 ms for at most 60 seconds. If the file never appears the loop still ends, and
    // the checks below fail instead of the test hanging.
    while (!fs::exists(File("GameCoreData.data")) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    game.Kill();
    // A run that had ended by itself would give its exit code here, so -1 confirms that the kill
    // cut it short.
    EXPECT_EQ(game.Wait(), -1);
    // Parses the prefs straight from disk, so the checks see exactly what the killed process had
    // written.
    const auto prefs = engine::JsonReader::Parse(engine::Files::ReadAll(File("prefs.json")).value_or(""));
    ASSERT_TRUE(prefs.is_object());
    Open();
    for (const char* name : {"GameSettingData", "GameRemoteData", "GameCoreData"}) {
        SCOPED_TRACE(name);
        // Each save writes its backup and check first, so a kill between the two writes leaves a
        // backup as new as its file or newer, never older, and a next run loads it.
        const std::string key = std::string(name) + ".backup";
        ASSERT_TRUE(prefs.contains(key));
        const auto backup = Base64::Decode(prefs[key]["v"].get<std::string>());
        ASSERT_TRUE(backup.has_value());
        // Backup and checksum must belong to the same save, otherwise a later run could not tell a
        // sound backup from a damaged one.
        EXPECT_EQ(prefs[std::string(name) + DataUtilities::kChecksumSuffix]["v"],
                  DataUtilities::Checksum(*backup));
        const std::string bytes = engine::Files::ReadAll(File(std::string(name) + ".data")).value_or("");
        // Differing bytes are allowed here, but then the checksums must differ too, so that the
        // older file can be told from the one the stored checksum describes.
        if (bytes != *backup) {
            EXPECT_NE(DataUtilities::Checksum(bytes), DataUtilities::Checksum(*backup));
        }
    }
    EXPECT_TRUE(DataUtilities::LoadData<GameCoreData>("GameCoreData").IsCompleted());
}

TEST_F(DamagedDataRunTest, ATerminatedRunQuitsAsAClosedWindowAndWritesEverythingFirst) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Without this the second round would find the file left by the first and send its signal
        // before the new run had saved anything. In the first round there is nothing to remove,
        // which is no error.
        fs::remove(File("GameCoreData.data"));
        GameProcess game(Headless(1000000));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(File("GameCoreData.data")) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.Signal(signal);
        // An ordinary end, not a kill.
        ASSERT_EQ(game.Wait(), 0);
        const std::string log = Log();
        // The log keeps the lines of earlier runs, so the last match is the one that belongs to
        // this round's signal.
        const size_t stopped = log.rfind(StopSignal::kLogStopping);
        ASSERT_NE(stopped, std::string::npos);
        // The quit saved the player record again, and that save reached the disk.
        EXPECT_GT(log.rfind(std::string(DataUtilities::kSaveCompleted) + "\nGameCoreData"), stopped);
        // Loads the prefs this run wrote on quitting, so the backups read below are not those of
        // the previous round.
        Open();
        for (const char* name : {"GameSettingData", "GameRemoteData", "GameRemoteAdConfig", "GameCoreData"}) {
            SCOPED_TRACE(name);
            // Every last save landed whole: the file is the very bytes of its backup.
            const auto backup = Base64::Decode(engine::PlayerPrefs::GetString(std::string(name) + ".backup"));
            ASSERT_TRUE(backup.has_value());
            EXPECT_EQ(engine::Files::ReadAll(File(std::string(name) + ".data")).value_or(""), *backup);
        }
    }
}

TEST_F(DamagedDataRunTest, SavesThatFailAreToldAndAHeadlessRunExitsWithAFailure) {
    // A file cannot be written over a directory, so saves of this record fail while the folder
    // itself stays writable.
    fs::create_directory(File("GameSettingData.data"));  // a folder where a record file belongs
    EXPECT_NE(GameProcess::Run(Headless()), 0);
    const std::string log = Log();
    EXPECT_NE(log.find(DataHealth::kToastCannotSave), std::string::npos);
    // First and last match coincide, so the message appears exactly once even if more than one
    // save fails.
    EXPECT_EQ(log.find(DataHealth::kToastCannotSave), log.rfind(DataHealth::kToastCannotSave));
}

TEST_F(DamagedDataRunTest, CommandLineMistakesGetOneLineAndAFailingExit) {
    // One refused command line and the text that must appear on stderr for it.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string folder = dir.Path().string();
    // Each with a frame count, so a flag taken by mistake still ends the run.
    const std::vector<std::string> base = {"--headless", "--offline", "--data-dir", folder};
    // Puts the flags under test after the common ones. The empty data folder case spells out its
    // whole line instead, because the common flags already name a folder.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = base;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    for (const Case& c : {
             // The seeds cover a negative number, 2^64, which is one more than 64 bits can hold,
             // and digits followed by letters. The frame counts cover a negative number, an
             // exponent form and a value too large for 32 bits.
             Case{with({"--frames", "1", "--seed", "-1"}), AppOptions::kBadSeed},
             Case{with({"--frames", "1", "--seed", "18446744073709551616"}), AppOptions::kBadSeed},
             Case{with({"--frames", "1", "--seed", "12abc"}), AppOptions::kBadSeed},
             Case{with({"--frames", "-1"}), AppOptions::kBadFrames},
             Case{with({"--frames", "1e9"}), AppOptions::kBadFrames},
             Case{with({"--frames", "99999999999"}), AppOptions::kBadFrames},
             Case{{"--headless", "--offline", "--frames", "1", "--data-dir", ""}, AppOptions::kEmptyDataDir},
             Case{with({"--frames", "1", "--assets-dir", folder + "/no-such-assets"}),
                  AppOptions::kNoAssetsDir},
         }) {
        // In every case the last two arguments are the flag at fault and its value, so the label
        // reads like "--seed -1".
        SCOPED_TRACE(c.args[c.args.size() - 2] + " " + c.args.back());
        const std::vector<std::string>& args = c.args;
        const std::string err = File("stderr.txt");
        EXPECT_NE(GameProcess::Run(args, err), 0);
        const std::string text = engine::Files::ReadAll(err).value_or("");
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // A single line break means one message, with no usage text or second error after it.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        // The refusal has to come before the game creates its records.
        EXPECT_FALSE(fs::exists(File("GameSettingData.data")));
    }
    // The largest seed is taken.
    EXPECT_EQ(GameProcess::Run({"--headless", "--offline", "--data-dir", folder, "--frames", "1", "--seed",
                                "18446744073709551615"}),
              0);
}
