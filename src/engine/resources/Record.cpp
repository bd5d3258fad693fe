#include "engine/resources/Record.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace kolbrix {
namespace {

using Json = nlohmann::ordered_json;

template <class Integer>
bool IsWhole(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<Integer>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
}

// The library copies values recursively while an object grows, so depth has to be bounded before it sees the text.
bool NestsTooDeeply(std::string_view text) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
        const char letter = text[i];
        if (letter == '"') inString = !inString;
        if (inString && letter == '\\') ++i;
        if (!inString && (letter == '[' || letter == '{')) ++depth;
        if (!inString && (letter == ']' || letter == '}')) --depth;
    }
    return depth > kDeepest;
}

}  // namespace

std::string Record::WriteWith(const Visit& visit) {
    Json document;
    Record root(&document, nullptr, nullptr);
    visit(root);
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ReadResult Record::ReadWith(std::string_view text, const Visit& visit) {
    ReadResult result;
    if (NestsTooDeeply(text)) {
        result.faults.emplace_back("nested too deeply");
        return result;
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        const auto line = std::ranges::count(text.substr(0, error.byte), '\n') + 1;
        result.faults.push_back(fmt::format("not JSON at line {}", line));
        return result;
    } catch (const Json::exception&) {
        result.faults.emplace_back("a number is too large");
        return result;
    }
    Record root(&document, &result, nullptr);
    visit(root);
    return result;
}

void Record::ReadAssetWith(std::string_view path, const Visit& visit) {
    const ReadResult result = ReadWith(Resources::Read(path), visit);
    if (!result.faults.empty()) throw FatalError(fmt::format("{}: {}", path, result.faults.front()));
    if (!result.unknownKeys.empty())
        throw FatalError(fmt::format("{}: {}: unknown key", path, result.unknownKeys.front()));
}

std::string Record::Path() const {
    if (!parent_) return "";
    const std::string above = parent_->Path();
    if (isElement_) return fmt::format("{}[{}]", above, index_);
    return above.empty() ? std::string(key_) : fmt::format("{}.{}", above, key_);
}

void Record::Fault(std::string_view rule) const {
    if (IsReading()) result_->faults.push_back(parent_ ? fmt::format("{}: {}", Path(), rule) : std::string(rule));
}

bool Record::Has(std::string_view key) const {
    return json_->contains(key);
}

Record Record::Member(std::string_view key) {
    Record member(nullptr, result_, this);
    member.key_ = key;
    if (!IsReading()) {
        member.json_ = &json_->get_ref<Json::object_t&>().emplace_back(key, nullptr).second;
    } else if (const auto found = json_->find(key); found != json_->end()) {
        member.json_ = &*found;
        asked_.push_back(member.json_);
    }
    return member;
}

Record Record::Element(std::size_t index) {
    Record element(&(*json_)[index], result_, this);
    element.index_ = index;
    element.isElement_ = true;
    return element;
}

void Record::ForEachMember(const Visit& visit) {
    for (auto& [key, value] : json_->get_ref<Json::object_t&>()) {
        Record member(&value, result_, this);
        member.key_ = key;
        visit(member);
    }
}

bool Record::BeginObject() {
    if (!IsReading()) {
        // Growing would copy every member written so far, since the library's keys cannot be moved.
        constexpr std::size_t kRoomAtRoot = 128;
        constexpr std::size_t kRoomBelow = 8;
        *json_ = Json::object();
        json_->get_ref<Json::object_t&>().reserve(parent_ ? kRoomBelow : kRoomAtRoot);
        return true;
    }
    if (!json_->is_object()) Fault("expected an object");
    if (!parent_) result_->isRecord = json_->is_object();
    return json_->is_object();
}

bool Record::BeginList(std::size_t& count) {
    if (!IsReading()) {
        *json_ = Json::array_t(count);
        return true;
    }
    if (!json_->is_array()) Fault("expected a list");
    if (!parent_) result_->isRecord = json_->is_array();
    count = json_->size();
    return json_->is_array();
}

void Record::ListUnknownKeys() const {
    if (!IsReading() || asked_.size() == json_->size()) return;
    for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
        if (std::ranges::find(asked_, &value) != asked_.end()) continue;
        result_->unknownKeys.push_back(parent_ ? Path() + '.' + key : key);
    }
}

template <class T>
void Record::Scalar(T& value, bool fits, std::string_view expected) {
    if (!IsReading()) {
        *json_ = value;
    } else if (fits) {
        value = json_->get<T>();
    } else {
        Fault(fmt::format("expected {}", expected));
    }
}

void Record::Value(bool& value) {
    Scalar(value, json_->is_boolean(), "true or false");
}

void Record::Value(int& value) {
    Scalar(value, IsWhole<int>(*json_), "a whole number");
}

void Record::Value(std::int64_t& value) {
    Scalar(value, IsWhole<std::int64_t>(*json_), "a whole number");
}

void Record::Value(double& value) {
    Scalar(value, json_->is_number(), "a number");
}

void Record::Value(float& value) {
    if (IsReading()) {
        const bool fits = json_->is_number() && std::abs(json_->get<double>()) <= std::numeric_limits<float>::max();
        return Scalar(value, fits, "a number");
    }
    // By way of its shortest digits, or 0.05 would be written as 0.05000000074505806.
    *json_ = std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : 0.0;
}

void Record::Value(std::string& value) {
    Scalar(value, json_->is_string(), "a text");
}

void Record::Value(Color& value) {
    if (!IsReading()) {
        const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
        *json_ = fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
        return;
    }
    const std::optional<Color> color = json_->is_string() ? Color::Parse(json_->get<std::string>()) : std::nullopt;
    if (!color) Fault("expected a colour as #RRGGBB");
    value = color.value_or(value);
}

void Record::Value(Vec2& value) {
    std::array pair{value.x, value.y};
    Value(pair);
    if (IsReading()) value = {pair[0], pair[1]};
}

void Record::Value(std::vector<bool>& list) {
    std::size_t count = list.size();
    if (!BeginList(count)) return;
    if (IsReading()) list.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        bool flag = list[i];
        Element(i).Value(flag);
        list[i] = flag;
    }
}

int Record::EnumNumber(int value, const std::vector<EnumEntry>& entries) {
    if (!IsReading()) {
        *json_ = value;
        return value;
    }
    std::optional<int> read;
    if (json_->is_string()) read = EnumValue(entries, json_->get<std::string>());
    if (IsWhole<int>(*json_) && !EnumName(entries, json_->get<int>()).empty()) read = json_->get<int>();
    if (!read) Fault(fmt::format("expected one of {} to {}", entries.front().name, entries.back().name));
    return read.value_or(value);
}

}  // namespace kolbrix
