#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/Record.h"

/// JSON in which every scalar is a text: the writer quotes numbers, and the lenient reader takes values with or
/// without quotes. Faults end in SuperJson::Error. For strict JSON use the JSON library itself.
namespace kolbrix::SuperJson {

/// A dictionary is an object, and a list an array.
using Value = nlohmann::ordered_json;

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The empty text for a missing or empty dictionary.
std::string ToJson(const Value& dictionary);
/// A nested dictionary that has the key "0" is written as the array of its values.
std::string DictionaryToJson(const Value& dictionary);
std::string DictionaryListToJson(const Value& dictionary);

/// A list of records as a JSON array, and back.
template <class T>
std::string ToJson(const std::vector<T>& list) {
    return Record::Write(list);
}

template <class T>
std::vector<T> GetListFromJson(std::string_view json) {
    std::vector<T> list;
    if (!Record::Read(json, list).isRecord) throw Error("the text is not a JSON array");
    return list;
}

/// Reads the object whose brace is at `start`; `end` receives the index at which reading stopped. Arrays without a key
/// get the keys "array0", "array1" and so on, and arrays do not nest.
Value ParseJSON(std::string_view json, std::ptrdiff_t start, std::ptrdiff_t& end);
Value JsonToDictionary(std::string_view json);
Value GetDictionaryFromJson(std::string_view json);

/// Resolves the escapes of a text, as ResolveEscapes does.
std::string DecodeString(std::string_view text);

/// A dump for logs.
std::string ReadDic(const Value& dictionary);

bool IsGenericList(const Value& value);
bool IsObjectDictionary(const Value& value);

/// Calls `set` with each entry of the dictionary.
void ForEachEntry(const Value& dictionary, const std::function<void(const std::string& key, const Value&)>& set);

template <class T>
using Setters = std::map<std::string, std::function<void(T&, const Value&)>>;

/// A new record in which each entry has set the property that its key names.
template <class T>
T GetObject(const Value& dictionary, const Setters<T>& setters) {
    T record{};
    ForEachEntry(dictionary, [&](const std::string& key, const Value& value) {
        const auto setter = setters.find(key);
        if (setter == setters.end()) throw Error("the record has no property \"" + key + "\"");
        setter->second(record, value);
    });
    return record;
}

}  // namespace kolbrix::SuperJson
