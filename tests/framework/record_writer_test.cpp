// Saves are made on the main thread and written by the one writer thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataHealth.h"
#include "framework/data/DataUtilities.h"
#include "framework/security/cipher/Base64.h"
#include "framework/security/cipher/DeflateCompression.h"
#include "framework/threading/ThreadingManager.h"
#include "platform/toast/PlatformToast.h"
#include "support/TestWorld.h"

using namespace MyManager::DataSystem;
using MyManager::Security::Cipher::Base64;
using MyManager::Security::Cipher::DeflateCompression;
namespace fs = std::filesystem;

namespace {
struct Level {
    int32_t level = 0;
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("level", self.level);
    }
};

Level At(int32_t level) {
    Level l;
    l.level = level;
    return l;
}

class RecordWriterTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        DataHealth::Reset();
        platform::toast::PlatformToast::SetPresenter([this](const std::string& text) {
            toasts.push_back(text);
            toastThreads.push_back(std::this_thread::get_id());
        });
    }
    void TearDown() override {
        if (releaser.valid()) releaser.wait();
        Release();
        platform::toast::PlatformToast::SetPresenter(nullptr);
        DataHealth::Reset();
        WorldTest::TearDown();
    }

    // Keeps the writer thread busy until Release, so what a save leaves before its write shows.
    void HoldWriter() {
        held = std::promise<void>();
        holding = true;
        engine::Files::WriteLater("hold", [gate = held.get_future().share()] { gate.wait(); });
    }
    void Release() {
        if (holding) held.set_value();
        holding = false;
    }
    // Released by another thread while the main thread waits in a flush.
    void HoldWriterFor(std::chrono::milliseconds time) {
        HoldWriter();
        releaser = std::async(std::launch::async, [this, time] {
            std::this_thread::sleep_for(time);
            Release();
        });
    }

    std::string FilePath() const { return dataDir + "/Level.data"; }
    int32_t LevelInFile() const {
        auto bytes = engine::Files::ReadAll(FilePath());
        if (!bytes) return -1;
        return DataUtilities::FromJsonText<Level>(DeflateCompression::InflateBytes(*bytes))->level;
    }
    // The preference store as the next run reads it from disk.
    nlohmann::json StoreOnDisk() const {
        return engine::JsonReader::Parse(
            engine::Files::ReadAll(engine::PlayerPrefs::FilePath()).value_or(""));
    }

    std::promise<void> held;
    bool holding = false;
    std::future<void> releaser;
    std::vector<std::string> toasts;
    std::vector<std::thread::id> toastThreads;
};
}  // namespace

TEST_F(RecordWriterTest, ASaveReturnsBeforeTheDiskAndAFlushMakesItDurable) {
    HoldWriter();
    ASSERT_TRUE(DataUtilities::SaveData("Level", At(7)));
    // Handed over: the backup is in the store, nothing is on disk yet.
    EXPECT_FALSE(engine::Files::Exists(FilePath()));
    EXPECT_FALSE(engine::Files::Exists(engine::PlayerPrefs::FilePath()));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Level.backup"));
    EXPECT_TRUE(engine::Files::WritePending(FilePath()));

    Release();
    EXPECT_TRUE(DataUtilities::Flush("Level"));
    EXPECT_FALSE(engine::Files::WritePending(FilePath()));
    EXPECT_EQ(LevelInFile(), 7);
    // The writer put the backup and its check on disk with the file; nobody saved the store.
    const auto store = StoreOnDisk();
    ASSERT_TRUE(store.is_object());
    const std::string bytes = engine::Files::ReadAll(FilePath()).value_or("");
    EXPECT_EQ(store["Level.backup"]["v"], Base64::Encode(bytes));
    EXPECT_EQ(store[std::string("Level") + DataUtilities::kChecksumSuffix]["v"],
              DataUtilities::Checksum(bytes));
}

