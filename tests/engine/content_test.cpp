/*
 * Tests the loading of assets by address or label, and the text tables of the localisation,
 * against files written to a scratch folder. Work is started first and then moves on with the
 * world's frames, so each test writes its files, starts an operation, steps frames and reads the
 * handle. Content and Localization keep their state in statics, which the fixture clears before
 * and after each test. The cases also cover what is left usable when a catalogue, a file or a
 * table is bad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A scratch assets folder with a catalogue, and clean catalogue and table state around each test.
class AssetsTest : public WorldTest {
  protected:
    // The base runs first, since the scratch folder is placed under its dataDir. The old assets
    // folder is noted before it is replaced, so that TearDown can put it back.
    void SetUp() override {
        WorldTest::SetUp();
        previous = Resources::AssetsDir();
        root = dataDir + "/assets";
        std::filesystem::create_directories(root);
        Resources::SetAssetsDir(root);
        Content::Reset();
        Localization::Reset();
    }
    void TearDown() override {
        // Clears the catalogue and tables read from the scratch folder, so the next test cannot
        // find them; the base is torn down last, the reverse of SetUp.
        Content::Reset();
        Localization::Reset();
        Resources::SetAssetsDir(previous);
        WorldTest::TearDown();
    }
    // Makes the parent folders as needed, so nested paths work. The stream closes within the
    // statement, so the file is complete on return.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(root + "/" + relative).parent_path());
        std::ofstream(root + "/" + relative, std::ios::binary) << text;
    }
    std::string root, previous;
};

class ContentTest : public AssetsTest {};
class LocalizationTest : public AssetsTest {};

}  // namespace

TEST_F(ContentTest, InitialisationReadsTheCatalogueOnTheNextFrame) {
    // Two entries are bad: one path climbs out of the assets folder, and one address is a number.
    // Each is logged and left out, while the good entries and the folder still load.
    Write("data/content_catalog.json", R"({
        "entries": [
            {"address": "2025-01", "path": "data/daily/2025-01.json", "labels": ["Daily Challenge"]},
            {"address": "2025-02", "path": "data/daily/2025-02.json", "labels": ["Daily Challenge"]},
            {"address": "bad", "path": "../../etc/passwd"},
            {"address": 5}
        ],
        "folders": [{"path": "Themes BG/", "labels": ["Themes BG"]}]})");
    Write("Themes BG/bg_sunset.jpg", "jpeg");
    Write("Themes BG/bg_snow.jpg", "jpeg");
    LogCapture log;
    auto init = Content::InitializeAsync();
    // Asking again while the first is running gives the same handle, not a second read.
    EXPECT_EQ(Content::InitializeAsync(), init);
    EXPECT_FALSE(init->IsDone());
    EXPECT_EQ(init->ResultText(), "");
    Frames(1);
    ASSERT_TRUE(init->IsDone());
    EXPECT_EQ(init->Status(), ContentStatus::Succeeded);
    EXPECT_FLOAT_EQ(init->PercentComplete(), 1);
    EXPECT_EQ(init->ResultText(), "Succeeded");
    EXPECT_EQ(log.Count(Content::kLogBadEntry), 2);
    EXPECT_EQ(Content::AddressesWithLabel("Daily Challenge"),
              (std::vector<std::string>{"2025-01", "2025-02"}));
    // Files from a folder get the folder path plus their name as address, and come sorted: snow is
    // before sunset although it was written second.
    EXPECT_EQ(Content::AddressesWithLabel("Themes BG"),
              (std::vector<std::string>{"Themes BG/bg_snow.jpg", "Themes BG/bg_sunset.jpg"}));
    EXPECT_FALSE(Content::Exists("bad"));
}

TEST_F(ContentTest, ALabelLoadsOneFileAFrameWithProgressAndReportsWhatFailed) {
    Write("data/content_catalog.json", R"({"entries": [
        {"address": "2025-01", "path": "data/daily/2025-01.json", "labels": ["Daily Challenge"]},
        {"address": "2025-02", "path": "data/daily/2025-02.json", "labels": ["Daily Challenge"]},
        {"address": "2025-03", "path": "data/daily/2025-03.json", "labels": ["Daily Challenge"]}]})");
    // No file is written for 2025-02, which the catalogue lists, so the second of the three loads
    // fails.
    Write("data/daily/2025-01.json", R"({"month": 1})");
    Write("data/daily/2025-03.json", R"({"month": 3})");
    std::vector<std::string> arrived;
    LogCapture log;
    // InitializeAsync is not called here; the load sees to the catalogue itself and spends its
    // first frame on it.
    auto handle = Content::LoadAssetsAsync("Daily Challenge",
                                           [&](const ContentAsset& a) { arrived.push_back(a.address); });
    Frames(1);  // the catalogue
    std::vector<float> progress;
    // The limit of ten keeps a handle that never finishes from hanging the test.
    while (!handle->IsDone() && progress.size() < 10) {
        Frames(1);
        progress.push_back(handle->PercentComplete());
    }
    ASSERT_TRUE(handle->IsDone());
    EXPECT_EQ(arrived, (std::vector<std::string>{"2025-01", "2025-03"}));
    // one file a frame: a third, two thirds, then done
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(std::count_if(progress.begin(), progress.end(),
                            [](float p) { return std::fabs(p - 1.f / 3) < 1e-5; }),
              1);
    // The failed file counts towards progress like a loaded one, so two thirds is seen although
    // only one asset has arrived.
    EXPECT_EQ(std::count_if(progress.begin(), progress.end(),
                            [](float p) { return std::fabs(p - 2.f / 3) < 1e-5; }),
              1);
    // One missing file fails the whole handle, yet what did load is kept, in order and without a
    // gap: index 1 is 2025-03.
    EXPECT_EQ(handle->Status(), ContentStatus::Failed);
    EXPECT_NE(handle->OperationException().find("data/daily/2025-02.json"), std::string::npos);
    EXPECT_EQ(handle->Assets().size(), 2u);
    EXPECT_EQ(handle->Assets()[1]->text, R"({"month": 3})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, Content::kLogLoadFailed));
    // Releasing ends the handle's use and drops its assets, even though the test still holds the
    // pointer.
    Content::Release(handle);
    EXPECT_FALSE(handle->IsValid());
    EXPECT_TRUE(handle->Assets().empty());
}

TEST_F(ContentTest, TemplatesBuildTheirTreeAndUnknownAddressesFail) {
    Write("data/content_catalog.json", R"({"entries": []})");
    int built = 0;
    Content::RegisterTemplate("Popup/Settings", [&](Transform* parent) {
        ++built;
        return World::Current().CreateGameObject("Settings Popup", parent);
    });
    auto handle = Content::LoadAssetAsync("Popup/Settings");
    Frames(3);
    ASSERT_EQ(handle->Status(), ContentStatus::Succeeded);
    ASSERT_NE(handle->Result(), nullptr);
    EXPECT_EQ(handle->Result()->kind, ContentAsset::Kind::Template);
    GameObject* parent = world->CreateGameObject("Popups");
    GameObject* made = Content::Instantiate(*handle->Result(), &parent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    // One load and one Instantiate give one build, so loading a template only finds it; the tree
    // is made at Instantiate, under the parent given there.
    EXPECT_EQ(built, 1);

    auto missing = Content::LoadAssetAsync("Popup/Nope");
    Frames(3);
    EXPECT_EQ(missing->Status(), ContentStatus::Failed);
    EXPECT_EQ(missing->Result(), nullptr);
}

TEST_F(ContentTest, AMissingOrDamagedCatalogueFailsTheInitialisationButNotTheGame) {
    LogCapture log;
    // Nothing has been written to the scratch folder, so there is no catalogue to read.
    auto init = Content::InitializeAsync();
    Frames(1);
    EXPECT_EQ(init->Status(), ContentStatus::Failed);
    EXPECT_NE(init->ResultText().find("missing"), std::string::npos);
    EXPECT_TRUE(log.Contains(Content::kLogBadCatalog));
    // Clears the failed first attempt, so that the next call reads the file written below.
    Content::Reset();
    Write("data/content_catalog.json", "{ not json");
    init = Content::InitializeAsync();
    Frames(1);
    EXPECT_EQ(init->Status(), ContentStatus::Failed);
    EXPECT_TRUE(Content::IsInitialized());  // templates still load
}

TEST_F(LocalizationTest, TablesLoadAtInitialisationAndMissingEntriesAreEmpty) {
    // The number under Coins is not text, so it later reads as a missing entry while its
    // neighbours still load.
    Write("data/localization/Ui.json", R"({"Play": "Play!", "Level {0}": "Level {0} of {1}", "Coins": 5})");
    // Entries may sit at the top level, as in Ui, or inside an entries object, as here. The file
    // name gives the table its name.
    Write("data/localization/Other.json", R"({"entries": {"Hello": "Hi"}})");
    auto init = Localization::InitializationOperation();
    EXPECT_EQ(Localization::GetLocalizedString("Ui", "Play"), "");  // not read yet
    Frames(4);
    ASSERT_TRUE(init->IsDone());
    // No content catalogue was written in this test, so the tables do not depend on one.
    EXPECT_EQ(init->Status(), ContentStatus::Succeeded);
    EXPECT_EQ(Localization::GetLocalizedString("Ui", "Play"), "Play!");
    EXPECT_EQ(Localization::GetLocalizedString("Other", "Hello"), "Hi");
    EXPECT_EQ(Localization::GetLocalizedString("Ui", "Quit"), "");
    EXPECT_EQ(Localization::GetLocalizedString("Nope", "Play"), "");
    EXPECT_EQ(Localization::GetLocalizedString("Ui", "Coins"), "");  // not a text
    EXPECT_EQ(Localization::GetLocalizedString("Ui", "Level {0}", {"3", "9"}), "Level 3 of 9");
}

TEST_F(LocalizationTest, FormatPutsArgumentsInPlaceAndNothingElse) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    };
    // A placeholder is replaced only if it is a plain index with an argument to match; otherwise
    // it stays as written, as {2} does with one argument. Doubled braces become single ones, so
    // {{0}} gives {0}.
    const Case cases[] = {
        {"{0} coins", {"12"}, "12 coins"},
        {"{1}-{0}", {"a", "b"}, "b-a"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"%s %d %n", {"x"}, "%s %d %n"},
        {"{{0}} is literal", {"x"}, "{0} is literal"},
        {"{0}", {"{1}"}, "{1}"},  // arguments are not read again
        {"{x} {-1} {0", {"a"}, "{x} {-1} {0"},
        {"{0000}", {"a"}, "{0000}"},
    };
    for (const Case& c : cases) {
        // Adds the pattern to any failure, since all cases share one check.
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Localization::Format(c.pattern, c.args), c.out);
    }
}

TEST_F(LocalizationTest, AsyncLookupsAndTheStringEventWaitForTheTables) {
    Write("data/localization/Ui.json", R"({"Settings": "Settings"})");
    // Valid JSON, but a list rather than an object, so it cannot serve as a table.
    Write("data/localization/Broken.json", R"([1, 2])");
    LogCapture log;
    auto lookup = Localization::GetLocalizedStringAsync("Ui", "Settings");
    auto* event = world->CreateGameObject("Title")->AddComponent<LocalizeStringEvent>();
    std::vector<std::string> got;
    // Added before SetEntry, so a call made too early, with the tables still unread, would be
    // caught.
    event->onUpdateString.AddListener([&](const std::string& s) { got.push_back(s); });
    event->SetEntry("Settings");
    EXPECT_TRUE(got.empty());
    Frames(5);
    ASSERT_TRUE(lookup.IsCompleted());
    EXPECT_EQ(lookup.Result(), "Settings");
    EXPECT_EQ(got, (std::vector<std::string>{"Settings"}));
    // One bad table fails the operation as a whole, though the texts from Ui were delivered.
    EXPECT_EQ(Localization::InitializationOperation()->Status(), ContentStatus::Failed);
    EXPECT_TRUE(log.Contains(Localization::kLogBadTable));
    // With the tables read, SetEntry reports at once, without a frame; an unknown key sends an
    // empty text rather than nothing.
    event->SetEntry("No such key");
    EXPECT_EQ(got.back(), "");
}
