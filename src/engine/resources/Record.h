// Plain records to and from JSON. A record lists its fields once, for both directions, in key order:
//
//     struct Card {
//         int level = 1;
//         void Fields(Record& record) { record("level", level); }
//     };
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace kolbrix {

class JsonText;

struct ReadResult {
    /// False when the text is no JSON, or not of the record's kind (object or list). Nothing was changed then.
    bool isRecord = false;
    /// One line for each value that was left as it was, such as "cards[3].level: expected a whole number".
    std::vector<std::string> faults;
    /// Keys that no field asked for.
    std::vector<std::string> unknownKeys;
};

/// One place in a JSON document that is being read or written. Reading never throws: a field that is missing keeps its
/// value, and one of the wrong kind keeps it and is listed as a fault. Enumerations are written as numbers and read as
/// numbers or names. Colours are "#RRGGBB[AA]", vectors `[x, y]`.
class Record {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        Record member = Member(key);
        if (member.json_ || member.out_) member.Value(value);
    }

    bool IsReading() const { return result_ != nullptr; }
    /// While reading: whether the object has this key.
    bool Has(std::string_view key) const;
    /// While reading: whether the object has any of the keys asked for so far.
    bool HasAnyField() const { return !asked_.empty(); }
    /// While reading: lists a fault of this record, for a rule of its own.
    void Fault(std::string_view rule) const;

    template <class T>
    static std::string Write(const T& value) {
        return WriteWith([&value](Record& root) { root.Value(const_cast<T&>(value)); });
    }

    template <class T>
    static ReadResult Read(std::string_view text, T& value) {
        return ReadWith(text, [&value](Record& root) { root.Value(value); });
    }

    /// Reads one of our own assets. Any fault or unknown key is a `FatalError` that names the file and the entry.
    template <class T>
    static void ReadAsset(std::string_view path, T& value) {
        ReadAssetWith(path, [&value](Record& root) { root.Value(value); });
    }

private:
    using Visit = std::function<void(Record&)>;

    Record(nlohmann::ordered_json* json, ReadResult* result, const Record* parent)
        : json_(json), result_(result), parent_(parent) {}
    /// A place in the text being written, which grows as the fields are visited.
    Record(JsonText* out, const Record* parent) : json_(nullptr), result_(nullptr), parent_(parent), out_(out) {}

    static std::string WriteWith(const Visit& visit);
    static ReadResult ReadWith(std::string_view text, const Visit& visit);
    static void ReadAssetWith(std::string_view path, const Visit& visit);

    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Color& value);
    void Value(Vec2& value);
    void Value(std::vector<bool>& list);

    template <NamedEnum E>
    void Value(E& value) {
        value = static_cast<E>(EnumNumber(static_cast<int>(value), EnumEntries<E>()));
    }

    template <class T>
    requires requires(T& value, Record& record) { value.Fields(record); }
    void Value(T& value) {
        if (!BeginObject()) return;
        value.Fields(*this);
        EndObject();
    }

    template <class T>
    void Value(std::vector<T>& list) {
        std::size_t count = list.size();
        if (!BeginList(count)) return;
        if (IsReading()) list = std::vector<T>(count);
        for (std::size_t i = 0; i < count; ++i) Element(i).Value(list[i]);
        EndList();
    }

    template <class T, std::size_t N>
    void Value(std::array<T, N>& list) {
        std::size_t count = N;
        if (!BeginList(count)) return;
        if (count != N) Fault("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < std::min(count, N); ++i) Element(i).Value(list[i]);
        EndList();
    }

    template <class T, class Order>
    void Value(std::map<std::string, T, Order>& map) {
        if (!BeginObject()) return;
        if (IsReading()) {
            ForEachMember([&map](Record& member) { member.Value(map[std::string(member.key_)]); });
        } else {
            for (auto& [key, value] : map) (*this)(key, value);
            EndObject();
        }
    }

    Record Member(std::string_view key);
    Record Element(std::size_t index);
    void ForEachMember(const Visit& visit);
    bool BeginObject();
    /// Closes the object while writing; while reading, lists the keys that no field asked for.
    void EndObject();
    bool BeginList(std::size_t& count);
    void EndList();
    void ListUnknownKeys() const;
    int EnumNumber(int value, const std::vector<EnumEntry>& entries);
    template <class T>
    void Scalar(T& value, bool fits, std::string_view expected);
    std::string Path() const;

    nlohmann::ordered_json* json_;
    ReadResult* result_;
    const Record* parent_;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isElement_ = false;
    std::vector<const nlohmann::ordered_json*> asked_;
    // While writing: the whole text, and how many members or elements this object or list has been given so far.
    JsonText* out_ = nullptr;
    std::size_t written_ = 0;
};

}  // namespace kolbrix
