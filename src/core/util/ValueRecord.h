#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace kolbrix {

/// What a value file can hold. There are no object graphs: a file must never decide which types get built.
using PlainValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;

struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value as a stream of MS-NRBF records: the header, the value, the end mark.
std::string WriteValueRecord(const PlainValue& value);

/// Throws SerializationError for anything but one whole plain value.
PlainValue ReadValueRecord(std::string_view bytes);

}  // namespace kolbrix
