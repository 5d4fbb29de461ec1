/*
 * Checks how names become ids and how sound and bus descriptors are read from JSON. Ids are
 * computed from names, and entries, buses and identifiers refer to each other through them, so the
 * hash tests support the lookups that follow. The parser tests cover defaults, missing arrays and
 * damaged entries on small inline texts. The last test then reads the game's own data files and
 * follows every identifier to its table, entry, bus and clip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "AudioWorldTest.h"
#include "audio/lightweight/AudioAssetReader.h"
#include "audio/lightweight/AudioNameHash.h"
#include "audio/lightweight/AudioSoundIdentifyTable.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using lw::AudioAssetReader;
using lw::AudioNameHash;

TEST(AudioNameHashTest, MatchesTheStoredIdsOfTheTools) {
    struct Case {
        const char* name;
        int32_t id;
    };
    // Fixed expected values, because ids already stored in data have to keep matching. A change to
    // the hash that is merely consistent with itself would still fail here.
    for (const Case& c : {Case{"", 371857150}, Case{"a", 372029373}, Case{"abc", 1099313834}})
        EXPECT_EQ(AudioNameHash::Compute(c.name), c.id) << '"' << c.name << '"';
}

TEST(AudioNameHashTest, HashesUtf16UnitsAndStopsAtNul) {
    // "é" is one UTF-16 unit (0xE9) however many UTF-8 bytes it takes; the hash sees the unit.
    EXPECT_NE(AudioNameHash::Compute("\xC3\xA9"), AudioNameHash::Compute("\xC3"));
    // The explicit length of 5 keeps the NUL and "cd" in the string. Built from the bare literal,
    // it would end at "ab" and the comparison would prove nothing.
    EXPECT_EQ(AudioNameHash::Compute(std::string("ab\0cd", 5)), AudioNameHash::Compute("ab"));
    // a character beyond the basic plane is two units, so it hashes like two units would
    const std::string emoji = "\xF0\x9F\x8E\xB5";  // U+1F3B5
    // U+1F3B5 becomes the pair D83C DFB5 in UTF-16. The bytes EF BF BD are U+FFFD, so equal hashes
    // would mean the character had been decoded as an error.
    EXPECT_NE(AudioNameHash::Compute(emoji), AudioNameHash::Compute("\xEF\xBF\xBD"));
    EXPECT_EQ(AudioNameHash::Compute("\xFF"), AudioNameHash::Compute("\xEF\xBF\xBD")) << "bad byte = U+FFFD";
}

class DescriptorTest : public AudioWorldTest {};

TEST_F(DescriptorTest, NewEntriesAndBusesStartWithTheirDefaults) {
    auto table = AudioAssetReader::ParseSoundAsset(
        R"({"assetName":"T","audioSoundInfos":[{"soundName":"s","audioClip":"sounds/s.ogg"}]})", "t");
    ASSERT_TRUE(table);
    const lw::AudioSoundInfo& s = table->audioSoundInfos->at(0);
    // An entry that names no bus gets the hash of the empty name as its busId, not zero.
    EXPECT_EQ(s.busId, AudioNameHash::Compute(""));
    EXPECT_FALSE(s.randomizeClip || s.loop || s.randomizeVolume || s.randomizePitch || s.randomizeDelay);
    EXPECT_FLOAT_EQ(s.volume, 1);
    EXPECT_FLOAT_EQ(s.pitch, 1);
    EXPECT_FLOAT_EQ(s.delay, 0);
    EXPECT_FALSE(s.overrideOutput || s.overrideByPass || s.overrideMode || s.override3D);
    EXPECT_NE(s.audioClip, nullptr);

    auto buses = AudioAssetReader::ParseBusAsset(R"({"audioBusInfos":[{"name":"B"}]})", "b");
    ASSERT_TRUE(buses);
    const lw::AudioBusInfo& b = buses->audioBusInfos->at(0);
    EXPECT_EQ(b.id, AudioNameHash::Compute("B"));
    EXPECT_EQ(b.maxAudioSource, 1);
    EXPECT_EQ(b.preset_AudioSource, 0);
    EXPECT_TRUE(b.canReplace);
    EXPECT_FLOAT_EQ(b.maxDistance, 500);
}

TEST_F(DescriptorTest, ATableWithoutEntryArrayAnswersNothing) {
    auto table = AudioAssetReader::ParseSoundAsset(R"({"assetName":"Bare"})", "bare");
    ASSERT_TRUE(table);
    // A missing array stays distinct from an empty one, so every lookup has to test for it before
    // touching the entries.
    EXPECT_FALSE(table->audioSoundInfos.has_value());
    EXPECT_EQ(table->GetLength_AudioSoundInfos(), 0);
    EXPECT_EQ(table->GetAudioSoundInfo_Index(0), nullptr);
    EXPECT_EQ(table->GetAudioSoundInfo(1), nullptr);
    EXPECT_EQ(table->GetAudioSoundInfo(std::string("x")), nullptr);
    EXPECT_TRUE(table->GetAudioSoundInfos(1).empty());
    // Choosing at random from an empty list must end in null, not in an index into nothing.
    EXPECT_EQ(lw::AudioSoundAsset::Play_Randomize(table->GetAudioSoundInfos(1)), nullptr);
}

TEST_F(DescriptorTest, LookupsTakeTheFirstOfEqualIdsAndNeverMatchAnEmptyName) {
    auto table = Table("T", {Sound("dup", "SFX"), Sound("dup", "SFX"), Sound("", "SFX")});
    // Held by reference because the lookups return pointers into this vector. They are compared by
    // address, which tells the two equal "dup" entries apart.
    auto& infos = *table->audioSoundInfos;
    const int id = AudioNameHash::Compute("dup");
    EXPECT_EQ(table->GetAudioSoundInfo(id), &infos[0]);
    EXPECT_EQ(table->GetAudioSoundInfos(id), (std::vector<lw::AudioSoundInfo*>{&infos[0], &infos[1]}));
    // The third entry really has an empty name, so null here shows that the search refuses empty
    // names. The entry can still be reached by index 2.
    EXPECT_EQ(table->GetAudioSoundInfo(std::string()), nullptr);
    EXPECT_TRUE(table->GetAudioSoundInfos(std::string()).empty());
    // With three entries the valid indexes are 0 to 2, so -1 and 3 are the nearest values outside
    // on either side.
    EXPECT_EQ(table->GetAudioSoundInfo_Index(-1), nullptr);
    EXPECT_EQ(table->GetAudioSoundInfo_Index(3), nullptr);
    EXPECT_EQ(table->GetAudioSoundInfo_Index(2), &infos[2]);
}

TEST_F(DescriptorTest, DamagedInputIsLoggedAndTheRestKept) {
    engine::LogCapture log;
    // Text that is not JSON gives no table at all, whereas a bad entry inside valid JSON costs
    // just that entry.
    EXPECT_EQ(AudioAssetReader::ParseSoundAsset("{not json", "broken"), nullptr);
    EXPECT_TRUE(log.Contains(AudioAssetReader::kLogUnreadable));

    log.Clear();
    auto table = AudioAssetReader::ParseSoundAsset(
        R"({"assetName":"T","audioSoundInfos":[
            {"soundName":"good"},
            {"soundName":"bad","volume":"loud"},
            {"soundName":"odd","audioRolloffMode":7},
            42,
            {"soundName":"renamed","soundId":12345}]})",
        "t");
    ASSERT_TRUE(table);
    // Of the five elements, the text volume, the mode 7 and the bare 42 are each dropped with one
    // log line. "good" and "renamed" remain, so "renamed" moves from position 4 to index 1.
    ASSERT_EQ(table->GetLength_AudioSoundInfos(), 2);
    EXPECT_EQ(table->audioSoundInfos->at(0).soundName, "good");
    EXPECT_EQ(log.Count(AudioAssetReader::kLogBadEntry), 3);
    // The stored 12345 disagrees with the name and is replaced by the name's hash. This is logged
    // as a warning and the entry is kept.
    EXPECT_EQ(table->audioSoundInfos->at(1).soundId, AudioNameHash::Compute("renamed")) << "the name decides";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, AudioAssetReader::kLogIdMismatch));

    log.Clear();
    EXPECT_EQ(AudioAssetReader::LoadBusAsset("data/no_such_file.json"), nullptr);
    EXPECT_TRUE(log.Contains(AudioAssetReader::kLogUnreadable));
}

// The game's own descriptors: every identifier names a table entry on a bus, and every clip is a file
// of the asset kit.
TEST_F(DescriptorTest, ShippedIdentifiersResolveToEntriesOnBuses) {
    auto buses = AudioAssetReader::LoadBusAsset("data/audio_bus_asset.json");
    ASSERT_TRUE(buses);
    // The vector owns the tables, which keeps the raw table and entry pointers in the loop below
    // valid.
    std::vector<std::shared_ptr<lw::AudioSoundAsset>> tables;
    for (const char* path :
         {"data/audio_sounds_music.json", "data/audio_sounds_gameplay.json", "data/audio_sounds_ui.json"}) {
        auto t = AudioAssetReader::LoadSoundAsset(path);
        ASSERT_TRUE(t) << path;
        tables.push_back(t);
    }
    auto ids = lw::AudioSoundIdentifyTable::Load();
    ASSERT_TRUE(ids);
    // The identifiers can be checked without the sound files, so the presence of the kit is noted
    // here and decides only the final check.
    const bool kitPresent = std::filesystem::exists(engine::Resources::AssetsDir() + "/sounds");
    // A set, so that a clip shared by several identifiers is looked up once.
    std::set<std::string> clipsUsed;
    for (const auto& [role, list] : ids->Roles()) {
        ASSERT_FALSE(list.empty()) << role;
        for (const lw::AudioSoundIdentify& id : list) {
            lw::AudioSoundAsset* table = nullptr;
            for (auto& t : tables)
                if (t->assetId == id.assetId) table = t.get();
            ASSERT_NE(table, nullptr) << role;
            lw::AudioSoundInfo* info = table->GetAudioSoundInfo(id);
            ASSERT_NE(info, nullptr) << role << " " << id.soundName;
            EXPECT_NE(buses->GetAudioBusInfo(info->busId), nullptr) << id.soundName;
            ASSERT_NE(info->audioClip, nullptr) << id.soundName;
            clipsUsed.insert(info->audioClip->Name());
        }
    }
    EXPECT_EQ(ids->GetList("collect").size(), 10u);
    // The skip comes after all descriptor checks, so a tree without the kit still has its data
    // verified up to this point.
    if (!kitPresent) GTEST_SKIP() << "the sound kit is not in this tree yet";
    for (const std::string& clip : clipsUsed)
        EXPECT_TRUE(engine::Resources::Exists(clip)) << clip;
}
