/*
 * Fans one language-change action out to a list of subscribers. The first Subscribe puts a
 * Forwarder in place of the action; it calls the earlier action, then the listeners in order of
 * subscription.
 */
#include "Base/i18n/I18NLanListeners.h"

#include <utility>
#include <vector>

#include "Base/i18n/I18NTranslation.h"

namespace Base::Util::i18n {
namespace {

struct Entry {
    int Id;
    std::function<void(const std::string&)> Fn;
};

std::vector<Entry>& Listeners() {
    static std::vector<Entry> list;
    return list;
}
int gNextId = 0;

// The action installed on LanChangeAction: the earlier action, then every listener.
struct Forwarder {
    std::function<void(const std::string&)> Previous;
    void operator()(const std::string& code) const {
        if (Previous) Previous(code);
        // A listener may subscribe or unsubscribe while it runs, which would invalidate iterators
        // into the live list.
        const auto copy = Listeners();
        for (const auto& e : copy) e.Fn(code);
    }
};

}  // namespace

int I18NLanListeners::Subscribe(std::function<void(const std::string&)> listener) {
    auto& action = I18NTranslation::LanChangeAction;
    // Finding a Forwarder already installed avoids a second wrapping, which would call every
    // listener twice.
    if (!action.target<Forwarder>()) action = Forwarder{std::move(action)};
    Listeners().push_back({++gNextId, std::move(listener)});
    return gNextId;
}

void I18NLanListeners::Unsubscribe(int id) {
    std::erase_if(Listeners(), [id](const Entry& e) { return e.Id == id; });
}

int I18NLanListeners::Count() { return static_cast<int>(Listeners().size()); }

}  // namespace Base::Util::i18n
