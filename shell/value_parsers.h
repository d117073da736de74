// Tolerant readers of values that come from the cloud or older stores: anything that cannot be
// read as the wanted type gives false or 0, never an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "shell/money.h"

namespace baize {

struct AnyValue;
using AnyList = std::vector<AnyValue>;

// A string-keyed dictionary that keeps its keys in the order they were first set.
class AnyDict {
 public:
  AnyDict();
  AnyDict(const AnyDict&);
  AnyDict(AnyDict&&) noexcept;
  AnyDict& operator=(const AnyDict&);
  AnyDict& operator=(AnyDict&&) noexcept;
  ~AnyDict();

  const AnyValue* Find(std::string_view key) const;
  AnyValue* Find(std::string_view key);
  // Replaces the value in place, or adds the key last.
  void Set(std::string key, AnyValue value);
  bool Erase(std::string_view key);
  size_t Size() const;
  bool Empty() const;
  const std::vector<std::pair<std::string, AnyValue>>& Entries() const { return entries_; }

  friend bool operator==(const AnyDict& a, const AnyDict& b);

 private:
  std::vector<std::pair<std::string, AnyValue>> entries_;
};

// A loosely typed value as the cloud hands it over; monostate is none. Whole numbers are 64-bit.
struct AnyValue : std::variant<std::monostate, bool, int64_t, double, std::string, AnyList, AnyDict> {
  using variant::variant;
  // Plain C strings are text, never a flag.
  AnyValue(const char* text) : variant(std::string(text)) {}  // NOLINT(google-explicit-constructor)
  AnyValue(int number) : variant(int64_t{number}) {}          // NOLINT(google-explicit-constructor)

  bool IsNull() const { return std::holds_alternative<std::monostate>(*this); }
  const variant& Base() const { return *this; }
  friend bool operator==(const AnyValue& a, const AnyValue& b) { return a.Base() == b.Base(); }
};

}  // namespace baize

namespace baize::Utility {

// The value as text ("True" and "False" for flags); none for none, a list or a dictionary.
std::optional<std::string> TextForm(const AnyValue& value);
// A flag itself, or a text that reads "true" in any case; a number is false.
bool ParseBool(const AnyValue& value);
// The value's text form as a number: optional sign, blanks around; 12.5 is no integer.
int64_t ParseLong(const AnyValue& value);
int ParseInt(const AnyValue& value);
// Also takes a decimal point and digit groups.
Money ParseDecimal(const AnyValue& value);

}  // namespace baize::Utility
