// The lenient JSON reader, and the writers on whatever it read. Any exception but its own is a finding.
#include "core/util/SuperJson.h"

#include <nlohmann/json.hpp>

#include "Fuzz.h"

namespace kolbrix {

void Fuzz(std::string_view input) {
    try {
        const SuperJson::Value dictionary = SuperJson::JsonToDictionary(input);
        SuperJson::ReadDic(dictionary);
        Require(SuperJson::Value::accept(SuperJson::DictionaryToJson(dictionary)), "a dictionary is written as JSON");
        Require(SuperJson::Value::accept(SuperJson::DictionaryListToJson(dictionary)), "a list is written as JSON");
    } catch (const SuperJson::Error&) {
        // The way to refuse a text.
    }
}

}  // namespace kolbrix
