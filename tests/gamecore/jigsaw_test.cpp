/*
 * Checks how JigsawManager turns a picture list and a play level into unlocked pictures and
 * fragments, and how JigsawAsset reads that list. The manager tests call Start with their own
 * JSON, then read the results from the manager or from JigsawData; the reading tests call
 * JigsawAsset directly and need no managers. Fragments are numbered through the whole list, so a
 * picture's first fragment follows the last one of the picture before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameCoreTestScene.h"
#include "engine/core/Log.h"
#include "gamecore/jigsaw/JigsawAsset.h"
#include "gamecore/jigsaw/JigsawData.h"

namespace {

// Pictures of 9, 16 and 25 fragments.
constexpr const char* kThreePictures = R"({"jigsawInfos": [
  {"pictureName": "A", "picture": "pictures/picture_01.png", "size": {"x": 3, "y": 3}},
  {"pictureName": "B", "picture": "pictures/picture_02.png", "size": {"x": 4, "y": 4}},
  {"pictureName": "C", "picture": "pictures/picture_03.png", "size": {"x": 5, "y": 5}}]})";

class JigsawTest : public GameCoreTest {
  protected:
    // Does the startup by hand so that the test list is in place before the first frame and before
    // LateStart, when the managers begin to work with it.
    void Start(const std::string& list) {
        BuildManagers();
        jigsaw = JigsawManager::Instance();
        jigsaw->jigsawAsset = JigsawAsset::FromJsonText(list, "test");
        Frames(1);
        LoadRecord();
        coreManager->LateStart();
    }
    // Usable only after Start, since it dereferences the instance without a check.
    JigsawData& Data() { return *JigsawData::Instance(); }
    JigsawManager* jigsaw = nullptr;
};

TEST_F(JigsawTest, CountsAndIndicesOfTheList) {
    Start(kThreePictures);
    EXPECT_EQ(jigsaw->TotalPicturesCount(), 3);
    // The sum of the grids: 9 + 16 + 25.
    EXPECT_EQ(jigsaw->TotalFragmentsCount(), 50);
    EXPECT_EQ(Data().selectFragmentIndex, -1);
    // The argument is a number of fragments, not an index. Nine still belong to picture 0 and the
    // tenth opens picture 1; 51 is past the end and stays on the last picture.
    for (auto [count, picture] : {std::pair{0, 0}, {9, 0}, {10, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 2}})
        EXPECT_EQ(jigsaw->GetPictureIndex(count), picture) << count;
    // Picture 2 starts at 9 + 16 = 25. A picture index past the end gives the total, 50.
    for (auto [picture, start] : {std::pair{0, 0}, {1, 9}, {2, 25}, {3, 50}, {9, 50}})
        EXPECT_EQ(jigsaw->GetStartPictureFragmentIndex(picture), start) << picture;
    EXPECT_EQ(jigsaw->GetJigsawInfo(-1), nullptr);
    EXPECT_EQ(jigsaw->GetJigsawInfo(3), nullptr);
    ASSERT_NE(jigsaw->GetJigsawInfo(2), nullptr);
    EXPECT_EQ(jigsaw->GetJigsawInfo(2)->PictureName(), "C");
}

TEST_F(JigsawTest, UnlockedFragmentsFollowThePlayLevelAndNeverGoBack) {
    Start(kThreePictures);
    struct Case {
        int playLevel;
        int unlocked, pictures, currentPicture, currentFragment;
    };
    // The rows build on one another, as all run on the same record. At level 10 the first nine
    // fragments fill picture 0 and the tenth is the first of picture 1, at overall index 9. Level
    // 60 exceeds the 50 fragments: the count is kept as 60, while the picture index stops at 2.
    const Case cases[] = {
        {0, 0, 1, 0, -1},
        {10, 10, 2, 1, 9},
        {7, 10, 2, 1, 9},  // an older, lower level changes nothing
        {60, 60, 3, 2, 59},
    };
    for (const Case& c : cases) {
        jigsaw->SetUnlockFragmentCount(c.playLevel);
        EXPECT_EQ(Data().totalFragmentUnlockCount, c.unlocked) << c.playLevel;
        EXPECT_EQ(Data().totalPictureUnlock, c.pictures) << c.playLevel;
        EXPECT_EQ(Data().currentPictureIndex, c.currentPicture) << c.playLevel;
        EXPECT_EQ(Data().currentFragmentIndex, c.currentFragment) << c.playLevel;
    }
}

TEST_F(JigsawTest, AnEmptyListHasNoPictureToShow) {
    Start(R"({"jigsawInfos": []})");
    EXPECT_EQ(jigsaw->TotalPicturesCount(), 0);
    jigsaw->SetUnlockFragmentCount(5);
    // Minus one stands for no picture, and GetJigsawInfo answers it with null.
    EXPECT_EQ(Data().currentPictureIndex, -1);
    EXPECT_EQ(jigsaw->GetJigsawInfo(Data().currentPictureIndex), nullptr);
}

TEST_F(JigsawTest, BadListsAndEntriesAreLoggedAndLeftOut) {
    engine::LogCapture log;
    EXPECT_EQ(JigsawAsset::FromJsonText("{nope", "x"), nullptr);
    // Valid JSON, but the list is not an array, so the whole text is rejected just like broken
    // JSON.
    EXPECT_EQ(JigsawAsset::FromJsonText(R"({"jigsawInfos": 3})", "x"), nullptr);
    EXPECT_TRUE(log.Contains(JigsawAsset::kLogMalformed));
    // One bad entry does not spoil the list. The grid without width, the entry without a picture
    // and the bare number are each logged and dropped, and the good one stays.
    auto asset = JigsawAsset::FromJsonText(R"({"jigsawInfos": [
      {"pictureName": "Empty", "picture": "pictures/picture_01.png", "size": {"x": 0, "y": 4}},
      {"pictureName": "NoPicture", "size": {"x": 3, "y": 3}},
      7,
      {"pictureName": "Good", "picture": "pictures/picture_01.png", "size": {"x": 3, "y": 3}}]})",
                                           "x");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->jigsawInfos.size(), 1u);
    EXPECT_EQ(asset->jigsawInfos[0].PictureName(), "Good");
    EXPECT_EQ(log.Count(JigsawAsset::kLogBadEntry), 3);
}

TEST_F(JigsawTest, TheShippedListHasRealPicturesOfGrowingGrids) {
    auto asset = JigsawAsset::Load();
    ASSERT_NE(asset, nullptr);
    ASSERT_GE(asset->jigsawInfos.size(), 3u);
    for (const JigsawInfo& info : asset->jigsawInfos) {
        // Stops the test when a picture can't be loaded, because the next line dereferences it.
        ASSERT_NE(info.PictureSpr(), nullptr) << info.PictureName();
        EXPECT_GT(info.PictureSpr()->width(), 0) << info.PictureName();
        EXPECT_GE(info.FragmentCount(), 9) << info.PictureName();
    }
}

}  // namespace
