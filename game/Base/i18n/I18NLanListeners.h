#pragma once
// Several listeners on I18NTranslation::LanChangeAction: the first subscription wraps the action that
// is already set, which keeps being called first.
#include <functional>
#include <string>

namespace Base::Util::i18n {

struct I18NLanListeners {
    // Returns an id for Unsubscribe.
    static int Subscribe(std::function<void(const std::string& lanCode)> listener);
    static void Unsubscribe(int id);
    static int Count();
};

}  // namespace Base::Util::i18n
