/*
 * Checks the saved form of a record and the way back from it: JSON text, deflated into the file,
 * with the same bytes kept as Base64 in the preference store as a backup. The first two tests pin
 * the compression and Base64 steps by themselves; the others take a SampleRecord through
 * DataUtilities, some after spoiling the file or the backup. A save is queued for writing, so
 * tests that read or replace the saved file flush first. A load tries the file and turns to the
 * backup when the file is missing or refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataClone.h"
#include "framework/data/DataUtilities.h"
#include "framework/security/cipher/Base64.h"
#include "framework/security/cipher/DeflateCompression.h"
#include "support/TestWorld.h"

using namespace MyManager::DataSystem;
using MyManager::Security::Cipher::Base64;
using MyManager::Security::Cipher::CompressionError;
using MyManager::Security::Cipher::DeflateCompression;

namespace {
// A small record with every kind of member the saved records use.
struct SampleRecord {
    std::string name = "start";
    int32_t count = 7;
    int64_t ticks = 0;
    double seconds = 0;
    float rate = -1;
    bool flag = true;
    std::vector<int32_t> table;

    // Members are written in the order of these calls, and the round-trip test compares the JSON
    // text, so reordering them changes the saved form.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("name", self.name);
        field("count", self.count);
        field("ticks", self.ticks);
        field("seconds", self.seconds);
        field("rate", self.rate);
        field("flag", self.flag);
        field("table", self.table);
    }
};

// Every value differs from its default, so ExpectSame notices a member that is skipped on the way.
SampleRecord Filled() {
    SampleRecord r;
    r.name = "Player 123456";
    r.count = -42;
    // Doubles lie 128 apart at this size, so a detour through one would give 639021234567891200.
    r.ticks = 639021234567891234;  // beyond a double's exact range
    r.seconds = 1234.5;
    r.rate = 0.1f;
    r.flag = false;
    r.table = {6, 10, 20};
    return r;
}

// The floating-point members are compared exactly too: the text form has to bring back the same
// value, not a near one.
void ExpectSame(const SampleRecord& a, const SampleRecord& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.rate, b.rate);
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.table, b.table);
}

class RecordPersistenceTest : public WorldTest {
  protected:
    std::string FilePath(const std::string& name = "Sample") { return dataDir + "/" + name + ".data"; }
    std::string FileBytes(const std::string& name = "Sample") {
        return engine::Files::ReadAll(FilePath(name)).value_or("");
    }
    // Backup and checksum stay as the last save left them. A failed write leaves this helper and
    // marks the test failed, but the test goes on.
    void WriteFile(const std::string& bytes, const std::string& name = "Sample") {
        ASSERT_TRUE(engine::Files::WriteAtomic(FilePath(name), bytes));
    }
};
}  // namespace

// Compress and Decompress work on Base64 text, DeflateBytes and InflateBytes on the raw stream.
TEST(DeflateCompressionTest, RoundTripsAndRejectsDamagedStreams) {
    std::string text = R"({"a":1,"b":"ü"})";
    std::string packed = DeflateCompression::Compress(text);
    EXPECT_EQ(DeflateCompression::Decompress(packed), text);
    EXPECT_EQ(DeflateCompression::Compress(""), "");
    EXPECT_EQ(DeflateCompression::Decompress(""), "");

    // Raw stream: inflating with a zlib header expected would fail; here the first byte is no header.
    std::string raw = DeflateCompression::DeflateBytes(text);
    EXPECT_EQ(DeflateCompression::InflateBytes(raw), text);
    // One byte short and one byte over are both refused, so a stream has to end exactly where the
    // input ends.
    EXPECT_THROW(DeflateCompression::InflateBytes(raw.substr(0, raw.size() - 1)), CompressionError);
    EXPECT_THROW(DeflateCompression::InflateBytes(raw + "x"), CompressionError);
    // The low three bits of 0xff mark a last block of the reserved type 3, which a valid deflate
    // stream can't contain.
    EXPECT_THROW(DeflateCompression::InflateBytes("\xff\xfe\xfd garbage"), CompressionError);
    EXPECT_THROW(DeflateCompression::Decompress("not base64!"), CompressionError);
}

TEST(Base64Test, StandardAlphabetWithPaddingAndStrictDecoding) {
    struct Case {
        std::string bytes, text;
    };
    // The last pair reaches the two symbols past the letters and digits: 0xfb 0xff splits into 62,
    // 63 and 60, which are +, / and 8.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        // The ? marks a refused decode, which in the empty case would otherwise look like the
        // right result.
        EXPECT_EQ(Base64::Decode(c.text).value_or("?"), c.bytes);
    }
    // Zh== gives the same byte as Zg== but leaves a stray bit set behind it, so accepting it would
    // allow two texts for one value. Zm-v uses the URL alphabet, and Zg==Zg== goes on after its
    // padding.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zh==", "Zm9v\n", "Zm-v", "====", "Zg==Zg=="})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST_F(RecordPersistenceTest, RoundTripThroughFileAndBackupKeepsOrderAndExactTicks) {
    SampleRecord saved = Filled();
    ASSERT_TRUE(DataUtilities::SaveData("Sample", saved));
    ASSERT_TRUE(DataUtilities::Flush("Sample"));

    std::string bytes = FileBytes();
    std::string json = DeflateCompression::InflateBytes(bytes);
    // rate is written as 0.1, the shortest text that gives the float back; widened to a double
    // first, it would read 0.10000000149011612.
    EXPECT_EQ(json,
              R"({"name":"Player 123456","count":-42,"ticks":639021234567891234,"seconds":1234.5,"rate":0.1,)"
              R"("flag":false,"table":[6,10,20]})");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Sample.backup"), Base64::Encode(bytes));

    auto loaded = DataUtilities::LoadData<SampleRecord>("Sample");
    ASSERT_TRUE(loaded.IsCompleted());
    ExpectSame(*loaded.Data(), saved);

    // The backup alone gives the same record, and the load does not write the file back.
    engine::Files::Remove(FilePath());
    // Started after the first load, so the backup messages below belong to the second.
    engine::LogCapture log;
    auto fromBackup = DataUtilities::LoadData<SampleRecord>("Sample");
    ASSERT_TRUE(fromBackup.IsCompleted());
    ExpectSame(*fromBackup.Data(), saved);
    EXPECT_TRUE(log.Contains(std::string(DataUtilities::kFileDirectory) + FilePath()));
    EXPECT_TRUE(log.Contains(DataUtilities::kLoadBackupStart));
    EXPECT_TRUE(log.Contains(DataUtilities::kLoadBackupCompleted));
    EXPECT_FALSE(engine::Files::Exists(FilePath()));
}

TEST_F(RecordPersistenceTest, DamagedFilesFallBackToTheBackup) {
    SampleRecord saved = Filled();
    ASSERT_TRUE(DataUtilities::SaveData("Sample", saved));
    ASSERT_TRUE(DataUtilities::Flush("Sample"));
    const std::string good = FileBytes();
    std::string badJson = DeflateCompression::DeflateBytes(R"({"name":"x","count":"seven"})");
    std::string notJson = DeflateCompression::DeflateBytes("{\"name\":");
    // 4294967296 is 2 to the 32nd; cut down to an int32_t it would become 0, a plausible count, so
    // it has to be refused.
    std::string overflow = DeflateCompression::DeflateBytes(R"({"count":4294967296})");
    struct Case {
        const char* what;
        std::string bytes;
        const char* logged;
    };
    for (const Case& c :
         {Case{"empty file", "", DataUtilities::kLoadNull},
          Case{"truncated", good.substr(0, good.size() / 2), DataUtilities::kLoadFailed},
          Case{"random bytes", "\x13\x37 not deflate at all \xff", DataUtilities::kLoadFailed},
          Case{"wrong member type", badJson, DataUtilities::kLoadFailed},
          Case{"broken JSON", notJson, DataUtilities::kLoadFailed},
          Case{"number out of range", overflow, DataUtilities::kLoadFailed}}) {
        SCOPED_TRACE(c.what);
        // With the check kept beside the backup, damaged bytes are found before they are parsed;
        // without it (saves of older builds) the parse itself refuses them.
        for (bool checkKept : {true, false}) {
            SCOPED_TRACE(checkKept ? "check kept" : "no check");
            // Saving again brings back the checksum that the round before deleted. The flush has
            // to come before WriteFile, or the queued write could land on top of the damaged
            // bytes.
            ASSERT_TRUE(DataUtilities::SaveData("Sample", saved));
            ASSERT_TRUE(DataUtilities::Flush("Sample"));
            if (!checkKept)
                engine::PlayerPrefs::DeleteKey(std::string("Sample") + DataUtilities::kChecksumSuffix);
            WriteFile(c.bytes);
            engine::LogCapture log;
            auto loaded = DataUtilities::LoadData<SampleRecord>("Sample");
            ASSERT_TRUE(loaded.IsCompleted());
            ExpectSame(*loaded.Data(), saved);
            // The halved file, for example, is reported as kChecksumMismatch while the check is
            // kept and as kLoadFailed without it. The empty file is reported as kLoadNull in both
            // rounds.
            EXPECT_TRUE(
                log.Contains(checkKept && !c.bytes.empty() ? DataUtilities::kChecksumMismatch : c.logged));
            EXPECT_TRUE(log.Contains(DataUtilities::kLoadBackupCompleted));
        }
    }
}

TEST_F(RecordPersistenceTest, DamagedBackupOrNoBackupGivesAnError) {
    ASSERT_TRUE(DataUtilities::SaveData("Sample", Filled()));
    ASSERT_TRUE(DataUtilities::Flush("Sample"));
    // With the file left in place each load could succeed from it, and the backups would go
    // unread.
    engine::Files::Remove(FilePath());
    // The first text isn't Base64; AAAA is, so it passes that step and has to be refused at a
    // later one.
    for (const char* backup : {"%%%not base64%%%", "AAAA", ""}) {
        SCOPED_TRACE(backup);
        engine::PlayerPrefs::SetString("Sample.backup", backup);
        auto loaded = DataUtilities::LoadData<SampleRecord>("Sample");
        EXPECT_TRUE(loaded.IsError());
        EXPECT_EQ(loaded.Data(), nullptr);
    }
    engine::PlayerPrefs::DeleteKey("Sample.backup");
    engine::LogCapture log;
    auto loaded = DataUtilities::LoadData<SampleRecord>("Sample");
    EXPECT_TRUE(loaded.IsError());
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text.rfind("Load Backup Data ", 0), 0u);
    EXPECT_NE(log.Lines().back().text.find("Sample.backup"), std::string::npos);
}

// A load has to ignore the .tmp name, and a leftover there must not stop the next save.
TEST_F(RecordPersistenceTest, CrashBeforeRenameLosesNothing) {
    SampleRecord first = Filled();
    ASSERT_TRUE(DataUtilities::SaveData("Sample", first));
    ASSERT_TRUE(DataUtilities::Flush("Sample"));
    // A save that died after writing its temp file and before the rename leaves a torn temp file.
    ASSERT_TRUE(engine::Files::WriteAtomic(FilePath() + ".tmp", "\x01\x02 torn"));
    auto loaded = DataUtilities::LoadData<SampleRecord>("Sample");
    ASSERT_TRUE(loaded.IsCompleted());
    ExpectSame(*loaded.Data(), first);

    // The next save goes through and replaces both forms.
    SampleRecord second = first;
    second.count = 99;
    ASSERT_TRUE(DataUtilities::SaveData("Sample", second));
    ASSERT_TRUE(DataUtilities::Flush("Sample"));
    EXPECT_EQ(DataUtilities::LoadData<SampleRecord>("Sample").Data()->count, 99);
    // File and backup have to hold the same save; were the backup left behind, a later fall-back
    // would bring an older record.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Sample.backup"), Base64::Encode(FileBytes()));
}

TEST_F(RecordPersistenceTest, MissingMembersKeepConstructorValuesAndExtraMembersAreIgnored) {
    // A file whose bytes match the kept check was written by the game (an older build with fewer
    // members); a file with no check must be complete (see record_damage_test).
    const std::string bytes = DeflateCompression::DeflateBytes(R"({"count":3,"unknown":{"x":1}})");
    WriteFile(bytes);
    // The checksum is made from these same bytes, which lets the short record through. No backup
    // is set in this test, so a completed load must have come from the file.
    engine::PlayerPrefs::SetString(std::string("Sample") + DataUtilities::kChecksumSuffix,
                                   DataUtilities::Checksum(bytes));
    auto loaded = DataUtilities::LoadData<SampleRecord>("Sample");
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(loaded.Data()->count, 3);
    EXPECT_EQ(loaded.Data()->name, "start");
    EXPECT_EQ(loaded.Data()->rate, -1);
    EXPECT_TRUE(loaded.Data()->flag);
}

TEST_F(RecordPersistenceTest, BadNamesAndMissingRecordsTouchNothing) {
    engine::LogCapture log;
    // A name becomes part of a path and of a store key, so it is checked before either is touched:
    // ../escape would land beside the data folder, a/b in a subfolder.
    for (const char* name : {"", "../escape", "a/b", "dot.name", "sp ace", "nul\n"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DataUtilities::SaveData(name, Filled()));
        EXPECT_TRUE(DataUtilities::LoadData<SampleRecord>(name).IsError());
    }
    // The type is spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_FALSE(DataUtilities::SaveData<SampleRecord>("Sample", nullptr));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, DataUtilities::kDataNull));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, DataUtilities::kFileName));
    // Covers temp files as well as records: the folder must have no entry at all.
    EXPECT_TRUE(std::filesystem::is_empty(dataDir));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Sample.backup"));
    EXPECT_FALSE(engine::Files::Exists(std::filesystem::path(dataDir).parent_path() / "escape.data"));
    EXPECT_TRUE(DataUtilities::IsValidName("DailyChallengeData_MonthData_2026-12"));
}

TEST_F(RecordPersistenceTest, AsyncTwinsUseTheSameFormsAndCloneIsDeep) {
    SampleRecord saved = Filled();
    auto save = DataUtilities::TSaveData<SampleRecord>("Sample", &saved);
    ASSERT_TRUE(save.IsCompleted());
    EXPECT_TRUE(save.Result());
    // No flush in between: the load has to give the saved record even if its write is still
    // queued.
    auto load = DataUtilities::TLoadData<SampleRecord>("Sample");
    ASSERT_TRUE(load.IsCompleted());
    ExpectSame(*load.Result().Data(), saved);
    EXPECT_EQ(DataUtilities::LoadData<SampleRecord>("Sample").Data()->ticks, saved.ticks);

    auto copy = DataClone::Clone(saved);
    // Were the vector shared, the original would now have 4 elements.
    copy->table.push_back(1);
    EXPECT_EQ(saved.table.size(), 3u);
    EXPECT_EQ(
        DataUtilities::DecompressString2Data<SampleRecord>(DataUtilities::CompressData2String(&saved))->name,
        saved.name);
    EXPECT_EQ(DataUtilities::CompressData2String<SampleRecord>(nullptr), "");
    // This form has line breaks in its JSON, while a save's file holds the one-line text checked
    // in the round-trip test, so the same record gives different bytes here.
    EXPECT_NE(DeflateCompression::InflateBytes(DataUtilities::CompressData2Bytes(&saved)).find("\n"),
              std::string::npos);
}
