/*
 * Walks a table's text from left to right and hands out its values without building a document.
 * The reading methods move `_p` forward and answer false for anything they do not take; the
 * position is then of no further use, and the tables fall back to the document. Containers follow
 * one pattern: Open, then Next before each element until it clears `more`, with Key before each
 * value of an object. Depth is counted across these calls, so each Open needs its Next loop run to
 * the close.
 */
#include "Gen/TableScanner.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/io/Json.h"
#include "engine/io/Utf8.h"

namespace cfg {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a finished code point: StringBody has already joined surrogate pairs and refused lone
// halves. For example, 0x4E2D takes the three-byte branch and gives E4 B8 AD.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// Shares the byte limit of eng::JsonLimits; ScanRows asks this before it starts, and a larger text
// goes to the document path.
bool TableScanner::Takes(std::string_view text) { return text.size() <= eng::JsonLimits{}.MaxBytes; }

// Keeps the same ranges and truncation as ToInt32 in RowReader.cpp (-2.9 gives -2 in both). Change
// the two together, or a row's value would depend on which path read it.
std::optional<int32_t> TableScanner::Int32Of(const Number& n) {
    switch (n.Type) {
        case Number::Kind::Unsigned:
            if (n.U > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
            return static_cast<int32_t>(n.U);
        case Number::Kind::Integer:
            if (n.I < INT32_MIN || n.I > INT32_MAX) return std::nullopt;
            return static_cast<int32_t>(n.I);
        default: {
            const double d = std::trunc(n.F);
            if (!(d >= static_cast<double>(INT32_MIN) && d <= static_cast<double>(INT32_MAX))) return std::nullopt;
            return static_cast<int32_t>(d);
        }
    }
}

std::optional<float> TableScanner::FloatOf(const Number& n) {
    const double d = n.AsDouble();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
    return static_cast<float>(d);
}

double TableScanner::Number::AsDouble() const {
    switch (Type) {
        case Kind::Unsigned: return static_cast<double>(U);
        case Kind::Integer: return static_cast<double>(I);
        default: return F;
    }
}

// True promises that `_p` is on a readable byte; callers test it before they look at `*_p`.
bool TableScanner::SkipSpace() {
    while (_p < _end && IsSpace(*_p)) ++_p;
    return _p < _end;
}

bool TableScanner::Open(char open) {
    // The depth goes up only once the bracket matches, and Next takes it down at the closing one.
    // This limit is what bounds the recursion of SkipValue.
    if (!SkipSpace() || *_p != open || ++_depth > MaxDepth) return false;
    ++_p;
    return true;
}

bool TableScanner::Next(char close, bool& first, bool& more) {
    if (!SkipSpace()) return false;
    // The close is looked for before the comma, so an empty container works. After a comma no
    // close is looked for: in "[1,]" Next reports more, and reading a value at "]" then fails.
    if (*_p == close) {
        ++_p;
        --_depth;
        more = false;
        return true;
    }
    if (!first) {
        if (*_p != ',') return false;
        ++_p;
    }
    first = false;
    more = true;
    return true;
}

// `key` views either the text or `_key`. The latter is overwritten by the next key that holds an
// escape, even one met inside SkipValue, so compare or copy the key before reading on.
bool TableScanner::Key(std::string_view& key) {
    if (!SkipSpace() || *_p != '"') return false;
    const char* start = ++_p;
    if (!SkipPlain()) return false;
    if (*_p == '"') {
        key = std::string_view(start, static_cast<std::size_t>(_p - start));  // no escape: the text itself
        ++_p;
    } else {
        _p = start;
        _key.clear();
        if (!StringBody(_key)) return false;
        key = _key;
    }
    if (!SkipSpace() || *_p != ':') return false;
    ++_p;
    return true;
}

bool TableScanner::ReadString(std::string& out) {
    if (!SkipSpace() || *_p != '"') return false;
    ++_p;
    out.clear();
    return StringBody(out);
}

// Moves over the bytes of a string that stand for themselves: printable ASCII but '"' and '\\', and
// well-formed UTF-8 (eight ASCII bytes at a time where it can). True at a '"' or '\\'; false at a byte no
// string may hold, or at the end of the text.
bool TableScanner::SkipPlain() {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    while (true) {
        while (_end - _p >= 8) {
            uint64_t w;
            std::memcpy(&w, _p, 8);
            // XOR turns a matching byte into zero, and (x - 1) & ~x sets the high bit of a zero
            // byte: for '"', 0x22 ^ 0x22 = 0, and 0 - 1 = 0xFF keeps the bit. The same form with
            // 0x20 flags control bytes, and `w` itself flags non-ASCII ones.
            const uint64_t quote = w ^ (ones * '"'), backslash = w ^ (ones * '\\');
            const uint64_t special =
                (w | ((w - ones * 0x20) & ~w) | ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)) & highs;
            // If the third byte is the first one flagged, its bit is 23, and 23 / 8 = 2 moves `_p`
            // onto it. On a big-endian machine `_p` stays put and the byte tests below do the
            // stepping.
            if (special) {
                // The lowest flagged byte is the first special one (the tests flag false bytes only above a
                // true one).
                if constexpr (std::endian::native == std::endian::little) _p += std::countr_zero(special) / 8;
                break;
            }
            _p += 8;
        }
        if (_p >= _end) return false;
        const auto c = static_cast<unsigned char>(*_p);
        if (c < 0x80) {
            if (c == '"' || c == '\\') return true;
            if (c < 0x20) return false;
            ++_p;
            continue;
        }
        // Most texts here are Chinese: three-byte sequences of the plain range first.
        if (((c >= 0xE1 && c <= 0xEC) || c >= 0xEE) && c <= 0xEF && _end - _p >= 3 &&
            (static_cast<unsigned char>(_p[1]) & 0xC0) == 0x80 && (static_cast<unsigned char>(_p[2]) & 0xC0) == 0x80) {
            _p += 3;
            continue;
        }
        // What is left here includes two- and four-byte sequences and the leads 0xE0 and 0xED,
        // whose second byte has a narrower range that keeps out overlong forms and surrogates.
        const std::size_t n = eng::utf8::SequenceLength(reinterpret_cast<const unsigned char*>(_p),
                                                        reinterpret_cast<const unsigned char*>(_end));
        if (n == 0) return false;
        _p += n;
    }
}

// After the opening quote; leaves _p after the closing one.
bool TableScanner::StringBody(std::string& out) {
    while (true) {
        // Plain runs are appended in one piece. `out` is added to, not cleared, so callers clear
        // it first.
        const char* run = _p;
        if (!SkipPlain()) return false;
        out.append(run, static_cast<std::size_t>(_p - run));
        if (*_p++ == '"') return true;
        // An escape.
        if (_p >= _end) return false;
        switch (*_p++) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                auto hex4 = [&](uint32_t& v) {
                    if (_end - _p < 4) return false;
                    v = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = HexValue(*_p++);
                        if (h < 0) return false;
                        v = v * 16 + static_cast<uint32_t>(h);
                    }
                    return true;
                };
                uint32_t cp = 0;
                if (!hex4(cp)) return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    uint32_t low = 0;
                    if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return false;
                    _p += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, cp);
                break;
            }
            default: return false;
        }
    }
}

