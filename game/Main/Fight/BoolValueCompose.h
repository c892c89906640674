#pragma once
// A flag held by named sources: true while at least one source holds it.
#include <set>
#include <string>

namespace Main::Fight {

class BoolValueCompose {
public:
    // Adds the key when b, removes it otherwise; returns whether any key is held afterwards.
    bool Set(const std::string& fromKey, bool b) {
        if (b)
            _fromKeys.insert(fromKey);
        else
            _fromKeys.erase(fromKey);
        return Get();
    }
    bool Get() const { return !_fromKeys.empty(); }
    bool Has(const std::string& fromKey) const { return _fromKeys.count(fromKey) > 0; }
    const std::set<std::string>& Keys() const { return _fromKeys; }

private:
    std::set<std::string> _fromKeys;
};

}  // namespace Main::Fight
