/*
 * Turns AnyValue trees into compact JSON text and parses such text back. Writing visits the
 * variant inside the value and recurses through lists and dictionaries, appending to one string.
 * Reading is a recursive descent over one text: the Reader's methods share the position pos_, and
 * each goes on where the one before stopped. A failure at any depth travels up as nullopt to
 * Whole, so no partly read value comes out. A Reader serves one pass, since pos_ is not set back.
 */
#include "online/cloud_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace baize::CloudJson {

namespace {

void WriteText(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // escaped; as it is, UTF-8 text passes unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void WriteValue(std::string& out, const AnyValue& value) {
  struct Visitor {
    std::string& out;
    void operator()(std::monostate) const { out += "null"; }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(int64_t i) const { out += std::to_string(i); }
    void operator()(double d) const {
      // JSON has no infinity or NaN, so both become null and read back as no value.
      if (!std::isfinite(d)) {
        out += "null";
        return;
      }
      char text[32];
      // Without a precision, to_chars gives the shortest text that reads back as the same double.
      const auto end = std::to_chars(text, text + sizeof text, d).ptr;
      const std::string_view shown(text, static_cast<size_t>(end - text));
      out += shown;
      // 3.0 comes out as "3", which Number would read back as a whole number, so it becomes "3.0";
      // "1e+22" has its exponent and stays.
      if (shown.find_first_of(".eE") == std::string_view::npos) out += ".0";
    }
    void operator()(const std::string& s) const { WriteText(out, s); }
    void operator()(const AnyList& list) const {
      out += '[';
      for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        WriteValue(out, list[i]);
      }
      out += ']';
    }
    void operator()(const AnyDict& dict) const {
      out += '{';
      bool first = true;
      for (const auto& [key, child] : dict.Entries()) {
        if (!first) out += ',';
        first = false;
        WriteText(out, key);
        out += ':';
        WriteValue(out, child);
      }
      out += '}';
    }
  };
  std::visit(Visitor{out}, value.Base());
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Blanks may follow the value but nothing else: "1 2" leaves pos_ at the 2 and is refused.
  std::optional<AnyValue> Whole() {
    std::optional<AnyValue> value = Value(0);
    SkipBlanks();
    if (!value || pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // Bounds the recursion and with it the stack: a value at depth 64 is still read, one at depth 65
  // fails the whole text.
  static constexpr int kDeepest = 64;

  void SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t')) {
      ++pos_;
    }
  }
  bool Take(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Leaves pos_ alone on a mismatch, so the caller can try something else. It does not look at
  // what follows: "nullx" is taken as null, and the x left over then fails the caller.
  bool TakeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  std::optional<AnyValue> Value(int depth) {
    if (depth > kDeepest) return std::nullopt;
    SkipBlanks();
    if (pos_ >= text_.size()) return std::nullopt;
    const char c = text_[pos_];
    if (c == '{') return Dict(depth);
    if (c == '[') return List(depth);
    if (c == '"') {
      std::optional<std::string> text = Text();
      if (!text) return std::nullopt;
      return AnyValue(std::move(*text));
    }
    if (TakeWord("null")) return AnyValue();
    if (TakeWord("true")) return AnyValue(true);
    if (TakeWord("false")) return AnyValue(false);
    return Number();
  }

  // Entered with pos_ on the brace. Text expects its quote at once, so blanks are skipped before
  // each key. A key must follow each comma, which refuses {"a":1,}.
  std::optional<AnyValue> Dict(int depth) {
    ++pos_;
    AnyDict dict;
    if (Take('}')) return AnyValue(std::move(dict));
    do {
      SkipBlanks();
      std::optional<std::string> key = Text();
      if (!key || !Take(':')) return std::nullopt;
      std::optional<AnyValue> child = Value(depth + 1);
      if (!child) return std::nullopt;
      dict.Set(std::move(*key), std::move(*child));
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return AnyValue(std::move(dict));
  }

  // A comma demands another value, so "[1,]" fails: Number finds nothing to read at the bracket.
  std::optional<AnyValue> List(int depth) {
    ++pos_;
    AnyList list;
    if (Take(']')) return AnyValue(std::move(list));
    do {
      std::optional<AnyValue> child = Value(depth + 1);
      if (!child) return std::nullopt;
      list.push_back(std::move(*child));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return AnyValue(std::move(list));
  }

  // Gathers every character a number could contain and lets from_chars judge the whole run:
  // "1.2.3" is gathered entire, but the conversion stops at the second point and the text is
  // refused.
  std::optional<AnyValue> Number() {
    const size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    bool whole = true;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c >= '0' && c <= '9') {
        ++pos_;
      } else if (c == '.' || c == 'e' || c == 'E' || c == '+' || (c == '-' && pos_ > start)) {
        whole = false;
        ++pos_;
      } else {
        break;
      }
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (first == last) return std::nullopt;
    if (whole) {
      int64_t number = 0;
      const auto [end, error] = std::from_chars(first, last, number);
      // A whole number beyond 64 bits falls through to the double below: 9223372036854775808, one
      // above the largest int64_t, reads as about 9.22e18.
      if (error == std::errc() && end == last) return AnyValue(number);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return AnyValue(number);
  }

  // The code 0x20AC needs three bytes: 0xE0 | 0x2 is 0xE2, 0x80 | 0x02 is 0x82 and 0x80 | 0x2C is
  // 0xAC.
  static void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // Moves pos_ only when all four characters are hex digits; "12G4" stops at the G and gives
  // nothing.
  std::optional<uint32_t> Hex4() {
    if (pos_ + 4 > text_.size()) return std::nullopt;
    uint32_t code = 0;
    const auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
    if (error != std::errc() || end != text_.data() + pos_ + 4) return std::nullopt;
    pos_ += 4;
    return code;
  }

  // Gives nothing when the text ends before the closing quote or an escape is unknown.
  std::optional<std::string> Text() {
    if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
    ++pos_;
    std::string out;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return std::nullopt;
      const char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::optional<uint32_t> code = Hex4();
          if (!code) return std::nullopt;
          if (*code >= 0xD800 && *code < 0xDC00 && TakeWord("\\u")) {
            std::optional<uint32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
          }
          AppendUtf8(out, *code);
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::string Write(const AnyValue& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

std::optional<AnyValue> Read(std::string_view text) { return Reader(text).Whole(); }

}  // namespace baize::CloudJson
