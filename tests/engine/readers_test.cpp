/*
 * Feeds odd, oversized and damaged input to the code that reads JSON, numbers, files, stored
 * preferences and rich text, and checks that it is refused in an orderly way: a discarded value,
 * an empty optional, an error text or a kept default. The limits tested on the parser and the file
 * reader matter again further down, where the preference store itself is a pipe, a device or a
 * deeply nested text. The file tests share a fixture whose data folder also holds that store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/math/Saturating.h"
#include "engine/ui/RichText.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Nested(2) gives "[[1]]": the depth counts the brackets around the inner text.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

class ReadersTest : public WorldTest {
  protected:
    std::string Path(const std::string& name) { return dataDir + "/" + name; }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next line reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(Path(name)) << text; }
};
}  // namespace

TEST(JsonReaderTest, RefusesDeepNestingAndOversizedTextBeforeParsing) {
    // Far beyond what the parser's stack survives in a sanitizer build.
    for (const std::string& deep :
         {Nested(100000), "{\"a\":" + Nested(5000) + "}", std::string(200000, '{')}) {
        std::string error;
        EXPECT_TRUE(JsonReader::Parse(deep, &error).is_discarded());
        // The last sample is also malformed, as its braces are never closed. It still reports the
        // depth, which shows that depth is judged before grammar.
        EXPECT_EQ(error, JsonReader::kTooDeep);
        EXPECT_THROW(JsonReader::ParseOrThrow(deep), JsonRefused);
        EXPECT_FALSE(JsonReader::Accept(deep));
    }
    // Depth 64 is still accepted with the default limits. The size is 1 because the outermost
    // array holds a single element.
    EXPECT_EQ(JsonReader::Parse(Nested(64)).size(), 1u);
    // Brackets inside strings do not nest, escaped quotes do not end a string.
    auto text = JsonReader::Parse(R"({"s":"[[[[\"{{{{"})", nullptr, {1024, 1});
    // The limits are 1024 bytes and depth 1. The one real object uses up that depth, so counting a
    // single bracket from the string would have refused the text.
    ASSERT_TRUE(text.is_object());
    EXPECT_EQ(text["s"], "[[[[\"{{{{");

    std::string error;
    // The text has 7 bytes against a limit of 4, while its depth of 1 is well within 64.
    EXPECT_TRUE(JsonReader::Parse("[1,2,3]", &error, {4, 64}).is_discarded());
    EXPECT_EQ(error, JsonReader::kTooLarge);
    EXPECT_TRUE(JsonReader::Parse("{\"a\":", &error).is_discarded());
    EXPECT_EQ(error, JsonReader::kMalformed);
}

TEST(JsonReaderTest, NumbersAreTakenOnlyWhenTheyFit) {
    using nlohmann::json;
    EXPECT_EQ(JsonReader::Number<int>(json(3)), 3);
    // A floating-point value is taken as an int when it is whole and in range, so 3.0 passes here
    // and 3.5 is refused below.
    EXPECT_EQ(JsonReader::Number<int>(json(3.0)), 3);
    EXPECT_EQ(JsonReader::Number<int>(json(-2147483648.0)), std::numeric_limits<int>::min());
    EXPECT_EQ(JsonReader::Number<uint32_t>(json(4294967295u)), 4294967295u);
    // The largest int is 2147483647, so 2147483648 is one too many whether stored as a double or
    // as an integer. The range has to be checked before converting, because casting a double that
    // does not fit to int is undefined behaviour.
    for (const json& bad : {json(1e300), json(2147483648.0), json(2147483648LL), json(3.5), json(-1e19),
                            json("7"), json(nullptr), json(std::numeric_limits<double>::quiet_NaN())})
        EXPECT_FALSE(JsonReader::Number<int>(bad).has_value()) << bad.dump();
    EXPECT_FALSE(JsonReader::Number<uint32_t>(json(-1)).has_value());
    // A float ends near 3.4e38, so a finite double can still be too large for it.
    EXPECT_FALSE(JsonReader::Number<float>(json(1e300)).has_value());
    EXPECT_FLOAT_EQ(*JsonReader::Number<float>(json(0.25)), 0.25f);
    // A member that is present but does not fit yields the fallback.
    EXPECT_EQ(JsonReader::NumberOr(json{{"n", 1e300}}, "n", 5), 5);
    EXPECT_EQ(JsonReader::NumberOr(json{{"n", 9}}, "n", 5), 9);
}

TEST(SaturatingTest, CountersStopAtTheirLimits) {
    int top = std::numeric_limits<int>::max();
    // A plain increment here would overflow a signed int, which is undefined behaviour.
    SaturatingIncrement(top);
    EXPECT_EQ(top, std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingAdd(41, 1), 42);
}

TEST_F(ReadersTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    Write("good.json", "{}");
    EXPECT_EQ(Files::ReadAll(Path("good.json")).value_or("?"), "{}");

    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
    // /dev/zero never reaches an end, so a reader that waits for end of file would not finish. The
    // link has to be judged by what it points to.
    fs::create_symlink("/dev/zero", Path("zero"));
    fs::create_directory(Path("folder"));
    // Only its own case lowers the limit to 1024, which these 2048 bytes exceed.
    Write("big", std::string(2048, 'x'));
    struct Case {
        const char* name;
        size_t limit;
        const char* error;
    };
    for (const Case& c :
         {Case{"fifo", Files::kMaxReadBytes, "not a regular file"},
          Case{"zero", Files::kMaxReadBytes, "not a regular file"},
          Case{"folder", Files::kMaxReadBytes, "not a regular file"}, Case{"big", 1024, "too large"},
          Case{"missing", Files::kMaxReadBytes, "cannot open"}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Files::ReadAll(Path(c.name), &error, c.limit).has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // A FIFO with no writer would block an ordinary open for ever.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(ReadersTest, SettingAsideNeverReplacesAnEarlierDamagedFile) {
    Write("rec.data", "first");
    // The file is moved, not copied, to the first free name: ".damaged", then ".damaged-2" once
    // that is taken.
    EXPECT_EQ(Files::SetAside(Path("rec.data")).value_or(""), Path("rec.data.damaged"));
    Write("rec.data", "second");
    EXPECT_EQ(Files::SetAside(Path("rec.data")).value_or(""), Path("rec.data.damaged-2"));
    EXPECT_EQ(Files::ReadAll(Path("rec.data.damaged")).value_or(""), "first");
    EXPECT_EQ(Files::ReadAll(Path("rec.data.damaged-2")).value_or(""), "second");
    EXPECT_FALSE(Files::Exists(Path("rec.data")));
}

TEST_F(ReadersTest, OneBadPreferenceEntryIsSetAsideAndEveryOtherKept) {
    // Each entry holds a kind "t" (s, f or i) and a value "v". The first three are good. 1e300
    // fits neither int nor float, 4294967296 is 2 to the power 32 and too wide for int, and the
    // last three have a number under "s", an unknown kind and no object at all.
    Write("prefs.json", R"({
        "GameCoreData.backup": {"t": "s", "v": "AAAA"},
        "installId": {"t": "s", "v": "abc"},
        "volume": {"t": "f", "v": 0.5},
        "huge": {"t": "i", "v": 1e300},
        "wide": {"t": "i", "v": 4294967296},
        "tooBigFloat": {"t": "f", "v": 1e300},
        "wrongType": {"t": "s", "v": 12},
        "unknownKind": {"t": "x", "v": 1},
        "notAnEntry": "junk"
    })");
    // The capture has to exist before Load, which logs a line for each refused entry.
    LogCapture log;
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetString("GameCoreData.backup"), "AAAA");
    EXPECT_EQ(PlayerPrefs::GetString("installId"), "abc");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    // Refused entries are kept in a file of their own under their old names, so their data
    // survives the next save.
    const auto rejected = JsonReader::Parse(Files::ReadAll(Path("prefs.rejected.json")).value_or(""));
    ASSERT_TRUE(rejected.is_object());
    for (const char* bad : {"huge", "wide", "tooBigFloat", "wrongType", "unknownKind", "notAnEntry"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PlayerPrefs::HasKey(bad));
        EXPECT_TRUE(log.Contains(std::string(PlayerPrefs::kLogBadEntry) + bad));
        EXPECT_TRUE(rejected.contains(bad));
    }
    // The next save writes the good entries only; the store file is not set aside.
    EXPECT_FALSE(Files::Exists(Path("prefs.json.damaged")));
    PlayerPrefs::Save();
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetString("installId"), "abc");
    EXPECT_FALSE(log.Contains(PlayerPrefs::kLogDamaged));
}

TEST_F(ReadersTest, AStoreThatIsNotAFileOrNestsTooDeeplyIsSetAsideAtOnce) {
    for (const char* kind : {"fifo", "devzero", "deep"}) {
        SCOPED_TRACE(kind);
        // The previous round left a regular file here, and both mkfifo and create_symlink fail
        // when the name is taken.
        fs::remove_all(Path("prefs.json"));
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(Path("prefs.json").c_str(), 0644), 0);
        else if (std::string(kind) == "devzero")
            fs::create_symlink("/dev/zero", Path("prefs.json"));
        else
            Write("prefs.json", "{\"a\":" + Nested(100000) + "}");
        PlayerPrefs::Load();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        PlayerPrefs::SetInt("coins", 5);
        // The save has to leave a regular, readable file where the bad store stood; the second
        // Load proves it by reading the 5 back.
        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::LastSaveFailed());
        PlayerPrefs::Load();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
        // Clears what this round set aside so that the next starts alike. The prefix also matches
        // numbered names such as ".damaged-2".
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.path().filename().string().starts_with("prefs.json.damaged")) fs::remove(entry.path());
    }
}

TEST(RichTextSizeTest, EndlessAndAbsurdSizesAreShownAsText) {
    using ui::RichText;
    for (const char* bad : {"<size=inf>x", "<size=nan>x", "<size=-inf>x", "<size=1e30>x", "<size=1e30%>x",
                            "<size=1e30em>x", "<size=5000px>x", "<size=0>x"}) {
        SCOPED_TRACE(bad);
        auto runs = RichText::Parse(bad, 40, Color::White());
        for (const auto& r : runs) {
            EXPECT_TRUE(std::isfinite(r.size));
            // A refused tag must leave the run at the base size of 40. That covers zero and 5000px
            // as well as values that are not finite.
            EXPECT_FLOAT_EQ(r.size, 40);
        }
    }
    // A percentage is taken from the base size: 200% of 40 is 80.
    auto runs = RichText::Parse("<size=200%>x", 40, Color::White());
    EXPECT_FLOAT_EQ(runs.back().size, 80);
}
