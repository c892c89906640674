/*
 * Looks up texts in the language table, fills their placeholders and keeps the current language
 * code. FormatText2 finds the rows, languageText picks the column for the code, and
 * CompositeFormat inserts the arguments. SetLanguage changes the code, which the registered
 * components then read while they render again. The tables have to be loaded first, or lookups
 * give empty texts.
 */
#include "Base/i18n/I18NTranslation.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Gen/CfgLanguage.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace Base::Util::i18n {

std::string I18NTranslation::lanCode;
std::function<void(const std::string&)> I18NTranslation::LanChangeAction;
// Not owned: components add themselves and must be removed before they are destroyed.
std::vector<I18NTextMeshProUGUI*> I18NTranslation::_i18NTextMeshPros;

namespace {

// Returns null for an empty id, for an unknown one and while the tables are not loaded, so texts
// rendered early come out empty instead of hitting the exception from Tables.
const cfg::CfgLanguage* FindRow(const std::string& id) {
    if (id.empty() || !TablesUtil::IsLoaded()) return nullptr;
    return TablesUtil::Tables().TbLanguage().GetOrDefault(id);
}

// The unsigned char parameter matters, since std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

std::string I18NTranslation::FormatText(const std::string& id, const std::vector<std::string>& paramArr) {
    return FormatText2(id, "", paramArr, "");
}

std::string I18NTranslation::FormatText2(const std::string& id, const std::string& id2,
                                         const std::vector<std::string>& paramArr, const std::string& suffix) {
    const cfg::CfgLanguage* row = FindRow(id);
    if (row == nullptr) return "";
    std::string text = languageText(*row);
    // Joined before formatting, so placeholders in both texts draw on the same paramArr.
    if (const cfg::CfgLanguage* row2 = FindRow(id2)) text += languageText(*row2);
    // Without arguments the text is not formatted at all, so doubled braces stay doubled.
    if (!paramArr.empty()) {
        if (auto formatted = CompositeFormat(text, paramArr)) text = std::move(*formatted);
    }
    // Added after formatting, so braces in the suffix are left as they are.
    return text + suffix;
}

std::string I18NTranslation::languageText(const cfg::CfgLanguage& row) {
    if (lanCode.empty()) return row.Zh;
    std::string column = lanCode;
    column[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(column[0])));
    for (const auto& field : cfg::CfgLanguage::Fields()) {
        if (column != field.Name) continue;
        // get_if returns a pointer to the member pointer, hence the two stars. A column that does
        // not hold a string is passed over and the loop ends at Zh.
        if (auto member = std::get_if<std::string cfg::CfgLanguage::*>(&field.Member)) return row.**member;
    }
    return row.Zh;
}

void I18NTranslation::SetLanguage(const std::string& code) {
    // Set before the refresh because the components read lanCode through languageText.
    lanCode = code;
    eng::Settings::SetString(LanCodeKey, code);
    eng::Log::Info("I18N texts to refresh: " + std::to_string(_i18NTextMeshPros.size()));
    // A refresh may register or remove texts: walk a copy and skip any removed meanwhile.
    const std::vector<I18NTextMeshProUGUI*> texts = _i18NTextMeshPros;
    for (I18NTextMeshProUGUI* text : texts) {
        if (std::find(_i18NTextMeshPros.begin(), _i18NTextMeshPros.end(), text) != _i18NTextMeshPros.end()) {
            text->UpdateTranslation();
        }
    }
    // Raised last, when the registered texts already show the new language.
    if (LanChangeAction) LanChangeAction(code);
}

std::string I18NTranslation::GetSaveLanguage() { return eng::Settings::GetString(LanCodeKey, ""); }

