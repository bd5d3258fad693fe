/*
 * Wraps OpenSSL's digests, random source, AES and text encodings so that callers deal only in
 * strings. Both AES directions share RunAes, and NewGuid is built from RandomBytes and ToHex.
 * Output strings are sized before OpenSSL writes into them, and where the final length is known
 * only afterwards they are cut to it. Malformed input to a decoder yields an empty optional, while
 * a failing random source throws.
 */
#include "engine/net/Crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace kolbrix::crypto {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

enum Direction { kDecrypt = 0, kEncrypt = 1 };

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes through them whatever the strings hold,
    // so the sizes must be checked first.
    if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes) throw std::invalid_argument("AES key or IV size");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add up to a whole block: 16 bytes of plain text become 32.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failing step. When decrypting, the final step is the one that
    // checks the padding, and it writes behind what the update produced.
    const bool done =
        context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), direction) &&
        EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail);
    if (!done) return std::nullopt;
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Buffer(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes");
    return bytes;
}

std::string NewGuid() {
    // Version 4, variant 1 of RFC 4122.
    std::string bytes = RandomBytes(16);
    // Keeps the low half of the byte and makes the high half 4: 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // Sets the top two bits to 10, so this byte's first digit is 8, 9, a or b: 0xFF becomes 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = ToHex(bytes);
    // The 32 digits are cut into groups of 8, 4, 4, 4 and 12.
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), Buffer(digest));
    return digest;
}

std::string Md5(std::string_view bytes) {
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(EVP_md5())), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // A failure inside OpenSSL leaves no value, and `value()` then throws
    // std::bad_optional_access.
    return RunAes(kEncrypt, plain, key, iv).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(kDecrypt, cipher, key, iv);
}

std::string ToHex(std::string_view bytes) {
    // Going through unsigned char keeps bytes from 0x80 up at two digits instead of a negative
    // number.
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(const std::string& text) {
    std::string bytes(text.size() / 2, '\0');
    std::size_t length = 0;
    const bool read = OPENSSL_hexstr2buf_ex(Buffer(bytes), bytes.size(), &length, text.c_str(), '\0') == 1;
    // The length check also refuses text with a zero byte in it, because `c_str()` makes OpenSSL
    // stop reading there.
    if (!read || length * 2 != text.size()) return std::nullopt;
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    // The buffer has room for more than is needed, including the closing zero that EVP_EncodeBlock
    // writes. The returned length leaves that zero out: 3 bytes give 4 characters.
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL takes a hyphen for the end of a PEM block and would silently drop the rest.
    if (text.find('-') != std::string_view::npos) return std::nullopt;
    if (text.empty()) return std::string();
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    EVP_DecodeInit(context.get());
    std::string bytes(EVP_DECODE_LENGTH(text.size()), '\0');
    int body = 0;
    int tail = 0;
    // The update returns 0 at the end of the data and 1 when more could follow, so only a negative
    // result is an error. The final call fails when an incomplete group of four is left over.
    const bool read =
        EVP_DecodeUpdate(context.get(), Buffer(bytes), &body, Bytes(text), static_cast<int>(text.size())) >= 0 &&
        EVP_DecodeFinal(context.get(), Buffer(bytes) + body, &tail) == 1;
    if (!read) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return bytes;
}

}  // namespace kolbrix::crypto
