/*
 * Parses JSON in two passes and hands out views on the result. A streaming pass checks syntax and
 * shape without building a document, and only text that passes it is parsed for good. A view taken
 * by key or from an array shares ownership of that one document, so it stays valid after the view
 * it came from is gone. Readers test the type before they fetch, which turns an absent value or a
 * wrong type into an empty result instead of an exception.
 */
#include "engine/net/JsonView.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace kolbrix {
namespace {

using Document = nlohmann::ordered_json;

/// Turns away documents that would overflow the stack when written out again (depth), or take
/// quadratic time to read with their order kept (members of one object).
class ShapeCheck final : public nlohmann::json_sax<Document> {
public:
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    // A repeated key counts again, because no names are kept. The 513th key of one object returns
    // false, which ends the pass.
    bool key(string_t&) override { return ++members_.back() <= kMaxMembers; }
    bool parse_error(std::size_t, const std::string&, const Document::exception&) override { return false; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr int kMaxMembers = 512;

    bool Enter() {
        members_.push_back(0);
        // The new level is counted before the test, so 32 nested levels pass and the 33rd stops
        // the pass.
        return members_.size() <= kMaxDepth;
    }

    bool Leave() {
        members_.pop_back();
        return true;
    }

    std::vector<int> members_;  ///< How many each open level has shown so far.
};

}  // namespace

JsonView JsonView::Parse(std::string_view text) {
    ShapeCheck check;
    // Bad syntax reaches parse_error, which returns false instead of throwing. The throwing parse
    // below therefore sees only text that has already been read once without an error.
    if (!Document::sax_parse(text, &check)) return {};
    return JsonView(std::make_shared<const Document>(Document::parse(text)));
}

bool JsonView::IsObject() const {
    return value_ && value_->is_object();
}

bool JsonView::IsNumber() const {
    return value_ && value_->is_number();
}

bool JsonView::IsText() const {
    return value_ && value_->is_string();
}

bool JsonView::IsArray() const {
    return value_ && value_->is_array();
}

const char* JsonView::TypeName() const {
    return value_ ? value_->type_name() : "nothing";
}

bool JsonView::HasMembers() const {
    return IsObject() && !value_->empty();
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const auto member = value_->find(std::string(key));
    // The pointer aims at the member but shares the count of the whole document, so no subtree is
    // copied.
    return member == value_->end() ? JsonView() : JsonView({value_, &*member});
}

std::vector<JsonView> JsonView::Items() const {
    std::vector<JsonView> items;
    if (!value_ || !value_->is_array()) return items;
    for (const Document& item : *value_) items.push_back(JsonView({value_, &item}));
    return items;
}

std::string JsonView::Text() const {
    if (value_ && value_->is_string()) return value_->get<std::string>();
    return IsNumber() ? Dump() : "";
}

std::optional<int> JsonView::Int() const {
    const std::string text = Text();
    int number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" gives 12, while "12a", "1.0" and an empty text give
    // nothing, as does a number too large for an int.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

bool JsonView::IsTrue() const {
    return value_ && value_->is_boolean() && value_->get<bool>();
}

std::string JsonView::Dump() const {
    // A JSON null is a present value and gives "null"; only an absent one gives an empty text.
    return value_ ? WriteJson(*value_) : "";
}

std::string WriteJson(const Document& value) {
    return value.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace kolbrix
