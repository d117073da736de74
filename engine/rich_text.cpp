/*
 * Parses markup in one pass from left to right, with a stack of styles whose top applies to the
 * text being gathered. When a tag changes the top, the text so far is closed off as a run in the
 * old style. Escaping writes the sequence that the parser decodes, and stripping joins the text of
 * the parser's runs.
 */
#include "engine/rich_text.h"

#include <charconv>

namespace baize::engine {

namespace {

constexpr std::string_view kEscapedLess = "<lt>";

// Each stack entry holds the complete style, not just the change, so popping one restores
// everything around it. The tag field records which tag opened the entry, for matching its closing
// tag.
struct Style {
  bool bold = false;
  float size = 0;
  std::optional<Color> color;
  enum class Tag { Bold, Size, Color } tag = Tag::Bold;
};

// Reads the tag at text[pos] == '<'; returns its length, or 0 when it is no tag of ours.
size_t ReadTag(std::string_view text, size_t pos, const std::vector<Style>& stack, std::vector<Style>& out,
               bool& closing) {
  const size_t end = text.find('>', pos);
  if (end == std::string_view::npos) return 0;
  std::string_view tag = text.substr(pos + 1, end - pos - 1);
  closing = !tag.empty() && tag.front() == '/';
  const Style top = stack.back();
  if (closing) {
    tag.remove_prefix(1);
    const Style::Tag want = tag == "b" ? Style::Tag::Bold : tag == "size" ? Style::Tag::Size : Style::Tag::Color;
    // Only the innermost open tag can be closed: in "<b><size=20>x</b>" the "</b>" stays text. The
    // size check protects the base entry, whose default tag is Bold and which a lone "</b>" would
    // otherwise pop.
    if ((tag != "b" && tag != "size" && tag != "color") || stack.size() < 2 || stack.back().tag != want) return 0;
    return end - pos + 1;
  }
  Style next = top;
  if (tag == "b") {
    next.bold = true;
    next.tag = Style::Tag::Bold;
  } else if (tag == "lt") {
    return 0;  // handled by the caller: an escaped '<'
  } else if (tag.starts_with("size=")) {
    float size = 0;
    auto value = tag.substr(5);
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value and be positive, so "size=20px" and "size=0" stay text.
    if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0) return 0;
    next.size = size;
    next.tag = Style::Tag::Size;
  } else if (tag.starts_with("color=")) {
    auto value = tag.substr(6);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    auto color = Color::Parse(value);
    if (!color) return 0;
    next.color = color;
    next.tag = Style::Tag::Color;
  } else {
    return 0;
  }
  out.push_back(next);
  return end - pos + 1;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  std::vector<Style> stack{Style{}};
  std::string text;
  auto flush = [&] {
    if (text.empty()) return;
    const Style& s = stack.back();
    runs.push_back({std::move(text), s.bold, s.size, s.color});
    // A moved-from string has unspecified contents, so it is cleared before it gathers the next
    // run.
    text.clear();
  };
  for (size_t i = 0; i < markup.size();) {
    if (markup.substr(i).starts_with(kEscapedLess)) {
      text.push_back('<');
      i += kEscapedLess.size();
      continue;
    }
    if (markup[i] == '<') {
      bool closing = false;
      std::vector<Style> pushed;
      if (const size_t length = ReadTag(markup, i, stack, pushed, closing)) {
        // Must come before the stack changes, because flush takes the style from its top.
        flush();
        if (closing) {
          stack.pop_back();
        } else {
          stack.push_back(pushed.back());
        }
        i += length;
        continue;
      }
    }
    // A rejected '<' lands here too and uses up one character only, so in "<x <b>" the "<b>" still
    // counts as a tag.
    text.push_back(markup[i++]);
  }
  flush();
  return runs;
}

std::string EscapeRichText(std::string_view plain) {
  // Every '<' becomes a tag of its own, so no tag can form from a person's text.
  std::string out;
  out.reserve(plain.size());
  for (char c : plain) {
    if (c == '<') {
      out += kEscapedLess;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string StripRichText(std::string_view markup) {
  std::string out;
  for (const TextRun& run : ParseRichText(markup)) out += run.text;
  return out;
}

}  // namespace baize::engine
