#pragma once
// Translated texts: the current language code, lookups in the language table with "{0}" placeholders,
// the stored choice ("lanCode") and the refresh of the registered text components. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cfg {
class CfgLanguage;
}

namespace Base::Util::i18n {

class I18NTextMeshProUGUI;

class I18NTranslation {
public:
    // Settings key of the player's language choice.
    static constexpr const char* LanCodeKey = "lanCode";

    // The current language code ("zh", "zhTw", "en", ...); empty until SetLanguage runs.
    static std::string lanCode;
    // Raised with the new code after each language change.
    static std::function<void(const std::string&)> LanChangeAction;

    // FormatText2(id, "", paramArr, "").
    static std::string FormatText(const std::string& id, const std::vector<std::string>& paramArr = {});
    // Text of id (empty when the id is empty or not in the table), then the text of id2 when it is in the
    // table, formatted with paramArr when it holds any (a format error keeps the text), then suffix.
    static std::string FormatText2(const std::string& id, const std::string& id2,
                                   const std::vector<std::string>& paramArr, const std::string& suffix);

    // Makes the code current (no check), stores it under "lanCode", refreshes the registered texts and
    // raises LanChangeAction.
    static void SetLanguage(const std::string& code);
    static std::string GetLanguage() { return lanCode; }
    // The stored code; empty when never stored.
    static std::string GetSaveLanguage();
    // The device language as one of ValidLanguages ("en" for any other).
    static std::string GetSystemLanguage();
    // Code for a device language tag ("zh-CN", "pt-BR", "ko"), before the check against ValidLanguages.
    static std::string CodeForDeviceLanguage(const std::string& language);
    // "zh", "zhTw", "en", "pty", "han", "ja", "ew".
    static std::vector<std::string> ValidLanguages();

    // Registers a text component (an earlier entry of it is dropped first); Remove unregisters it.
    static void Add(I18NTextMeshProUGUI* text);
    static void Remove(I18NTextMeshProUGUI* text);
    static void Reset();
    static const std::vector<I18NTextMeshProUGUI*>& Registered() { return _i18NTextMeshPros; }

    // The row's text in the current language: the column named by the code with its first letter
    // upper-cased ("zhTw" -> ZhTw); Zh when the code is empty or names no column.
    static std::string languageText(const cfg::CfgLanguage& row);

    // Composite formatting: "{0}", "{1,-5}", "{0:fmt}" filled from args, "{{" and "}}" for braces.
    // Nothing when an index is beyond args or a brace is unbalanced.
    static std::optional<std::string> CompositeFormat(const std::string& format, const std::vector<std::string>& args);

private:
    static std::vector<I18NTextMeshProUGUI*> _i18NTextMeshPros;
};

}  // namespace Base::Util::i18n
