/*
 * Checks the small helpers for lists, query strings, text length and layer names with plain values
 * and no world. Most cases pair an input with its exact output, while the shuffle is judged by how
 * often each order turns up over many runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/extensions/ExtList.h"
#include "framework/extensions/ExtQuery.h"
#include "framework/extensions/LayerIDs.h"

TEST(ExtListTest, ArrangeMovesOneElementAndIgnoresBadIndices) {
    struct Case {
        int from, to;
        std::string expect;
    };
    // Moving 0 to 2 takes P out and puts it back at index 2, giving QRPS. Index 4 is one past the
    // end and -1 is before the start, so both leave the list as it was.
    for (const Case& c :
         std::vector<Case>{{0, 2, "QRPS"}, {3, 1, "PSQR"}, {4, 1, "PQRS"}, {-1, 0, "PQRS"}, {1, 1, "PQRS"}}) {
        std::vector<char> v{'P', 'Q', 'R', 'S'};
        ExtList::Arrange(v, c.from, c.to);
        EXPECT_EQ(std::string(v.begin(), v.end()), c.expect) << c.from << "->" << c.to;
    }
}

TEST(ExtListTest, ShuffleLeavesTinyListsAndIsUniformOverThree) {
    std::vector<int> empty, one{7};
    ExtList::Shuffle(empty);
    ExtList::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    // A fixed seed makes the counts the same on each run, so the tolerance below cannot fail by
    // chance.
    engine::Random::InitState(5);
    std::map<std::vector<int>, int> counts;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> v{1, 2, 3};
        ExtList::Shuffle(v);
        counts[v]++;
    }
    EXPECT_EQ(counts.size(), 6u);
    // Three elements have six orders, so each is expected 1000 times in 6000 runs, give or take
    // 200.
    for (auto& [perm, n] : counts)
        EXPECT_NEAR(n, runs / 6, runs / 30);
}

TEST(ExtQueryTest, BuildsEncodedPairsAndSkipsBlankNames) {
    // A name with two values gives two pairs, and the name of three spaces is dropped along with
    // its value.
    NameValueCollection nvc{{"a", {"1", "2"}}, {"b", {"&"}}, {"   ", {"x"}}, {"c", {"hello world"}}};
    EXPECT_EQ(ExtQuery::ToQueryString(&nvc), "a=1&a=2&b=%26&c=hello%20world");
    EXPECT_EQ(ExtQuery::ToQueryString(nullptr), "");
}

TEST(ExtStringTest, WithMaxLengthCutsToCodeUnits) {
    EXPECT_EQ(ExtString::WithMaxLength("abcdef", 3), "abc");
    EXPECT_EQ(ExtString::WithMaxLength("abcdef", 10), "abcdef");
    EXPECT_EQ(ExtString::WithMaxLength("", 3), "");
    // The accented letter takes two bytes in UTF-8 but counts as one unit, so a limit of 2 keeps
    // three bytes and does not split the letter.
    EXPECT_EQ(ExtString::WithMaxLength("h\xc3\xa9llo", 2), "h\xc3\xa9");
}

TEST(LayerIDsTest, NamesAndNumbers) {
    EXPECT_EQ(MyManager::LayerIDs::IgnoreRaycast, "Ignore Raycast");
    EXPECT_EQ(MyManager::LayerIDs::Default_Int, 0);
    EXPECT_EQ(MyManager::LayerIDs::UI_LM, 5);
    EXPECT_EQ(MyManager::TagIDs::Player, "Player");
}
