#pragma once
// Counting in maps.
namespace Base::Util {

class DictionaryHelper {
public:
    // Adds `add` to the key's count (0 when absent), stores and returns the new count.
    template <class Map, class Key>
    static int MergeAdd(Map& dic, const Key& key, int add) {
        auto [it, inserted] = dic.try_emplace(key, 0);
        it->second += add;
        return it->second;
    }
};

}  // namespace Base::Util
