/*
 * Turns one plain value into bytes and back. Writing puts the header, the value's record and the
 * end mark in a row, and the record is chosen by the type the variant holds. Reading moves a view
 * forward over the same pieces in the same order and compares them with prefixes made by the
 * writer's own helpers, so a change to a prefix reaches both directions. Input that departs from
 * this layout ends in SerializationError.
 */
#include "core/util/ValueRecord.h"

#include <bit>
#include <cstring>

namespace kolbrix {
namespace {

using namespace std::string_view_literals;

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// Record 0, root object 1, no header object (-1), version 1.0.
constexpr std::string_view kHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// The record type and the root's object id.
constexpr std::string_view kTextRecord = "\x06\x01\x00\x00\x00"sv;
// The sv suffix takes the length from the literal. Built from a plain char pointer, these views
// would stop at their first zero byte.
constexpr std::string_view kBoxRecord = "\x04\x01\x00\x00\x00"sv;
// One member, its name, and that it is of a primitive type.
constexpr std::string_view kBoxMember = "\x01\x00\x00\x00\x07m_value\x00"sv;
constexpr std::string_view kEnd = "\x0B"sv;

// A length is written seven bits to a byte, low bits first; the top bit says that more follow.
constexpr unsigned kLengthBits = 7;
constexpr unsigned kMoreFollows = 0x80;
constexpr unsigned kLongestLength = 5;

// A number is stored boxed, under the format's name and code for its type.
struct Box {
    std::string_view name;
    char code;
};

// The argument serves to pick the overload by type; its value is not used.
constexpr Box BoxOf(bool) {
    return {"System.Boolean", 1};
}
constexpr Box BoxOf(double) {
    return {"System.Double", 6};
}
constexpr Box BoxOf(std::int32_t) {
    return {"System.Int32", 8};
}
constexpr Box BoxOf(std::int64_t) {
    return {"System.Int64", 9};
}
constexpr Box BoxOf(float) {
    return {"System.Single", 11};
}

std::string WithLength(std::string_view text) {
    std::string bytes;
    std::size_t length = text.size();
    // The cast keeps the low eight bits, of which the top one is the mark. A length of 300 becomes
    // AC 02: 300 | 0x80 ends in AC, and 300 >> 7 is 2. The length counts bytes, not characters.
    for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text);
}

// Everything of a boxed number's record that comes before the number.
std::string BoxPrefix(const Box& box) {
    return std::string(kBoxRecord).append(WithLength(box.name)).append(kBoxMember) + box.code;
}

// For a text the template below would match as well; the plain function wins the tie.
std::string Record(const std::string& text) {
    return std::string(kTextRecord).append(WithLength(text));
}

template <class Number>
std::string Record(Number number) {
    return BoxPrefix(BoxOf(number)).append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Holds a view of the part not yet read, so the bytes must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    PlainValue ReadStream() {
        if (!Skip(kHeader)) throw SerializationError("not a value stream");
        PlainValue value = ReadValue();
        // One comparison rejects both a missing end mark and bytes that follow it.
        if (rest_ != kEnd) throw SerializationError("the stream does not end after its value");
        return value;
    }

private:
    // A failed Skip consumes nothing, so each attempt starts at the same byte.
    PlainValue ReadValue() {
        if (Skip(kTextRecord)) return std::string(Take(ReadLength()));
        // Read as a char, since copying a byte other than 0 or 1 into a bool would be undefined.
        if (SkipBox<bool>()) return ReadNumber<char>() != 0;
        if (SkipBox<std::int32_t>()) return ReadNumber<std::int32_t>();
        if (SkipBox<std::int64_t>()) return ReadNumber<std::int64_t>();
        if (SkipBox<float>()) return ReadNumber<float>();
        if (SkipBox<double>()) return ReadNumber<double>();
        throw SerializationError("the stream holds something other than a plain value");
    }

    std::uint64_t ReadLength() {
        std::uint64_t length = 0;
        for (unsigned i = 0; i < kLongestLength; ++i) {
            const std::uint64_t byte = ReadNumber<std::uint8_t>();
            // Five groups of seven bits fill at most 35 bits, which the 64-bit result holds
            // without overflow.
            length |= (byte & (kMoreFollows - 1)) << (i * kLengthBits);
            if (byte < kMoreFollows) return length;
        }
        throw SerializationError("a length in the stream has no end");
    }

    template <class Number>
    Number ReadNumber() {
        Number number{};
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    template <class Number>
    bool SkipBox() {
        return Skip(BoxPrefix(BoxOf(Number{})));
    }

    bool Skip(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    std::string_view Take(std::uint64_t count) {
        // Must come first: substr would quietly shorten the piece, and remove_prefix beyond the
        // end is undefined.
        if (count > rest_.size()) throw SerializationError("the stream is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

}  // namespace

std::string WriteValueRecord(const PlainValue& value) {
    // The text "hi" takes 26 bytes: 17 of header, 5 of record prefix, 1 of length, 2 of text and
    // the end mark.
    return std::string(kHeader).append(std::visit([](const auto& held) { return Record(held); }, value)).append(kEnd);
}

PlainValue ReadValueRecord(std::string_view bytes) {
    return Reader(bytes).ReadStream();
}

}  // namespace kolbrix
