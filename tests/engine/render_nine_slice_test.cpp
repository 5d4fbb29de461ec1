#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "engine/render/NineSlice.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    PixelSize texture;
    NineSliceBorders borders;
    Rect dst;
    float scale;
    // Expected destination spans: x starts and widths of the three columns, y of the three rows.
    std::vector<float> columns;  // left, middle, right widths
    std::vector<float> rows;     // top, middle, bottom heights
    size_t pieces;
};

// Test names, not bytes, in listings.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

float Width(const std::vector<NineSlicePiece>& pieces, float y, int column) {
    std::vector<float> widths;
    for (const auto& p : pieces) {
        if (p.dst.y == y) widths.push_back(p.dst.w);
    }
    return column < static_cast<int>(widths.size()) ? widths[column] : -1;
}

}  // namespace

class NineSliceLayout : public ::testing::TestWithParam<Case> {};

TEST_P(NineSliceLayout, SpansFollowTheBorders) {
    const Case& c = GetParam();
    const auto pieces = NineSlice::Layout(c.texture, c.borders, c.dst, c.scale);
    ASSERT_EQ(pieces.size(), c.pieces);

    // Pieces tile the destination exactly.
    float area = 0;
    for (const auto& p : pieces)
        area += p.dst.w * p.dst.h;
    EXPECT_FLOAT_EQ(area, c.dst.w * c.dst.h);
    for (size_t i = 0; i < c.columns.size(); ++i) {
        EXPECT_FLOAT_EQ(Width(pieces, c.dst.y, static_cast<int>(i)), c.columns[i]) << "column " << i;
    }
    float y = c.dst.y;
    size_t row = 0;
    for (const auto& p : pieces) {
        if (p.dst.x != c.dst.x) continue;
        ASSERT_LT(row, c.rows.size());
        EXPECT_FLOAT_EQ(p.dst.y, y);
        EXPECT_FLOAT_EQ(p.dst.h, c.rows[row]);
        y += p.dst.h;
        ++row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NineSliceLayout,
    ::testing::Values(Case{"roomy", {12, 12}, {4, 4, 4, 4}, {10, 20, 100, 60}, 1, {4, 92, 4}, {4, 52, 4}, 9},
                      Case{"uneven", {20, 10}, {2, 1, 6, 3}, {0, 0, 50, 30}, 1, {2, 42, 6}, {1, 26, 3}, 9},
                      Case{"doubled", {12, 12}, {4, 4, 4, 4}, {0, 0, 60, 40}, 2, {8, 44, 8}, {8, 24, 8}, 9},
                      // Narrower than both borders: they shrink in proportion and the middle column goes.
                      Case{"narrow", {12, 12}, {4, 4, 2, 4}, {0, 0, 3, 40}, 1, {2, 1}, {4, 32, 4}, 6},
                      // No borders: one piece, the whole texture stretched.
                      Case{"plain", {8, 8}, {0, 0, 0, 0}, {5, 5, 30, 30}, 1, {30}, {30}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NineSliceSources, PiecesSampleTheMatchingPartsOfTheTexture) {
    const auto pieces = NineSlice::Layout({12, 10}, {3, 2, 4, 1}, {0, 0, 40, 40});
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].src, (Rect{0, 0, 3, 2}));
    // The stretched middle keeps half a texel away from its neighbours.
    EXPECT_EQ(pieces[4].src, (Rect{3.5f, 2.5f, 4, 6}));
    // The top edge is stretched across only: inset across, exact down.
    EXPECT_EQ(pieces[1].src, (Rect{3.5f, 0, 4, 2}));
    EXPECT_EQ(pieces[8].src, (Rect{8, 9, 4, 1}));
    EXPECT_EQ(pieces[8].dst, (Rect{36, 39, 4, 1}));
}

TEST(NineSliceSources, AnUnstretchedLayoutSamplesWholeTexels) {
    const auto pieces = NineSlice::Layout({12, 12}, {4, 4, 4, 4}, {0, 0, 12, 12});
    ASSERT_EQ(pieces.size(), 9u);
    for (const auto& p : pieces)
        EXPECT_EQ(p.src, p.dst);
}

TEST(NineSliceSources, BordersBeyondTheTextureNeverSampleOutsideIt) {
    const auto pieces = NineSlice::Layout({10, 10}, {8, 0, 8, 0}, {0, 0, 100, 10});
    ASSERT_FALSE(pieces.empty());
    for (const auto& p : pieces) {
        EXPECT_GE(p.src.x, 0);
        EXPECT_GT(p.src.w, 0);
        EXPECT_LE(p.src.x + p.src.w, 10);
        EXPECT_GT(p.dst.w, 0);
    }
}

TEST(NineSliceSources, NothingToDrawGivesNoPieces) {
    EXPECT_TRUE(NineSlice::Layout({0, 0}, {1, 1, 1, 1}, {0, 0, 10, 10}).empty());
    EXPECT_TRUE(NineSlice::Layout({8, 8}, {1, 1, 1, 1}, {0, 0, 0, 10}).empty());
}
