/*
 * Splits text into styled runs in one pass from left to right. Parse gathers characters in pending
 * and closes a run when a style tag, a line break or a sprite arrives. The current style is in
 * cur; an opening size or colour tag saves the old value on a stack of its own and the closing tag
 * restores it, so the two kinds may overlap without nesting properly. StripTags runs the same pass
 * and keeps only text and breaks.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::ui {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::optional<float> ParseNumber(std::string_view s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string has to be a number: "12x" stops before its end and is refused, as is an
    // empty string.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // The quotes have to match and at least two characters are needed, so a lone quote is not
    // taken as both its own opening and closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct Style {
    float size;
    Color color;
    bool bold;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value[0] == '#') {
        std::string_view h = value.substr(1);
        if (h.size() != 3 && h.size() != 6 && h.size() != 8) return std::nullopt;
        // Checking every digit first lets the conversions below use Hex without meeting its -1.
        for (char c : h)
            if (Hex(c) < 0) return std::nullopt;
        auto byte = [&](size_t i) { return static_cast<uint8_t>(Hex(h[i]) * 16 + Hex(h[i + 1])); };
        // One digit stands for the same digit twice, which is a multiplication by 17: f becomes
        // 255 and 8 becomes 136.
        if (h.size() == 3)
            return Color::FromRGBA8(static_cast<uint8_t>(Hex(h[0]) * 17),
                                    static_cast<uint8_t>(Hex(h[1]) * 17),
                                    static_cast<uint8_t>(Hex(h[2]) * 17));
        return Color::FromRGBA8(byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 255);
    }
    std::string name = Lower(value);
    if (name == "red") return Color(1, 0, 0);
    if (name == "green") return Color(0, 1, 0);
    if (name == "blue") return Color(0, 0, 1);
    if (name == "white") return Color::White();
    if (name == "black") return Color::Black();
    if (name == "yellow") return Color(1, 0.92f, 0.016f);
    if (name == "orange") return Color(1, 0.5f, 0);
    if (name == "purple") return Color(0.63f, 0.13f, 0.94f);
    if (name == "grey" || name == "gray") return Color(0.5f, 0.5f, 0.5f);
    return std::nullopt;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, float baseSize, Color baseColor,
                                         bool markup) {
    std::vector<RichTextRun> runs;
    std::vector<Style> stack{{baseSize, baseColor, false}};
    std::vector<float> sizes;
    std::vector<Color> colors;
    int boldDepth = 0;
    Style cur = stack.back();
    std::string pending;
    // Has to run before cur changes, since the pending text takes its style from cur at this
    // moment. Empty text makes no run, so adjacent tags leave no empty runs behind.
    auto flush = [&] {
        if (pending.empty()) return;
        RichTextRun r;
        r.text = std::move(pending);
        r.size = cur.size;
        r.color = cur.color;
        r.bold = cur.bold;
        runs.push_back(std::move(r));
        // A moved-from string has an unspecified value, so it is cleared before new text is added.
        pending.clear();
    };
    auto lineBreak = [&] {
        flush();
        RichTextRun r;
        r.lineBreak = true;
        r.size = cur.size;
        r.color = cur.color;
        runs.push_back(r);
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            lineBreak();
            ++i;
            continue;
        }
        // Dropping the carriage return makes a CR LF pair a single break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (!markup || c != '<') {
            pending += c;
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        // With no closing bracket left in the text this one is an ordinary character.
        if (close == std::string_view::npos) {
            pending += c;
            ++i;
            continue;
        }
        // For a body of size=20 the name is size and the value 20. Only the first equals sign
        // splits, and the name alone is lowercased.
        std::string_view body = text.substr(i + 1, close - i - 1);
        std::string_view name = body, value;
        if (size_t eq = body.find('='); eq != std::string_view::npos) {
            name = body.substr(0, eq);
            value = body.substr(eq + 1);
        }
        std::string tag = Lower(name);
        bool known = true;
        if (tag == "size" && !value.empty()) {
            std::string_view v = Unquote(value);
            std::optional<float> n;
            if (!v.empty() && v.back() == '%') {
                // Percentages and em refer to baseSize, not to the enclosing tag: with a base of
                // 20, 50% inside 150% gives 10, not 15.
                if (auto pct = ParseNumber(v.substr(0, v.size() - 1))) n = baseSize * *pct / 100.f;
            } else if (v.size() > 2 && v.substr(v.size() - 2) == "px") {
                n = ParseNumber(v.substr(0, v.size() - 2));
            } else if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
                if (auto em = ParseNumber(v.substr(0, v.size() - 2))) n = baseSize * *em;
            } else {
                n = ParseNumber(v);
            }
            // An endless or absurd size would lay out a glyph larger than any screen.
            if (n && std::isfinite(*n) && *n > 0 && *n <= kMaxSize) {
                flush();
                sizes.push_back(cur.size);
                cur.size = *n;
            } else {
                known = false;
            }
        } else if (tag == "/size") {
            flush();
            // A closing tag without an opening one changes nothing, yet it is still consumed and
            // not shown.
            if (!sizes.empty()) {
                cur.size = sizes.back();
                sizes.pop_back();
            }
        } else if (tag == "color" && !value.empty()) {
            if (auto col = ParseColor(value)) {
                flush();
                colors.push_back(cur.color);
                // The base alpha scales the tag's own, so text faded through baseColor stays faded
                // in its coloured parts: 0.5 in both gives 0.25.
                cur.color = Color(col->r, col->g, col->b, col->a * baseColor.a);
            } else {
                known = false;
            }
        } else if (tag == "/color") {
            flush();
            if (!colors.empty()) {
                cur.color = colors.back();
                colors.pop_back();
            }
        } else if (tag == "b" && value.empty()) {
            flush();
            // Bold is only on or off, so a depth is enough in place of a stack; after two opening
            // tags, the first closing one leaves the text bold.
            ++boldDepth;
            cur.bold = true;
        } else if (tag == "/b") {
            flush();
            boldDepth = std::max(0, boldDepth - 1);
            cur.bold = boldDepth > 0;
        } else if (tag == "br" || tag == "br/") {
            lineBreak();
        } else if (tag == "sprite" || tag.rfind("sprite ", 0) == 0) {
            // In the index form the split at the equals sign leaves "sprite index" as the name and
            // the number as the value.
            std::string_view v = value;
            if (tag != "sprite") {
                // <sprite index=N>
                std::string attr = Lower(name.substr(7));
                if (attr.find("index") == std::string::npos) v = {};
            }
            int index = -1;
            std::string_view uv = Unquote(v);
            auto [p, ec] = std::from_chars(uv.data(), uv.data() + uv.size(), index);
            // An empty value fails to parse and ends up here with an error, so a sprite tag
            // without a number is shown as text.
            if (ec == std::errc() && p == uv.data() + uv.size() && index >= 0) {
                flush();
                RichTextRun r;
                r.sprite = index;
                r.size = cur.size;
                r.color = cur.color;
                runs.push_back(r);
            } else {
                known = false;
            }
        } else {
            known = false;
        }
        // The refused tag is copied from the source with its brackets and original case. Scanning
        // resumes after its closing bracket, so nothing inside it is parsed again.
        if (!known) pending.append(text.substr(i, close - i + 1));
        i = close + 1;
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // A sprite run has no text and so adds nothing; the size and colour passed here do not reach
    // the result.
    for (const RichTextRun& r : Parse(text, 1, Color::White()))
        out += r.lineBreak ? std::string("\n") : r.text;
    return out;
}

}  // namespace engine::ui
