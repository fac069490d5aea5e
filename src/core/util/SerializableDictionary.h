// A dictionary stored as two parallel lists (keys and values).
#pragma once
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fb {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    std::map<TKey, TValue> dictionary;
    std::vector<TKey> keys;      // storage only
    std::vector<TValue> values;  // storage only

    // Copies the entries into the two lists (before storing).
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (auto& [k, v] : dictionary) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    // Rebuilds the dictionary from the lists (after loading); throws when their
    // lengths differ.
    void OnAfterDeserialize() {
        dictionary.clear();
        if (keys.size() != values.size()) {
            std::ostringstream msg;
            msg << "there are " << keys.size() << " keys and " << values.size()
                << " values after deserialization. Make sure that both key and value types are serializable.";
            throw std::runtime_error(msg.str());
        }
        for (size_t i = 0; i < keys.size(); ++i) dictionary.emplace(keys[i], values[i]);
    }
    // "key:value" pairs joined by "&"; "Empty!" when there are none.
    std::string ToString() const {
        if (dictionary.empty()) return "Empty!";
        std::ostringstream out;
        bool first = true;
        for (auto& [k, v] : dictionary) {
            if (!first) out << "&";
            out << k << ":" << v;
            first = false;
        }
        return out.str();
    }
};

using DictionaryOfStringAndString = SerializableDictionary<std::string, std::string>;

}  // namespace fb
