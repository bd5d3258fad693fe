/*
 * Writes nested dictionaries and lists as JSON and reads such text back with a tolerant scanner.
 * WriteObject and WriteArray call each other for nested values, and Scanner starts a new Scanner
 * for each nested object. Scalars are written as quoted text, so 5 becomes "5" and reads back as a
 * string. Deeper guards the recursion in both directions, and what cannot be written or read is
 * reported as an Error.
 */
#include "core/util/SuperJson.h"

#include <optional>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/util/Escapes.h"

namespace kolbrix::SuperJson {
namespace {

// Far beyond any honest document, and far short of the end of the stack.
constexpr int kDeepestNesting = 128;

// Gives the depth for one more level. The outermost value has depth 0, so 128 levels fit inside it
// and the next one throws, before the recursion can exhaust the stack.
int Deeper(int depth) {
    if (depth >= kDeepestNesting) throw Error("the JSON is nested too deeply");
    return depth + 1;
}

std::string Quoted(const std::string& text) {
    // The replace handler puts a replacement character where the text is not valid UTF-8; the
    // default handler would throw. Other characters beyond ASCII are written as they are.
    return Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string TextForm(const Value& scalar) {
    if (scalar.is_null()) throw Error("a dictionary holds no value under one of its keys");
    if (scalar.is_boolean()) return scalar.get<bool>() ? "True" : "False";
    return scalar.is_string() ? scalar.get<std::string>() : scalar.dump();
}

std::string WriteObject(const Value& dictionary, int depth);

std::string WriteArray(const Value& values, int depth) {
    std::string json;
    // Iterating over an object gives its values, so a dictionary passed in here is written as a
    // list without its keys.
    for (const Value& value : values) {
        if (!json.empty()) json += ',';
        if (value.is_structured()) {
            json += value.is_object() ? WriteObject(value, Deeper(depth)) : WriteArray(value, Deeper(depth));
        } else {
            json += Quoted(TextForm(value));
        }
    }
    return '[' + json + ']';
}

std::string WriteObject(const Value& dictionary, int depth) {
    std::string json;
    for (const auto& [key, value] : dictionary.items()) {
        if (!json.empty()) json += ',';
        json += Quoted(key) + ':';
        // A dictionary with the key "0" counts as a list: {"0":"a","1":"b"} under a key is written
        // as ["a","b"]. For a scalar, contains gives false.
        if (value.is_array() || value.contains("0")) {
            json += WriteArray(value, Deeper(depth));
        } else {
            json += value.is_object() ? WriteObject(value, Deeper(depth)) : Quoted(TextForm(value));
        }
    }
    return '{' + json + '}';
}

std::string Dump(const Value& dictionary, int depth) {
    if (dictionary.empty()) return "{Dic vacio!}";
    std::string text;
    // For an array, items() gives the positions as keys, so [5,true] comes out as {0: 5, 1: True}.
    for (const auto& [key, value] : dictionary.items()) {
        if (!text.empty()) text += ", ";
        text += key + ": " + (value.is_structured() ? Dump(value, Deeper(depth)) : TextForm(value));
    }
    return '{' + text + '}';
}

std::string Trimmed(std::string text) {
    constexpr const char* kBlanks = " \t\n\v\f\r";
    // For a text of blanks alone the search gives npos, and adding 1 wraps it to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

// Reads one object. A nested object gets a scanner of its own.
class Scanner {
public:
    Scanner(std::string_view json, int depth) : json_(json), depth_(depth) {}

    // Leaves `index` on the closing brace, or past the text when there is none.
    Value Scan(std::size_t& index) {
        const std::size_t start = index;
        for (; index < json_.size(); ++index) {
            const char character = json_[index];
            // The backslash and the character after it go into the buffer undecoded, so an escaped
            // quote does not end the text. TakeDecoded resolves them once the text is complete.
            if (escaped_ || character == '\\') {
                buffer_ += character;
                escaped_ = !escaped_;
            } else if (character == '"') {
                OnQuote();
            } else if (inQuotes_) {
                buffer_ += character;
            } else if (character == '{') {
                // Only a brace at the starting position opens this object; a later one opens a
                // nested object. The nested scan leaves the index on its closing brace, and the
                // loop then steps past it.
                if (index != start) OnObject(Scanner(json_, Deeper(depth_)).Scan(index));
            } else if (character == '}') {
                // The last entry has no comma after it, so it is added here. Without a closing
                // brace it is dropped: {"a":1,"b":2 gives only a.
                if (key_) Add(list_ ? *list_ : Value(Trimmed(TakeDecoded())));
                break;
            } else {
                OnUnquoted(character);
            }
        }
        return std::move(dictionary_);
    }

private:
    void OnUnquoted(char character) {
        switch (character) {
            case ',': OnComma(); break;
            case ':': key_ = Trimmed(TakeDecoded()); break;
            case '[': list_ = Value::array(); break;
            case ']': OnListEnd(); break;
            default: buffer_ += character;
        }
    }

    void OnQuote() {
        inQuotes_ = !inQuotes_;
        // A list item in quotes is added at its closing quote, so even an empty text counts as an
        // item. Outside a list the text waits in the buffer for a colon, a comma or the closing
        // brace.
        if (!inQuotes_ && list_) list_->push_back(TakeDecoded());
    }

    void OnComma() {
        if (list_) {
            if (!buffer_.empty()) list_->push_back(Trimmed(std::exchange(buffer_, {})));
        } else if (key_) {
            // Reached only while a value is pending. After a list or a nested object Add has
            // already cleared the key, so their comma adds nothing.
            Add(Trimmed(TakeDecoded()));
        }
    }

    void OnListEnd() {
        // Add needs a key, so a list without one is named by its turn: a text that is just ["a"]
        // gives {"array0":["a"]}.
        if (!key_) key_ = "array" + std::to_string(unnamedArrays_++);
        if (list_ && !buffer_.empty()) list_->push_back(std::exchange(buffer_, {}));
        Add(std::exchange(list_, std::nullopt).value_or(nullptr));
    }

    void OnObject(Value nested) {
        if (list_) {
            list_->push_back(std::move(nested));
        } else if (key_) {
            Add(std::move(nested));
        } else {
            throw Error("a nested object has no key");
        }
    }

    // The dictionary's own emplace searches every key before it, which made a wide text take quadratic time; the set
    // finds a repeated key at once, and the entry is then appended as it is.
    void Add(Value value) {
        // The key must be set before this call. It is cleared as the entry is appended, which
        // marks the entry as finished.
        if (!keys_.insert(*key_).second) throw Error("the key \"" + *key_ + "\" occurs twice");
        dictionary_.get_ref<Value::object_t&>().emplace_back(*std::exchange(key_, std::nullopt), std::move(value));
    }

    std::string TakeDecoded() { return DecodeString(std::exchange(buffer_, {})); }

    std::string_view json_;
    int depth_;
    Value dictionary_ = Value::object();
    std::unordered_set<std::string> keys_;  ///< Those of `dictionary_`.
    std::string buffer_;
    std::optional<std::string> key_;
    std::optional<Value> list_;
    bool inQuotes_ = false;
    bool escaped_ = false;
    int unnamedArrays_ = 0;
};

}  // namespace

std::string ToJson(const Value& dictionary) {
    // An empty dictionary gives an empty text here, where DictionaryToJson gives {}.
    return dictionary.empty() ? "" : DictionaryToJson(dictionary);
}

std::string DictionaryToJson(const Value& dictionary) {
    return WriteObject(dictionary, 0);
}

std::string DictionaryListToJson(const Value& dictionary) {
    return WriteArray(dictionary, 0);
}

Value ParseJSON(std::string_view json, std::ptrdiff_t start, std::ptrdiff_t& end) {
    auto index = static_cast<std::size_t>(start);
    Value dictionary = Scanner(json, 0).Scan(index);
    // The end is the position of the closing brace, or of the last character when there is none;
    // for an empty text that is -1.
    end = index < json.size() ? static_cast<std::ptrdiff_t>(index) : std::ssize(json) - 1;
    return dictionary;
}

Value JsonToDictionary(std::string_view json) {
    std::ptrdiff_t end = 0;
    return ParseJSON(json, 0, end);
}

Value GetDictionaryFromJson(std::string_view json) {
    return JsonToDictionary(json);
}

std::string DecodeString(std::string_view text) {
    std::optional<std::string> decoded = ResolveEscapes(text);
    if (!decoded) throw Error("a text holds an invalid escape");
    return std::move(*decoded);
}

std::string ReadDic(const Value& dictionary) {
    return Dump(dictionary, 0);
}

bool IsGenericList(const Value& value) {
    return value.is_array();
}

bool IsObjectDictionary(const Value& value) {
    return value.is_object();
}

void ForEachEntry(const Value& dictionary, const std::function<void(const std::string&, const Value&)>& set) {
    for (const auto& [key, value] : dictionary.items()) {
        try {
            set(key, value);
        } catch (const Value::type_error&) {
            // Names the key that the callback could not convert. Other exceptions pass through
            // unchanged, and entries handled before the failure stay handled.
            throw Error("\"" + key + "\" holds a value of the wrong type");
        }
    }
}

}  // namespace kolbrix::SuperJson
