#pragma once

#include <map>

namespace kolbrix {

/// Maps a pair of keys to a value, as a map of maps. Indexing by a new first key adds an empty inner map.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public std::map<Key1, std::map<Key2, Value>> {
public:
    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace kolbrix
