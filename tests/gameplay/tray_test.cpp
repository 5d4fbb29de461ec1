// The tray's rules on plain tiles: no world, camera, tween or frame.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/board/Tray.h"

using Gameplays::Zorvik::TileState;
using Gameplays::Zorvik::Tray;
using Gameplays::Zorvik::TrayLanding;
using Gameplays::Zorvik::TrayTile;

namespace {

// A tray written as text, slot 0 first: a letter is a type (A is 0), * an untransformed joker;
// ^ marks a tile still flying, ! one reserved for a triple, % one clearing. "A A! *^" is a
// landed A, a reserved A and a flying joker.
class TrayText {
  public:
    explicit TrayText(const std::string& text) {
        std::istringstream in(text);
        for (std::string token; in >> token;)
            tiles.push_back(Make(token));
    }

    TrayTile* Make(const std::string& token) {
        TrayTile& t = pool.emplace_back();
        t.isJoker = token[0] == '*';
        t.tileTypeId = t.isJoker ? -1 : token[0] - 'A';
        const bool flying = token.find('^') != std::string::npos;
        const bool reserved = token.find('!') != std::string::npos;
        t.state = flying ? TileState::Flying : TileState::Landed;
        if (reserved) t.Reserve();
        if (token.find('%') != std::string::npos) t.state = TileState::Collecting;
        return &t;
    }

    std::string Text() const {
        std::string out;
        for (const TrayTile* t : tiles) {
            if (!out.empty()) out += ' ';
            out += t->IsUntransformedJoker() ? '*' : static_cast<char>('A' + t->tileTypeId);
            if (t->isPickingup()) out += '^';
            if (t->willCollect()) out += '!';
            if (t->isCollecting()) out += '%';
        }
        return out;
    }

    std::deque<TrayTile> pool;  // stable addresses
    std::vector<TrayTile*> tiles;
    Tray<TrayTile> tray{tiles};
};

std::string Describe(const TrayLanding& landing) {
    auto slots = [&] {
        return " " + std::to_string(landing.slots[0]) + " " + std::to_string(landing.slots[1]) + " " +
               std::to_string(landing.slots[2]);
    };
    switch (landing.kind) {
        case TrayLanding::Kind::Triple:
            return "triple" + slots();
        case TrayLanding::Kind::JokerTriple:
            return "joker" + slots();
        case TrayLanding::Kind::Full:
            return "full";
        case TrayLanding::Kind::Nothing:
            break;
    }
    return "nothing";
}

struct PickupCase {
    const char* before;
    const char* taps;  // tile tokens tapped one after another
    const char* after;
};

// Where tapped tiles go and which triples a tap binds at once.
TEST(TrayRulesTest, TappedTilesGoNextToTheirEqualsAndATapThatMakesATripleBindsIt) {
    const PickupCase cases[] = {
        {"", "A", "A^"},
        {"A B C", "D", "A B C D^"},           // a new type goes to the right end
        {"A B", "A", "A A^ B"},               // next to its equal; one equal binds nothing
        {"B A", "A", "B A A^"},               // nor does an equal after another type
        {"A A B", "A", "A! A! A^! B"},        // the triple is bound at once; B moves on
        {"A A^ B", "A", "A! A^! A^! B"},      // equals still flying are bound too
        {"A! A! B", "A", "A! A! A^ B"},       // equals bound for another triple are not
        {"", "A B A C B", "A^ A^ B^ B^ C^"},  // equal tiles always stand side by side
        {"* A", "*", "* *^ A"},               // jokers stand together like any type
        {"A A", "*", "A A *^"},               // a joker after a pair goes to the end
        {"* *", "*", "*! *! *^!"},            // three jokers bind like any triple
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.before + "\" + " + c.taps);
        TrayText tray(c.before);
        std::istringstream taps(c.taps);
        for (std::string token; taps >> token;) {
            TrayTile* tile = tray.Make(token);
            tile->state = TileState::OnBoard;
            const auto pick = tray.tray.Pickup(tile);
            EXPECT_EQ(tray.tiles[static_cast<size_t>(pick.slot)], tile);
            EXPECT_EQ(pick.bound, tile->willCollect());
        }
        EXPECT_EQ(tray.Text(), c.after);
    }
}

