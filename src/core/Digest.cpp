/*
 * Wraps OpenSSL's digests and Base64 as functions on strings, and adds form encoding and random
 * UUIDs. Both digests share hexDigest, which differs only by the algorithm passed in.
 */
#include "core/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <random>

namespace zorvy {
namespace {

std::string hexDigest(const EVP_MD* kind, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, kind, nullptr);
    // The buffer fits the longest digest, so only the `length` bytes that were filled are printed:
    // 16 for MD5, giving 32 digits.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return hexDigest(EVP_sha256(), bytes);
}

std::string base64Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The library ends it with a zero.
    // Four bytes reserve 9 characters and encode to 8; resizing to the returned length drops the
    // closing zero.
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string formEncode(std::string_view bytes, std::string_view plainMarks) {
    std::string text;
    for (const char c : bytes) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           plainMarks.find(c) != std::string_view::npos;
        if (plain || c == ' ') {
            text += plain ? c : '+';
        } else {
            // The cast keeps bytes above 0x7F from counting as negative where char is signed, so
            // 0xE4 becomes "%E4".
            text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return text;
}

std::string randomUuid() {
    std::random_device source;
    std::string text = fmt::format("{:08X}{:08X}{:08X}{:08X}", source(), source(), source(), source());
    // Goes from the back, so that an inserted dash does not shift the places still to come.
    for (const std::size_t at : {20, 16, 12, 8}) text.insert(at, "-");
    return text;
}

}  // namespace zorvy
