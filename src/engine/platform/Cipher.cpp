#include "engine/platform/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace vorne::Cipher {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> Run(Direction direction, std::string_view key, std::string_view input) {
  if (key.size() != kKeySize) throw std::invalid_argument("the cipher's key must be 32 bytes long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                        static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), out + body, &tail);
  if (!done) return std::nullopt;
  output.resize(static_cast<size_t>(body + tail));
  return output;
}

}  // namespace

std::string Encrypt(std::string_view key, std::string_view plain) {
  auto sealed = Run(Direction::Encrypt, key, plain);
  if (!sealed) throw std::runtime_error("the cipher is not available");
  return std::move(*sealed);
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed) {
  return Run(Direction::Decrypt, key, sealed);
}

}  // namespace vorne::Cipher
