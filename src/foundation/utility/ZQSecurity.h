#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Cipher.h"
#include "foundation/GameOptions.h"

namespace vorne {

/// A four-byte head, then the whole content under AES-256. The letters of the head tell whose it is.
template <char First, char Second>
class CipherContainer {
  static constexpr char kHead[] = {First, Second, '\x80', 'R'};

 public:
  static constexpr std::string_view headZQAES{kHead, sizeof kHead};
  static const std::string& keyZQAES() { return GameOptions::Current().saveKey; }

  static bool IsEncryptedByZQAES(std::string_view bytes) {
    return bytes.size() > headZQAES.size() && bytes.starts_with(headZQAES);
  }

  static std::string EncryptBytesByZQAES(std::string_view bytes) {
    return std::string(headZQAES) + Cipher::Encrypt(keyZQAES(), bytes);
  }

  /// Skips the head unseen. Nothing if the rest does not decipher.
  static std::optional<std::string> DecryptBytesByZQAES(std::string_view bytes) {
    if (bytes.size() < headZQAES.size()) return std::nullopt;
    return Cipher::Decrypt(keyZQAES(), bytes.substr(headZQAES.size()));
  }

  /// The text in a file that may be plain or enciphered. Nothing if it is empty or does not decipher.
  static std::optional<std::string> Open(const std::optional<std::string>& bytes) {
    if (!bytes || bytes->empty()) return std::nullopt;
    return IsEncryptedByZQAES(*bytes) ? DecryptBytesByZQAES(*bytes) : bytes;
  }
};

namespace ZQ {
using ZQSecurity = CipherContainer<'Z', 'Q'>;
}

namespace Tessark {
using TKSecurity = CipherContainer<'T', 'K'>;
}

}  // namespace vorne
