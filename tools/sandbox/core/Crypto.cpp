/*
 * Wraps OpenSSL's digest, key derivation and random source, and returns their bytes as lower-case
 * hexadecimal text, two digits a byte.
 */
#include "tools/sandbox/core/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>

namespace zorvy::sandbox {
namespace {

// Part of what a hash depends on: with another count, the same password and salt no longer give
// the hash that was kept.
constexpr int kPasswordRounds = 10'000;

template <std::size_t size>
std::string toHex(const std::array<unsigned char, size>& bytes) {
    // The padding keeps the length fixed: byte 10 becomes "0a", not "a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    std::array<unsigned char, 32> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr);
    return toHex(digest);
}

std::string hashPassword(std::string_view password, std::string_view salt) {
    std::array<unsigned char, 32> key{};
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                      kPasswordRounds, EVP_sha256(), static_cast<int>(key.size()), key.data());
    return toHex(key);
}

std::string randomHex() {
    std::array<unsigned char, 16> bytes{};
    // Ends the process rather than hand out the predictable zeros that the array starts with.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) std::abort();
    return toHex(bytes);
}

}  // namespace zorvy::sandbox
