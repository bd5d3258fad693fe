// A value file's Base64 text, and the record inside it.
#include "Fuzz.h"
#include "core/util/SerializationManager.h"
#include "engine/net/Crypto.h"

namespace kolbrix {
namespace {

void ReadAndWriteAgain(std::string_view text) {
    using namespace SerializationManager;
    PlainValue value;
    try {
        value = DeserializeFromString(text);
    } catch (const SerializationError&) {
        return;
    }
    // Compared as texts, since a value may be NaN.
    const std::string written = SerializeToString(value);
    Require(SerializeToString(DeserializeFromString(written)) == written, "a value survives being stored");
}

}  // namespace

void Fuzz(std::string_view input) {
    ReadAndWriteAgain(input);
    // Few mutations leave Base64 whole, so the input also serves as the record itself.
    ReadAndWriteAgain(crypto::ToBase64(input));
}

}  // namespace kolbrix
