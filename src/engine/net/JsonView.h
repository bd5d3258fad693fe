#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kolbrix {

/// Reads JSON that somebody else wrote. Nothing here throws: a value that is missing or of another
/// type reads as empty, so `answer["user"]["id"].Text()` is safe whatever came over the wire.
class JsonView {
public:
    JsonView() = default;

    /// An absent value when the text is not JSON, or is too deep or too wide to handle in a frame.
    static JsonView Parse(std::string_view text);

    bool Exists() const { return value_ != nullptr; }
    bool IsObject() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    /// What kind of value this is, such as "string" or "array", to name it in a message; "nothing" when absent.
    const char* TypeName() const;
    /// True for an object with at least one member.
    bool HasMembers() const;

    JsonView operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<JsonView> Items() const;

    /// A text as it is, a number as it is written.
    std::string Text() const;
    /// A whole number, also one written as a text.
    std::optional<int> Int() const;
    bool IsTrue() const;
    /// The value as compact JSON, members in their original order.
    std::string Dump() const;

private:
    explicit JsonView(std::shared_ptr<const nlohmann::ordered_json> value) : value_(std::move(value)) {}

    /// Points into the parsed document and keeps the whole of it alive.
    std::shared_ptr<const nlohmann::ordered_json> value_;
};

/// Compact JSON text. Bytes that are not UTF-8 are replaced instead of throwing.
std::string WriteJson(const nlohmann::ordered_json& value);

}  // namespace kolbrix
