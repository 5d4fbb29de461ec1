/*
 * Breaks styled runs into lines and places them as pieces, in the units of the measure callback,
 * with y running down from the top. The first pass splits text into words and spaces and wraps
 * them; the second trims each line, joins neighbours of one run and measures them again; the third
 * aligns the lines and stacks them. Measuring is left to the caller, so the same code serves real
 * fonts and estimates.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Share of a text line's height above the baseline; fonts differ a little, this is close
// for the game's fonts.
constexpr float kAscent = 0.8f;

// A word, a stretch of spaces or a sprite while lines are built; ascent is the distance from its
// top to the baseline.
struct Item {
    int run;
    std::string text;
    int sprite = -1;
    bool space = false;
    float w = 0, h = 0, ascent = 0;
};

// Splits into alternating words and blank stretches without losing a character: "hi  you" gives
// "hi", two spaces and "you".
std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    bool curSpace = false;
    for (char c : s) {
        bool sp = c == ' ' || c == '\t';
        if (!cur.empty() && sp != curSpace) {
            out.push_back(std::move(cur));
            // A moved-from string has unspecified content, so it is emptied before reuse.
            cur.clear();
        }
        curSpace = sp;
        cur += c;
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

bool IsSpace(const std::string& s) {
    return !s.empty() && (s[0] == ' ' || s[0] == '\t');
}

}  // namespace

TextBlock TextLayout::Build(const std::vector<RichTextRun>& runs, const Measure& measure,
                            const Options& options) {
    TextBlock block;
    std::vector<std::vector<Item>> lines(1);
    std::vector<float> emptyHeights(1, 0);
    float x = 0;
    const bool limit = options.wrap && options.maxWidth > 0;
    auto newLine = [&](float emptyHeight) {
        lines.emplace_back();
        emptyHeights.push_back(emptyHeight);
        x = 0;
    };
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const RichTextRun& run = runs[static_cast<size_t>(r)];
        if (run.lineBreak) {
            // A line with no items takes its height from the break that ends it or, if last, from
            // the one before it. Thus "a", two breaks and "b" make three lines, the middle one as
            // high as the break's font.
            if (lines.back().empty()) emptyHeights.back() = measure(run, " ").y;
            newLine(measure(run, " ").y);
            continue;
        }
        if (run.sprite >= 0) {
            Item it{r, {}, run.sprite, false, run.size, run.size, run.size * 0.9f};
            if (limit && x > 0 && x + it.w > options.maxWidth) newLine(0);
            x += it.w;
            lines.back().push_back(it);
            continue;
        }
        for (std::string& tok : Tokens(run.text)) {
            Vec2 sz = measure(run, tok);
            Item it{r, tok, -1, IsSpace(tok), sz.x, sz.y, sz.y * kAscent};
            // With a limit of 100 and 70 used, a word of 40 moves to the next line. The test for x
            // > 0 lets a word wider than the limit stay whole on its line rather than leave an
            // empty one before it. Spaces never cause a wrap.
            if (limit && x > 0 && !it.space && x + it.w > options.maxWidth) newLine(0);
            if (it.space && lines.back().empty() && lines.size() > 1 && limit)
                continue;  // wrapped lines start with a word
            x += it.w;
            lines.back().push_back(std::move(it));
        }
    }

    struct Line {
        std::vector<Item> items;
        float width = 0, ascent = 0, descent = 0, height = 0;
    };
    std::vector<Line> laid;
    for (size_t li = 0; li < lines.size(); ++li) {
        std::vector<Item>& line = lines[li];
        // Trailing spaces of a line take no room.
        while (!line.empty() && line.back().space)
            line.pop_back();
        // Stretches of one run on a line become one piece, measured as a whole.
        Line out;
        for (Item& it : line) {
            if (!out.items.empty() && it.sprite < 0 && out.items.back().sprite < 0 &&
                out.items.back().run == it.run) {
                out.items.back().text += it.text;
                out.items.back().space = false;
            } else {
                out.items.push_back(std::move(it));
            }
        }
        for (Item& it : out.items) {
            // Joined text is measured anew because the parts need not add up: an outline counted
            // for each token would otherwise widen "big cat" three times.
            if (it.sprite < 0) {
                Vec2 sz = measure(runs[static_cast<size_t>(it.run)], it.text);
                it.w = sz.x;
                it.h = sz.y;
                it.ascent = sz.y * kAscent;
            }
            out.width += it.w;
            out.ascent = std::max(out.ascent, it.ascent);
            out.descent = std::max(out.descent, it.h - it.ascent);
        }
        out.height = out.items.empty() ? emptyHeights[li] : out.ascent + out.descent;
        block.width = std::max(block.width, out.width);
        laid.push_back(std::move(out));
    }
    // Without a width to align in, lines align within the widest one.
    const float alignWidth = options.maxWidth > 0 ? options.maxWidth : block.width;
    float y = 0;
    for (size_t li = 0; li < laid.size(); ++li) {
        Line& line = laid[li];
        // Negative when a line is wider than the limit: 120 in 100, centred, starts at -10 and
        // sticks out equally on both sides.
        float slack = alignWidth - line.width;
        float px = options.align == HAlign::Center  ? slack * 0.5f
                   : options.align == HAlign::Right ? slack
                                                    : 0;
        for (Item& it : line.items) {
            TextPiece p;
            p.run = it.run;
            p.text = std::move(it.text);
            p.sprite = it.sprite;
            p.x = px;
            // Puts items of different heights on one baseline: next to text 40 high (ascent 32),
            // text 20 high (ascent 16) starts 16 lower.
            p.y = y + (line.ascent - it.ascent);
            p.w = it.w;
            p.h = it.h;
            px += it.w;
            block.pieces.push_back(std::move(p));
        }
        y += line.height;
        // Spacing goes between lines only: three lines of 24 with a spacing of 4 make 80.
        if (li + 1 < laid.size()) y += options.lineSpacing;
    }
    block.height = y;
    block.lines = static_cast<int>(laid.size());
    return block;
}

}  // namespace engine::ui