TEST(TrayRulesTest, HintedTilesGoNextToTheirEqualsAlreadyBound) {
    TrayText tray("A! A! B");
    TrayTile* tile = tray.Make("A");
    tile->state = TileState::OnBoard;
    EXPECT_EQ(tray.tray.HintIn(tile), 2);
    EXPECT_EQ(tray.Text(), "A! A! A^! B");
}

struct LandingCase {
    const char* tray;  // before the landing; the landing tile still flies
    int lands;         // its slot
    int maxSlot;
    const char* result;
};

// What a landing clears, and when the tray is lost.
TEST(TrayRulesTest, ALandingClearsWhatItCompletesOrLosesAFullTray) {
    const LandingCase cases[] = {
        // Three landed equals clear as a normal triple.
        {"A A A^", 2, 7, "triple 0 1 2"},
        {"A! A! A^! B", 2, 7, "triple 0 1 2"},
        {"A^! A^! A^! B", 0, 7, "nothing"},        // a bound triple waits for its last tile
        {"A A A^ B C D E", 2, 7, "triple 0 1 2"},  // decided before the full test
        // Ready jokers complete the rest: equals first, then jokers, as the rules name them.
        {"* A A^", 2, 7, "joker 1 2 0"},
        {"* * A^", 2, 7, "joker 2 0 1"},
        {"* A^ A!", 1, 7, "nothing"},             // the reserved A does not count
        {"A A *^", 2, 7, "joker 0 1 2"},          // a joker after a landed pair
        {"* *^ A", 1, 7, "joker 2 0 1"},          // the second joker takes the single
        {"* *^ A B", 1, 7, "joker 3 0 1"},        // the last single seen
        {"* *^ A A^ B", 1, 7, "joker 2 0 1"},     // a pair, even one still flying, comes first
        {"*^ A B", 0, 7, "nothing"},              // one joker and no pair
        {"*! *! *^! A A^", 4, 7, "nothing"},      // jokers bound for their own triple are not ready
        {"*^ A A^", 0, 7, "joker 1 2 0"},         // a pair whose second tile still flies
        {"*^! *! *!", 0, 7, "triple 0 1 2"},      // three jokers are a normal triple
        {"* A A^ B C D E", 2, 7, "joker 1 2 0"},  // a full tray whose landing clears is no loss
        {"A A C% C% C% *^", 5, 7, "nothing"},     // a triple still clearing decides nothing yet
        // Full: only once nothing flies, and an extra slot is room.
        {"A B C D E F G^", 6, 7, "full"},
        {"A B C D E F G^", 6, 8, "nothing"},
        {"A B C D E F^ G^", 6, 7, "nothing"},
        {"A A B C D E F^", 6, 7, "full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.tray + "\", slot " + std::to_string(c.lands));
        TrayText tray(c.tray);
        TrayTile* tile = tray.tiles.at(static_cast<size_t>(c.lands));
        const TrayLanding landing = tray.tray.Land(tile, c.maxSlot);
        EXPECT_FALSE(tile->isPickingup());
        EXPECT_EQ(Describe(landing), c.result);
    }
}

TEST(TrayRulesTest, TilesBoundForATripleLeaveRoomForATap) {
    const struct {
        const char* tray;
        int maxSlot;
        bool room;
    } cases[] = {
        {"A B C D E F", 7, true},       {"A B C D E F G", 7, false},           {"A B C D E F G", 8, true},
        {"A! A! A^! B C D E", 7, true}, {"A! A! A^! B C D E F G H", 7, false},
    };
    for (const auto& c : cases) {
        TrayText tray(c.tray);
        EXPECT_EQ(tray.tray.HasRoom(c.maxSlot), c.room) << c.tray << " with " << c.maxSlot << " slots";
    }
}

TEST(TrayRulesTest, TakingATripleOutNeedsAllThreeSlots) {
    TrayText tray("A A A B");
    EXPECT_FALSE(tray.tray.TakeOut({0, 1, 4}));
    EXPECT_EQ(tray.Text(), "A A A B");
    const auto taken = tray.tray.TakeOut({0, 1, 2});
    ASSERT_TRUE(taken);
    EXPECT_EQ((*taken)[0], &tray.pool[0]);
    EXPECT_EQ((*taken)[2], &tray.pool[2]);
    EXPECT_EQ(tray.Text(), "B");
}

}  // namespace
