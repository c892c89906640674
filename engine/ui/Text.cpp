/*
 * Turns a UTF-8 string with optional tags into positioned glyphs, and answers questions about
 * size, links and drawing from that result. LayOut decodes the string, has the tags stripped into
 * per-character colour and link, breaks lines, then places them in the box. The component's
 * queries reach it through Refresh, which reruns it only when something the layout depends on has
 * changed. The kept size, layout and preferred sizes are mutable, so const getters may recompute
 * them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/log/Log.h"
#include "engine/res/Catalogues.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/TextMeasurer.h"

namespace eng {

namespace {

// Decodes to one code point per element, so that wrapping and tag parsing never cut a character in
// half. A bad lead byte, a cut-off sequence or a wrong continuation byte gives U+FFFD and skips
// one byte, so decoding picks up again at the next good character.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1F,
        // leaving 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The reverse of DecodeUtf8: 0xE9 is below 0x800, so it becomes C3 (0xC0 | 3) and A9 (0x80 |
// 0x29).
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80)
        out.push_back(static_cast<char>(c));
    else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Narrow(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

// The lookup is case-sensitive. Nothing comes back for a name outside the table, and Parse then
// shows the tag as written.
std::optional<Color> NamedColor(const std::string& name) {
    static const std::map<std::string, std::string> names = {
        {"red", "#FF0000"},   {"green", "#00FF00"},  {"blue", "#0000FF"},   {"white", "#FFFFFF"},
        {"black", "#000000"}, {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"}};
    if (!name.empty() && name[0] == '#') return Color::FromHex(name);
    auto it = names.find(name);
    return it == names.end() ? std::nullopt : Color::FromHex(it->second);
}

// Strips one pair of quotes, and only when both ends match; a value with a quote at one end stays
// as it is.
std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

struct RichChar {
    char32_t Char;
    std::optional<Color> Tint;
    int Link;
};

// Splits rich text into characters with their colour and link; fills the link ids.
std::vector<RichChar> Parse(const std::u32string& text, bool rich, std::vector<TextLink>& links) {
    std::vector<RichChar> out;
    std::vector<Color> colors;
    int link = -1;
    static const char* const styles[] = {"b", "i", "u", "s", "sup", "sub", "size", "font", "material", "mark", "align"};
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (rich && c == '<') {
            // Without a closing bracket the '<' is ordinary text. In "1 < 2 <b>x</b>" the first
            // match spans " 2 <b", whose name is empty and so unknown; only the '<' is emitted,
            // and scanning goes on one character later, where the real <b> is still found.
            size_t close = text.find('>', i);
            if (close != std::u32string::npos) {
                std::string tag = Narrow(text.substr(i + 1, close - i - 1));
                // Tag names match in any case, but the value is cut from the unlowered tag, so
                // link ids keep their capitals.
                std::string lower = tag;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
                bool closing = !lower.empty() && lower[0] == '/';
                std::string body = closing ? lower.substr(1) : lower;
                std::string name = body.substr(0, body.find_first_of("= /"));
                std::string value;
                if (auto eq = tag.find('='); eq != std::string::npos) value = Unquote(tag.substr(eq + 1));
                bool known = true;
                if (name == "br")
                    out.push_back({U'\n', std::nullopt, -1});
                else if (name == "color" && closing) {
                    // A closing tag with no open colour is swallowed without effect.
                    if (!colors.empty()) colors.pop_back();
                } else if (name == "color") {
                    auto col = NamedColor(value);
                    if (col)
                        colors.push_back(*col);
                    else
                        known = false;
                } else if (name == "link" && closing)
                    link = -1;
                else if (name == "link") {
                    // The id is known here, but the link's text and boxes are filled by LayOut
                    // once its glyphs are placed. Two tags with the same id make two entries.
                    links.push_back({value, "", {}});
                    link = static_cast<int>(links.size()) - 1;
                } else
                    known = std::find(std::begin(styles), std::end(styles), name) != std::end(styles);
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({c, colors.empty() ? std::nullopt : std::optional<Color>(colors.back()), link});
    }
    return out;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

// Works in three passes: characters into lines, lines into glyph boxes, glyph boxes into link
// boxes. It touches no component state, so FitFontSize can try sizes with it freely.
TextLayout Text::LayOut(const std::string& text, bool rich, bool wrap, float fontSize, const std::string& face,
                        const UiRect& box, TextAlignment alignment) {
    TextLayout layout;
    layout.FontSize = fontSize;
    const TextMeasurer& m = TextMeasurer::Current();
    float lineHeight = m.LineHeight(fontSize, face);
    std::vector<RichChar> chars = Parse(DecodeUtf8(text), rich, layout.Links);
    bool wrapping = wrap && box.Width > 0;

    struct Placed {
        RichChar C;
        float Advance;
    };
    // Starts with one line, so an empty text still has LineCount 1 and the height of one line.
    std::vector<std::vector<Placed>> lines(1);
    auto width = [](const std::vector<Placed>& line) {
        float w = 0;
        for (const auto& p : line) w += p.Advance;
        return w;
    };
    for (const RichChar& rc : chars) {
        if (rc.Char == U'\n') {
            lines.emplace_back();
            continue;
        }
        // Dropped so that "\r\n" breaks the line once and leaves no glyph behind.
        if (rc.Char == U'\r') continue;
        float adv = m.Advance(rc.Char, fontSize, face);
        auto& line = lines.back();
        // A line takes at least one character even if that is wider than the box; otherwise empty
        // lines would pile up. Spaces may hang over the edge, since they are trimmed if the line
        // breaks there.
        if (wrapping && !line.empty() && width(line) + adv > box.Width + 1e-3f && !IsSpace(rc.Char)) {
            // Break after the last space of the line, or before this character in CJK text or a long word.
            size_t cut = line.size();
            // With unit advances and width 5, "ab cdef" overflows at 'e': the search back from "ab
            // cd" finds the space, so cut is 3, "cd" moves down and "ab" remains after trimming.
            // If no space or wide character is found, cut stays at the end and the word splits
            // before the new character.
            if (!HeadlessTextMeasurer::IsWide(rc.Char) && !HeadlessTextMeasurer::IsWide(line.back().C.Char)) {
                for (size_t k = line.size(); k-- > 0;) {
                    if (IsSpace(line[k].C.Char)) {
                        cut = k + 1;
                        break;
                    }
                    if (HeadlessTextMeasurer::IsWide(line[k].C.Char)) {
                        cut = k + 1;
                        break;
                    }
                }
            }
            std::vector<Placed> rest(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
            line.erase(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
            while (!line.empty() && IsSpace(line.back().C.Char)) line.pop_back();
            // Growing lines may move its elements, so the reference line must not be used after
            // this; the character is added through lines.back().
            lines.push_back(std::move(rest));
        }
        lines.back().push_back({rc, adv});
    }

    layout.LineCount = static_cast<int>(lines.size());
    layout.Height = lineHeight * static_cast<float>(lines.size());
    for (const auto& line : lines) layout.Width = std::max(layout.Width, width(line));
    // Relies on the order of TextAlignment, three columns by three rows: BottomRight is 8, giving
    // column 2 and row 2.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = row == 0   ? box.Y + box.Height
                : row == 1 ? box.Y + (box.Height + layout.Height) / 2
                           : box.Y + layout.Height;
    for (size_t li = 0; li < lines.size(); ++li) {
        float w = width(lines[li]);
        float x = column == 0 ? box.X : column == 1 ? box.X + (box.Width - w) / 2 : box.X + box.Width - w;
        // Y grows upwards and a glyph box starts at its lower edge. For a centred block of two
        // lines of 20 in a box from 0 to 100, top is 70 and the lines sit at 50 and 30.
        float y = top - lineHeight * static_cast<float>(li + 1);
        for (const auto& p : lines[li]) {
            layout.Glyphs.push_back(
                {p.C.Char, p.C.Tint, p.C.Link, {x, y, p.Advance, lineHeight}, static_cast<int>(li)});
            AppendUtf8(layout.Plain, p.C.Char);
            if (p.C.Link >= 0) AppendUtf8(layout.Links[static_cast<size_t>(p.C.Link)].Text, p.C.Char);
            x += p.Advance;
        }
        // Wrapped breaks become newlines too, so Plain shows the lines as laid out, without the
        // spaces trimmed at the breaks.
        if (li + 1 < lines.size()) layout.Plain.push_back('\n');
    }
    for (const TextGlyph& g : layout.Glyphs) {
        if (g.Link < 0) continue;
        auto& boxes = layout.Links[static_cast<size_t>(g.Link)].Boxes;
        // Glyphs of one link on one line follow each other: grow the line's box.
        if (!boxes.empty() && std::abs(boxes.back().Y - g.Box.Y) < 1e-3f) {
            UiRect& b = boxes.back();
            float x0 = std::min(b.X, g.Box.X), x1 = std::max(b.X + b.Width, g.Box.X + g.Box.Width);
            b.X = x0;
            b.Width = x1 - x0;
        } else {
            boxes.push_back(g.Box);
        }
    }
    return layout;
}

// The catalogue's face name for Font, or the path itself when there is no entry or its face is
// empty.
std::string Text::Face() const {
    if (Font.empty()) return "";
    auto info = Fonts::Find(Font);
    return info && !info->Face.empty() ? info->Face : Font;
}

void Text::SetFontMaterial(const std::string& path) {
    _fontMaterial = path;
    if (path.empty()) return;
    if (auto info = Fonts::Find(path)) {
        OutlineWidth = info->OutlineWidth;
        OutlineColor = info->OutlineColor;
    }
}

float Text::FitFontSize(const UiRect& r, const std::string& face) const {
    // The smaller of the two limits, so swapped limits still give a valid range. With a NaN
    // maximum this is FontSizeMin, returned below before the cast to int.
    const float lo = std::min(FontSizeMin, FontSizeMax);
    // Width is checked even when wrapping, because a single character can be wider than the
    // rectangle.
    auto fits = [&](float size) {
        TextLayout l = LayOut(_text, RichText, WordWrap, size, face, r, Alignment);
        return l.Width <= r.Width + 1e-3f && l.Height <= r.Height + 1e-3f;
    };
    // Candidates FontSizeMax - k for k = 0..steps; the first that fits, else the minimum.
    if (!(FontSizeMax >= lo)) return lo;
    // Limits 72 and 18 give 54 steps, and the first size tried is 72 - 27 = 45. The small addend
    // keeps a difference just under a whole number from losing a step.
    const int steps = static_cast<int>(std::floor(FontSizeMax - lo + 1e-4f));
    int first = 0, last = steps + 1;  // answer in [first, last]; last means none fits
    // Bisection counts on every size below a fitting one fitting as well.
    while (first < last) {
        const int mid = first + (last - first) / 2;
        if (fits(FontSizeMax - static_cast<float>(mid)))
            last = mid;
        else
            first = mid + 1;
    }
    return first <= steps ? FontSizeMax - static_cast<float>(first) : lo;
}

void Text::Refresh() const {
    // The text enters the key as its revision, so any code that writes _text must raise
    // _textRevision or the old layout stays. Font is a string and is compared on its own.
    LayoutKey key{_textRevision, FontSize, FontSizeMin, FontSizeMax,   AutoSize,
                  RichText,      WordWrap, Alignment,   Rect().Rect(), &TextMeasurer::Current()};
    if (_keyValid && key == _key && Font == _keyFont) return;
    const std::string face = Face();
    _renderedSize = AutoSize ? FitFontSize(key.Rect, face) : FontSize;
    _layout = LayOut(_text, RichText, WordWrap, _renderedSize, face, key.Rect, Alignment);
    // Dropped here and measured again on demand, as they belong to the previous size and layout.
    _preferredWidth.reset();
    _preferredHeight.reset();
    _key = key;
    if (Font != _keyFont) _keyFont = Font;
    _keyValid = true;
}

float Text::RenderedFontSize() const {
    if (!AutoSize) return FontSize;
    Refresh();
    return _renderedSize;
}

const TextLayout& Text::Layout() const {
    Refresh();
    return _layout;
}

int Text::FindLinkAt(Vector2 screen, const Camera* camera) const {
    Vector2 local;
    // Link boxes are in the rectangle's local space, so the screen point is converted before
    // testing.
    if (!Rect().ScreenPointToLocalPoint(screen, camera, local)) return -1;
    const TextLayout& l = Layout();
    for (size_t i = 0; i < l.Links.size(); ++i)
        for (const UiRect& b : l.Links[i].Boxes)
            if (b.Contains(local)) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> Text::LinkIdAt(Vector2 screen, const Camera* camera) const {
    int i = FindLinkAt(screen, camera);
    if (i < 0) return std::nullopt;
    return Layout().Links[static_cast<size_t>(i)].Id;
}

float Text::PreferredWidth() const {
    Refresh();
    // Needs its own layout, since the kept one may be wrapped; the empty box is enough because
    // alignment does not affect the width.
    if (!_preferredWidth) _preferredWidth = LayOut(_text, RichText, false, _renderedSize, Face(), {}, Alignment).Width;
    return *_preferredWidth;
}

float Text::PreferredHeight() const {
    Refresh();
    // The wrapped layout in the current rectangle is the kept one.
    if (!_preferredHeight) _preferredHeight = _layout.Height;
    return *_preferredHeight;
}

void Text::Describe(DrawItem& item) const {
    Graphic::Describe(item);
    item.Kind = DrawKind::Text;
    const TextLayout& l = Layout();
    item.Text = l.Plain;
    item.FontSize = l.FontSize;
    item.Font = Font;
}

std::unique_ptr<Component> Text::Clone() const {
    auto t = std::make_unique<Text>(*this);
    // The copy brings along the kept layout; invalidating it makes the clone lay out against its
    // own rectangle on first use.
    t->_keyValid = false;
    return t;
}

void Text::LoadFields(TemplateFields& fields) {
    LoadGraphicFields(fields);
    // Writes _text without SetText, so the revision is raised here.
    if (fields.Get("Text", _text)) ++_textRevision;
    fields.Get("Font", Font);
    std::string material;
    if (fields.Get("FontMaterial", material)) SetFontMaterial(material);
    fields.Get("FontSize", FontSize);
    fields.Get("AutoSize", AutoSize);
    fields.Get("FontSizeMin", FontSizeMin);
    fields.Get("FontSizeMax", FontSizeMax);
    std::string align;
    if (fields.Get("Alignment", align)) {
        static const char* const names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                            "Right",   "BottomLeft", "Bottom",   "BottomRight"};
        auto it = std::find(std::begin(names), std::end(names), align);
        if (it == std::end(names)) throw TemplateError("\"Alignment\" is not a text alignment: \"" + align + "\"");
        // The position in names is the enum value, so both lists must keep the same order.
        Alignment = static_cast<TextAlignment>(it - std::begin(names));
    }
    fields.Get("RichText", RichText);
    fields.Get("WordWrap", WordWrap);
    // Read after the font material, so that an outline given in the template wins over the
    // material's.
    fields.Get("OutlineWidth", OutlineWidth);
    fields.Get("OutlineColor", OutlineColor);
}

}  // namespace eng
