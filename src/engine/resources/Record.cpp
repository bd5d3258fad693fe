#include "engine/resources/Record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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

/// The text of a record being written. It grows by hand, as a record makes thousands of small additions, and the
/// string's own appends are calls that check their room each time.
class JsonText {
public:
    void Put(char letter) {
        MakeRoom(1);
        *end_++ = letter;
    }

    void Put(std::string_view text) {
        if (text.empty()) return;
        MakeRoom(text.size());
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }

    template <class Integer>
    void Whole(Integer value) {
        constexpr std::size_t kLongest = std::numeric_limits<Integer>::digits10 + 2;
        MakeRoom(kLongest);
        end_ = std::to_chars(end_, end_ + kLongest, value).ptr;
    }

    // In the library's own digits, which are not always the shortest and take an exponent from 1e15 up: the saves
    // already stored hold them, and a number written again reads the same. A record holds few numbers that are not
    // whole, so their cost does not show.
    void Number(double value) { Put(Json(value).dump()); }

    // As the library escapes a string, with U+FFFD for broken UTF-8: stored saves, the server's copy and the web
    // requests hold its text, and a cut-short character has to come out as it always did. Texts that need no escaping
    // (keys, dates, team ids: nearly all of them) it would copy unchanged, so they pass it by.
    void Quoted(std::string_view text) {
        if (std::ranges::all_of(text, IsPlain)) {
            Put('"');
            Put(text);
            Put('"');
            return;
        }
        Put(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    std::string Take() && {
        text_.resize(static_cast<std::size_t>(end_ - text_.data()));
        return std::move(text_);
    }

private:
    static bool IsPlain(char letter) {
        const auto code = static_cast<unsigned char>(letter);
        return code >= 0x20 && code < 0x80 && code != '"' && code != '\\';
    }

    void MakeRoom(std::size_t size) {
        if (size > static_cast<std::size_t>(limit_ - end_)) Grow(size);
    }

    void Grow(std::size_t size) {
        constexpr std::size_t kFirstRoom = 4096;
        const auto used = static_cast<std::size_t>(end_ - text_.data());
        text_.resize(std::max({kFirstRoom, 2 * text_.size(), used + size}));
        end_ = text_.data() + used;
        limit_ = text_.data() + text_.size();
    }

    std::string text_;
    char* end_ = text_.data();
    char* limit_ = text_.data();
};

// Straight into the text: a document built first would cost more than the rest of a save.
std::string Record::WriteWith(const Visit& visit) {
    JsonText text;
    Record root(&text, nullptr);
    visit(root);
    return std::move(text).Take();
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
    return json_ && json_->contains(key);
}

Record Record::Member(std::string_view key) {
    if (!IsReading()) {
        if (written_++ > 0) out_->Put(',');
        out_->Quoted(key);
        out_->Put(':');
        return {out_, this};
    }
    Record member(nullptr, result_, this);
    member.key_ = key;
    if (const auto found = json_->find(key); found != json_->end()) {
        member.json_ = &*found;
        asked_.push_back(member.json_);
    }
    return member;
}

Record Record::Element(std::size_t index) {
    if (!IsReading()) {
        if (written_++ > 0) out_->Put(',');
        return {out_, this};
    }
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
        out_->Put('{');
        return true;
    }
    if (!json_->is_object()) Fault("expected an object");
    if (!parent_) result_->isRecord = json_->is_object();
    return json_->is_object();
}

void Record::EndObject() {
    if (IsReading()) return ListUnknownKeys();
    out_->Put('}');
}

bool Record::BeginList(std::size_t& count) {
    if (!IsReading()) {
        out_->Put('[');
        return true;
    }
    if (!json_->is_array()) Fault("expected a list");
    if (!parent_) result_->isRecord = json_->is_array();
    count = json_->size();
    return json_->is_array();
}

void Record::EndList() {
    if (!IsReading()) out_->Put(']');
}

void Record::ListUnknownKeys() const {
    if (asked_.size() == json_->size()) return;
    for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
        if (std::ranges::find(asked_, &value) != asked_.end()) continue;
        result_->unknownKeys.push_back(parent_ ? Path() + '.' + key : key);
    }
}

template <class T>
void Record::Scalar(T& value, bool fits, std::string_view expected) {
    if (fits) {
        value = json_->get<T>();
    } else {
        Fault(fmt::format("expected {}", expected));
    }
}

void Record::Value(bool& value) {
    if (!IsReading()) {
        out_->Put(value ? "true" : "false");
        return;
    }
    Scalar(value, json_->is_boolean(), "true or false");
}

void Record::Value(int& value) {
    if (!IsReading()) return out_->Whole(value);
    Scalar(value, IsWhole<int>(*json_), "a whole number");
}

void Record::Value(std::int64_t& value) {
    if (!IsReading()) return out_->Whole(value);
    Scalar(value, IsWhole<std::int64_t>(*json_), "a whole number");
}

void Record::Value(double& value) {
    if (!IsReading()) return out_->Number(value);
    Scalar(value, json_->is_number(), "a number");
}

void Record::Value(float& value) {
    if (IsReading()) {
        const bool fits = json_->is_number() && std::abs(json_->get<double>()) <= std::numeric_limits<float>::max();
        return Scalar(value, fits, "a number");
    }
    // By way of its shortest digits, or 0.05 would be written as 0.05000000074505806; minus zero as 0.0, as the saves
    // already stored have it.
    double shortest = 0;
    if (std::isfinite(value) && value != 0) {
        const std::string digits = fmt::format("{}", value);
        std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
    }
    out_->Number(shortest);
}

void Record::Value(std::string& value) {
    if (!IsReading()) return out_->Quoted(value);
    Scalar(value, json_->is_string(), "a text");
}

void Record::Value(Color& value) {
    if (!IsReading()) {
        const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
        out_->Put(
            fmt::format("\"#{:02X}{:02X}{:02X}{:02X}\"", byte(value.r), byte(value.g), byte(value.b), byte(value.a)));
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
    EndList();
}

int Record::EnumNumber(int value, const std::vector<EnumEntry>& entries) {
    if (!IsReading()) {
        out_->Whole(value);
        return value;
    }
    std::optional<int> read;
    if (json_->is_string()) read = EnumValue(entries, json_->get<std::string>());
    if (IsWhole<int>(*json_) && !EnumName(entries, json_->get<int>()).empty()) read = json_->get<int>();
    if (!read) Fault(fmt::format("expected one of {} to {}", entries.front().name, entries.back().name));
    return read.value_or(value);
}

}  // namespace kolbrix