bool TableScanner::ReadNumber(Number& out) {
    if (!SkipSpace()) return false;
    const char* start = _p;
    const bool negative = *_p == '-';
    if (negative) ++_p;
    if (_p >= _end || !IsDigit(*_p)) return false;
    // A leading zero ends the integer part, as JSON demands: "012" is read as 0, and the "1" left
    // over fails where a comma or a close is due.
    if (*_p == '0') {
        ++_p;
    } else {
        while (_p < _end && IsDigit(*_p)) ++_p;
    }
    const char* integerEnd = _p;
    bool whole = true;
    if (_p < _end && *_p == '.') {
        whole = false;
        ++_p;
        if (_p >= _end || !IsDigit(*_p)) return false;
        while (_p < _end && IsDigit(*_p)) ++_p;
    }
    if (_p < _end && (*_p == 'e' || *_p == 'E')) {
        whole = false;
        ++_p;
        if (_p < _end && (*_p == '+' || *_p == '-')) ++_p;
        if (_p >= _end || !IsDigit(*_p)) return false;
        while (_p < _end && IsDigit(*_p)) ++_p;
    }
    if (whole) {
        // Digits beyond 64 bits make a double, as in the document.
        uint64_t value = 0;
        bool fits = true;
        for (const char* d = start + (negative ? 1 : 0); d < integerEnd; ++d) {
            const auto digit = static_cast<uint64_t>(*d - '0');
            // Tested before multiplying, so nothing wraps. With 1844674407370955161 read so far, a
            // digit 5 still fits and gives UINT64_MAX, while a 6 does not.
            if (value > (UINT64_MAX - digit) / 10) {
                fits = false;
                break;
            }
            value = value * 10 + digit;
        }
        if (fits && !negative) {
            out.Type = Number::Kind::Unsigned;
            out.U = value;
            return true;
        }
        if (fits && value <= static_cast<uint64_t>(INT64_MAX) + 1) {
            out.Type = Number::Kind::Integer;
            // The magnitude 2^63 has no positive int64 to negate, so it is mapped to INT64_MIN
            // directly. One further, -9223372036854775809, goes on to the double below.
            out.I = value == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(value);
            return true;
        }
    }
    double d = 0.0;
    const auto result = std::from_chars(start, _p, d);
    // Out of range either way is left to the document (which refuses an overflow and takes an underflow).
    if (result.ec != std::errc() || result.ptr != _p) return false;
    out.Type = Number::Kind::Float;
    out.F = d;
    return true;
}

// Skipping still checks: strings are decoded into a scratch buffer and numbers are parsed, so a
// malformed value is refused even when its content is not wanted.
bool TableScanner::SkipValue() {
    if (!SkipSpace()) return false;
    const char c = *_p;
    if (c == '"') {
        ++_p;
        _skipped.clear();
        return StringBody(_skipped);
    }
    if (c == '[' || c == '{') {
        const char close = c == '[' ? ']' : '}';
        if (!Open(c)) return false;
        bool first = true, more = true;
        while (true) {
            if (!Next(close, first, more)) return false;
            if (!more) return true;
            if (close == '}') {
                std::string_view key;
                if (!Key(key)) return false;
            }
            if (!SkipValue()) return false;
        }
    }
    if (c == '-' || IsDigit(c)) {
        Number n;
        return ReadNumber(n);
    }
    for (const char* word : {"true", "false", "null"}) {
        const std::size_t n = std::strlen(word);
        // The length is compared first, so memcmp stays inside the text. Only the word's own bytes
        // are matched: "nullx" passes here, and the "x" fails at the next step.
        if (static_cast<std::size_t>(_end - _p) >= n && std::memcmp(_p, word, n) == 0) {
            _p += n;
            return true;
        }
    }
    return false;
}

// ScanRows asks this last, so "[] x", with text after the array, is refused.
bool TableScanner::AtEnd() { return !SkipSpace(); }

}  // namespace cfg
