#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vorne::playtest {

/// What was waited for never came.
struct Stall : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What went wrong in a playtest.
struct Tally {
  int errors = 0;
  int stalls = 0;

  bool Clean() const { return errors == 0 && stalls == 0; }
  Tally& operator+=(const Tally& other) {
    errors += other.errors;
    stalls += other.stalls;
    return *this;
  }
};

/// One line of a command's output: `Report(tally).Add("kills", 12).Print();`
class Report {
 public:
  explicit Report(const Tally& tally);

  Report& Add(std::string_view key, double number);
  Report& AddFlag(std::string_view key, bool flag);
  Report& AddText(std::string_view key, std::string_view text);
  /// As a JSON object on the standard output.
  void Print() const;

 private:
  Report& AddJson(std::string_view key, std::string_view json);

  std::string _members;
};

/// This process's memory, now and at its most.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace vorne::playtest
