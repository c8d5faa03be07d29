#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-256 in ECB mode with PKCS7 padding. A key that is not kKeySize bytes long throws.
namespace vorne::Cipher {

inline constexpr size_t kKeySize = 32;

std::string Encrypt(std::string_view key, std::string_view plain);

/// Nothing if the length or the padding is wrong, as it nearly always is under another key.
std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed);

}  // namespace vorne::Cipher
