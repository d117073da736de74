/*
 * Implements an ordered dictionary and reads loosely typed values as flags, integers or money.
 * AnyDict searches its list of pairs from the front, and Set looks a key up before adding it,
 * which keeps keys unique. Integers and money both start from TextForm, so a number and its text
 * take the same path; ParseBool looks at the stored type itself.
 */
#include "shell/value_parsers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace baize {

// Defaulted here because AnyValue is still incomplete where the header defines AnyDict, and
// copying or destroying the entries needs the full type.
AnyDict::AnyDict() = default;
AnyDict::AnyDict(const AnyDict&) = default;
AnyDict::AnyDict(AnyDict&&) noexcept = default;
AnyDict& AnyDict::operator=(const AnyDict&) = default;
AnyDict& AnyDict::operator=(AnyDict&&) noexcept = default;
AnyDict::~AnyDict() = default;
size_t AnyDict::Size() const { return entries_.size(); }
bool AnyDict::Empty() const { return entries_.empty(); }

const AnyValue* AnyDict::Find(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

AnyValue* AnyDict::Find(std::string_view key) {
  // Casting const away is allowed because this overload runs on a non-const dictionary.
  return const_cast<AnyValue*>(static_cast<const AnyDict*>(this)->Find(key));
}

void AnyDict::Set(std::string key, AnyValue value) {
  if (AnyValue* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  // Adding can move the entries, so pointers from an earlier Find may dangle afterwards; replacing
  // a value above leaves them valid.
  entries_.emplace_back(std::move(key), std::move(value));
}

bool AnyDict::Erase(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

// The same keys with the same values, in any order: two stores may list keys differently.
bool operator==(const AnyDict& a, const AnyDict& b) {
  // As keys are unique, equal sizes plus finding each key of a in b is enough; b needs no second
  // pass.
  if (a.Size() != b.Size()) return false;
  for (const auto& [key, value] : a.entries_) {
    const AnyValue* other = b.Find(key);
    if (other == nullptr || !(*other == value)) return false;
  }
  return true;
}

}  // namespace baize

namespace baize::Utility {

std::optional<std::string> TextForm(const AnyValue& value) {
  struct Visitor {
    std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
    std::optional<std::string> operator()(bool b) const { return b ? "True" : "False"; }
    std::optional<std::string> operator()(int64_t i) const { return std::to_string(i); }
    std::optional<std::string> operator()(double d) const {
      char text[32];
      // Gives the shortest text that reads back as the same double, in exponent form where that is
      // shorter; 32 characters are enough for any double.
      const auto result = std::to_chars(text, text + sizeof text, d);
      return std::string(text, result.ptr);
    }
    std::optional<std::string> operator()(const std::string& s) const { return s; }
    std::optional<std::string> operator()(const AnyList&) const { return std::nullopt; }
    std::optional<std::string> operator()(const AnyDict&) const { return std::nullopt; }
  };
  return std::visit(Visitor{}, value.Base());
}

namespace {

std::optional<int64_t> WholeNumber(const AnyValue& value) {
  const std::optional<std::string> text = TextForm(value);
  if (!text) return std::nullopt;
  std::string_view rest = *text;
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
  // from_chars takes a minus but no plus, so the plus is removed by hand; without the second check
  // "+-5" would read as -5.
  if (rest.starts_with('+')) {
    rest.remove_prefix(1);
    if (rest.starts_with('-')) return std::nullopt;
  }
  int64_t number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // The whole text must be used up: "12.5" stops at the point and gives none, as does a number too
  // large for 64 bits.
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty()) return std::nullopt;
  return number;
}

}  // namespace

bool ParseBool(const AnyValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  const std::string* text = std::get_if<std::string>(&value);
  if (text == nullptr) return false;
  std::string lower = *text;
  // The unsigned char matters: tolower is undefined for negative values, which bytes of
  // non-English text can be. Blanks are not trimmed, so " true" is false.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

int64_t ParseLong(const AnyValue& value) { return WholeNumber(value).value_or(0); }

int ParseInt(const AnyValue& value) {
  const int64_t number = ParseLong(value);
  // Out of range gives 0 instead of a cut-off number: 3,000,000,000 reads as 0.
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : 0;
}

Money ParseDecimal(const AnyValue& value) {
  const std::optional<std::string> text = TextForm(value);
  if (!text) return Money();
  return Money::Parse(*text).value_or(Money());
}

}  // namespace baize::Utility
