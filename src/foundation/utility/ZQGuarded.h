#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/utility/Numbers.h"

namespace vorne::ZQ {

struct ZQUnion {
  int unionInt = 0;
  float unionFloat = 0;
  double unionDouble = 0;
  float unionFloat2 = 0;
};

/// A key whose `unionFloat` is not zero.
ZQUnion DrawSecurityKey();

/// A number with a key of its own, as a place to hide it from memory editors. For now Encrypt and Decrypt
/// leave it as it is. Arithmetic and comparison go through the conversion to T.
template <class T, T ZQUnion::*Field>
class ZQGuarded {
 public:
  ZQGuarded() = default;
  ZQGuarded(T value) {
    GeneraSecurityKey();
    securityValue.*Field = Encrypt(value);
  }

  operator T() const {
    if (!IsGeneraSecurityKey()) GeneraSecurityKey();
    return Decrypt(securityValue.*Field);
  }

  // A fraction is cut off first: 2.7 steps up to 3 and down to 1.
  ZQGuarded& operator++() { return *this = static_cast<T>(std::trunc(T(*this)) + 1); }
  ZQGuarded& operator--() { return *this = static_cast<T>(std::trunc(T(*this)) - 1); }

  std::string ToString() const {
    return std::is_integral_v<T> ? std::to_string(T(*this)) : GeneralNumber(T(*this));
  }
  std::size_t GetHashCode() const { return std::hash<T>()(*this); }

  void GeneraSecurityKey() const { securityKey = DrawSecurityKey(); }
  bool IsGeneraSecurityKey() const { return securityKey.unionFloat != 0; }

 private:
  static T Encrypt(T value) { return value; }
  static T Decrypt(T value) { return value; }

  mutable ZQUnion securityKey;
  ZQUnion securityValue;
};

using ZQInt = ZQGuarded<int, &ZQUnion::unionInt>;
using ZQFloat = ZQGuarded<float, &ZQUnion::unionFloat>;
using ZQDouble = ZQGuarded<double, &ZQUnion::unionDouble>;

}  // namespace vorne::ZQ