std::string I18NTranslation::CodeForDeviceLanguage(const std::string& language) {
    // "zh-Hant-TW" / "zh_TW.UTF-8" -> language and the rest of the tag.
    std::string tag = Lower(language.substr(0, language.find('.')));
    // Both separators become one: "zh_TW.UTF-8" is cut to "zh_tw" above and turns into "zh-tw",
    // giving primary "zh" and rest "-tw".
    std::replace(tag.begin(), tag.end(), '_', '-');
    const std::string primary = tag.substr(0, tag.find('-'));
    // The rest keeps its leading hyphen, so "-tw" matches at the start of a subtag.
    const std::string rest = tag.size() > primary.size() ? tag.substr(primary.size()) : "";
    if (primary == "zh") {
        const bool traditional = rest.find("hant") != std::string::npos || rest.find("-tw") != std::string::npos ||
                                 rest.find("-hk") != std::string::npos || rest.find("-mo") != std::string::npos;
        const bool simplified = rest.find("hans") != std::string::npos;
        // An explicit script beats the region: "zh-Hans-HK" contains both "hans" and "-hk" and
        // gives "zh".
        return traditional && !simplified ? "zhTw" : "zh";
    }
    if (primary == "en") return "en";
    if (primary == "ja") return "ja";
    if (primary == "ko") return "han";
    if (primary == "fr") return "fa";
    if (primary == "ru") return "ew";
    if (primary == "pt") return "pty";
    if (primary == "es") return "xby";
    if (primary == "de") return "de";
    return "en";
}

// Some mapped codes are not offered: "fr" maps to "fa", which is not in ValidLanguages, so the
// result is "en".
std::string I18NTranslation::GetSystemLanguage() {
    const std::string code = CodeForDeviceLanguage(eng::Application::SystemLanguage());
    const std::vector<std::string> valid = ValidLanguages();
    return std::find(valid.begin(), valid.end(), code) != valid.end() ? code : "en";
}

std::vector<std::string> I18NTranslation::ValidLanguages() { return {"zh", "zhTw", "en", "pty", "han", "ja", "ew"}; }

// Dropping an earlier entry keeps the list free of duplicates, so a component is refreshed once
// per change.
void I18NTranslation::Add(I18NTextMeshProUGUI* text) {
    Remove(text);
    _i18NTextMeshPros.push_back(text);
}

void I18NTranslation::Remove(I18NTextMeshProUGUI* text) { std::erase(_i18NTextMeshPros, text); }

// Components that still exist stop following SetLanguage until they are added again.
void I18NTranslation::Reset() { _i18NTextMeshPros.clear(); }

// Scans once from left to right, copying plain characters and replacing placeholders. Any syntax
// error gives up the whole result, and FormatText2 then keeps the unformatted text.
std::optional<std::string> I18NTranslation::CompositeFormat(const std::string& format,
                                                            const std::vector<std::string>& args) {
    std::string out;
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        // Placeholders consume their own closing brace, so one met here is either half of "}}" or
        // unbalanced.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Tested before a placeholder is parsed: "{{0}}" comes out as "{0}" and uses no argument.
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        while (i < n && format[i] == ' ') ++i;
        if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
        size_t index = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
            index = index * 10 + size_t(format[i] - '0');
            // Checked at each digit, so a long run of digits cannot overflow the index.
            if (index > 1000000) return std::nullopt;
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        long alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool negative = false;
            if (i < n && format[i] == '-') {
                negative = true;
                ++i;
            }
            if (i >= n || !std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
            while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 100000) return std::nullopt;
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
            if (negative) alignment = -alignment;
        }
        if (i < n && format[i] == ':') {
            // A format part does not change a text argument; skip it (braces in it must be doubled).
            ++i;
            // Stops at the first closing brace: in "{0:N0}" it skips "N0" and the argument goes in
            // unchanged.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        i += 2;
                        continue;
                    }
                    return std::nullopt;
                }
                ++i;
            }
        }
        if (i >= n || format[i] != '}') return std::nullopt;
        ++i;
        // An index equal to the number of arguments is already too large, as counting starts at 0.
        if (index >= args.size()) return std::nullopt;
        const std::string& arg = args[index];
        // The sign picks the side and the magnitude is the minimum width in bytes. With "ab",
        // "{0,5}" puts three spaces before it and "{0,-5}" three after; a longer argument is never
        // cut.
        const size_t width = size_t(alignment < 0 ? -alignment : alignment);
        const size_t pad = width > arg.size() ? width - arg.size() : 0;
        if (alignment > 0) out.append(pad, ' ');
        out += arg;
        if (alignment < 0) out.append(pad, ' ');
    }
    return out;
}

}  // namespace Base::Util::i18n
