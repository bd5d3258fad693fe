#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/util/ValueRecord.h"

/// Keeps one plain value to a file, `<name>.dat` in the data folder, as the Base64 text of its value record. A name
/// that is a path, a file that cannot be written or understood, or a value of another type is a `SerializationError`.
namespace kolbrix::SerializationManager {

void SaveFile(std::string_view file, const PlainValue& info);

/// Each gives the default when there is no such file.
PlainValue ReadFileObject(std::string_view file, PlainValue defaultValue);
std::string ReadFileString(std::string_view file, std::string defaultValue);
int ReadFileInt(std::string_view file, int defaultValue);
bool ReadFileBool(std::string_view file, bool defaultValue);

std::string SerializeToString(const PlainValue& value);
PlainValue DeserializeFromString(std::string_view text);

/// The stream is left positioned at its end.
std::stringstream SerializeToStream(const PlainValue& value);
/// Reads from the start wherever the stream stands, and uses it up.
PlainValue DeserializeFromStream(std::stringstream stream);

/// The MD5 digest in lower-case hexadecimal. A checksum: it hides and proves nothing.
std::string Md5Encrypter(std::string_view strToEncrypt);

/// Digits and letters of either case, from the game's random stream. Not for secrets.
std::string GenerateRandomWord(int length);

}  // namespace kolbrix::SerializationManager
