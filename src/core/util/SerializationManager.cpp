/*
 * Stores single plain values as files and converts them to and from text and streams. Saving runs
 * the value through WriteValueRecord and Base64 and then replaces the file; reading takes the same
 * steps backwards. The typed readers all go through ReadTyped, which checks that the file holds
 * the type asked for. PathOf builds every file path, so its check of the name covers both reading
 * and writing.
 */
#include "core/util/SerializationManager.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/net/Crypto.h"
#include "engine/storage/AtomicFile.h"

namespace kolbrix::SerializationManager {
namespace {

std::string PathOf(std::string_view file) {
    // A slash could lead out of the data folder, and a zero character would cut the path short
    // where it is passed on as a C string.
    if (file.find('/') != std::string_view::npos || file.find('\0') != std::string_view::npos) {
        throw SerializationError("a value's name must not be a path");
    }
    return Engine::Get().options.dataFolder + "/" + std::string(file) + ".dat";
}

template <class T>
T ReadTyped(std::string_view file, T defaultValue) {
    // The default travels as a PlainValue too, so a missing file passes the type check below and
    // comes back as the default.
    PlainValue value = ReadFileObject(file, std::move(defaultValue));
    if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
    throw SerializationError(PathOf(file) + " holds a value of another type");
}

}  // namespace

void SaveFile(std::string_view file, const PlainValue& info) {
    const std::string path = PathOf(file);
    if (!ReplaceFile(path, SerializeToString(info))) throw SerializationError("cannot write " + path);
}

PlainValue ReadFileObject(std::string_view file, PlainValue defaultValue) {
    const std::string path = PathOf(file);
    if (!std::filesystem::exists(path)) return defaultValue;
    std::ostringstream text;
    // Inserting a stream buffer fails when it yields no characters, so an empty file raises this
    // error just like one that cannot be opened. Only a missing file gives the default.
    if (!(text << std::ifstream(path, std::ios::binary).rdbuf())) throw SerializationError("cannot read " + path);
    return DeserializeFromString(text.view());
}

std::string ReadFileString(std::string_view file, std::string defaultValue) {
    return ReadTyped(file, std::move(defaultValue));
}

int ReadFileInt(std::string_view file, int defaultValue) {
    return ReadTyped(file, defaultValue);
}

bool ReadFileBool(std::string_view file, bool defaultValue) {
    return ReadTyped(file, defaultValue);
}

std::string SerializeToString(const PlainValue& value) {
    return crypto::ToBase64(WriteValueRecord(value));
}

PlainValue DeserializeFromString(std::string_view text) {
    const std::optional<std::string> bytes = crypto::FromBase64(text);
    if (!bytes) throw SerializationError("a stored value is not Base64");
    return ReadValueRecord(*bytes);
}

std::stringstream SerializeToStream(const PlainValue& value) {
    std::stringstream stream;
    stream << WriteValueRecord(value);
    stream.seekg(0, std::ios::end);
    return stream;
}

PlainValue DeserializeFromStream(std::stringstream stream) {
    // view() covers the whole buffer whatever the read position, so a stream that
    // SerializeToStream left at its end can be passed straight in.
    return ReadValueRecord(stream.view());
}

std::string Md5Encrypter(std::string_view strToEncrypt) {
    return crypto::ToHex(crypto::Md5(strToEncrypt));
}

std::string GenerateRandomWord(int length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string word;
    for (int i = 0; i < length; ++i) {
        const char character = Random::Game().Pick(kAlphabet);
        // The second draw picks the case. It is made for digits too, which tolower leaves as they
        // are.
        word += Random::Game().Range(0, 2) == 0 ? character : static_cast<char>(std::tolower(character));
    }
    return word;
}

}  // namespace kolbrix::SerializationManager