TEST_F(RecordWriterTest, TheLastOfSeveralQuickSavesWinsAndIsWrittenOnce) {
    HoldWriter();
    for (int32_t level = 1; level <= 5; ++level)
        ASSERT_TRUE(DataUtilities::SaveData("Level", At(level)));
    engine::LogCapture log;
    Release();
    DataUtilities::Flush();
    EXPECT_EQ(LevelInFile(), 5);
    int written = 0;
    for (const auto& line : log.Lines())
        written += line.text.rfind(std::string(DataUtilities::kSaveCompleted) + "\nLevel\n", 0) == 0 ? 1 : 0;
    EXPECT_EQ(written, 1);
    // The file and its backup agree, so the next run takes the file.
    engine::PlayerPrefs::Load();
    auto loaded = DataUtilities::LoadData<Level>("Level");
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(loaded.Data()->level, 5);
}

TEST_F(RecordWriterTest, AFailedWriteIsToldOnTheMainThreadAtTheNextFrame) {
    world->CreateGameObject("ThreadingManager")->AddComponent<MyManager::Threading::ThreadingManager>();
    Frames(1);
    fs::create_directory(FilePath());  // a folder where the record file belongs
    engine::LogCapture log;
    ASSERT_TRUE(DataUtilities::SaveData("Level", At(3)));
    engine::Files::FlushWrites();
    EXPECT_TRUE(toasts.empty()) << "the writer thread itself tells nobody";
    Frames(1);
    EXPECT_EQ(toasts, std::vector<std::string>{DataHealth::kToastCannotSave});
    EXPECT_EQ(toastThreads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_TRUE(DataHealth::SaveFailed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, DataHealth::kLogSaveFailed));
    EXPECT_FALSE(log.Contains(DataUtilities::kSaveCompleted));
    EXPECT_FALSE(DataUtilities::Flush("Level"));
    // The backup went to disk before the file failed, so the progress is kept.
    fs::remove(FilePath());
    engine::PlayerPrefs::Load();
    EXPECT_EQ(DataUtilities::LoadData<Level>("Level").Data()->level, 3);
}

TEST_F(RecordWriterTest, ALoadWaitsForTheSaveOfItsRecordOnTheWay) {
    ASSERT_TRUE(DataUtilities::SaveData("Level", At(2)));
    DataUtilities::Flush();
    HoldWriterFor(std::chrono::milliseconds(50));
    ASSERT_TRUE(DataUtilities::SaveData("Level", At(9)));
    engine::LogCapture log;
    auto loaded = DataUtilities::LoadData<Level>("Level");
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(loaded.Data()->level, 9);
    // Read from the file, which was already the new one: no false alarm of damage.
    EXPECT_FALSE(log.Contains(DataUtilities::kChecksumMismatch));
    EXPECT_FALSE(log.Contains(DataUtilities::kLoadBackupStart));
}

TEST_F(RecordWriterTest, StoppingTheWriterRunsEveryQueuedWriteFirst) {
    HoldWriterFor(std::chrono::milliseconds(50));
    ASSERT_TRUE(DataUtilities::SaveData("Level", At(4)));
    engine::Files::StopWriter();
    EXPECT_FALSE(engine::Files::WritePending(FilePath()));
    EXPECT_EQ(LevelInFile(), 4);
    // The next save starts the writer again.
    ASSERT_TRUE(DataUtilities::SaveData("Level", At(5)));
    EXPECT_TRUE(DataUtilities::Flush("Level"));
    EXPECT_EQ(LevelInFile(), 5);
}

TEST_F(RecordWriterTest, AStoreSavedOnTheMainThreadIsNeverReplacedByAnOlderOne) {
    HoldWriter();
    ASSERT_TRUE(DataUtilities::SaveData("Level", At(1)));
    // A one-time step written at once while the record's write still waits.
    engine::PlayerPrefs::SetInt("Title_ShowEULA", 0);
    engine::PlayerPrefs::Save();
    Release();
    DataUtilities::Flush();
    const auto store = StoreOnDisk();
    ASSERT_TRUE(store.is_object());
    EXPECT_EQ(store["Title_ShowEULA"]["v"], 0);
    EXPECT_TRUE(store.contains("Level.backup"));
    EXPECT_FALSE(engine::PlayerPrefs::Dirty());
}
