#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and their text encodings, on OpenSSL. Bytes travel in strings.
namespace kolbrix::crypto {

inline constexpr std::size_t kAesKeyBytes = 32;
inline constexpr std::size_t kAesBlockBytes = 16;

/// Unpredictable bytes for secrets and ids. They never come from the game's seeded generator.
std::string RandomBytes(std::size_t count);
/// A random GUID in its 36-character lower-case form.
std::string NewGuid();

std::string Sha256(std::string_view bytes);
/// For checksums only.
std::string Md5(std::string_view bytes);

/// AES-256 in CBC mode with PKCS#7 padding. Both throw std::invalid_argument for a key or an IV of
/// the wrong size; decrypting yields nothing when the padding is wrong.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(const std::string& text);

std::string ToBase64(std::string_view bytes);
/// Ignores white space; nothing when the rest is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace kolbrix::crypto
