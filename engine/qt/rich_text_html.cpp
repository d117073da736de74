/*
 * Parses label markup into runs, wraps each run's text in bold and span tags as its style asks,
 * and joins the results in their original order. A run with no style adds its escaped text alone.
 */
#include "engine/qt/rich_text_html.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/rich_text.h"

namespace baize::engine {

namespace {

int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.F, 1.F) * 255.F)); }

// Colours go out as 0 to 255 but alpha stays a fraction: (1, 0.5, 0, 0.5) gives
// rgba(255,128,0,0.500).
std::string CssColor(const Color& c) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "rgba(%d,%d,%d,%.3f)", Channel(c.r), Channel(c.g), Channel(c.b),
                static_cast<double>(std::clamp(c.a, 0.F, 1.F)));
  return buffer;
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\n': out += "<br/>"; break;
      default: out += ch;
    }
  }
  return out;
}

std::string RichTextToHtml(std::string_view markup) {
  std::string html;
  for (const TextRun& run : ParseRichText(markup)) {
    std::string style;
    // A size of zero or less writes no font size; 23.5 rounds to 24px.
    if (run.size > 0) style += "font-size:" + std::to_string(static_cast<int>(std::lround(run.size))) + "px;";
    if (run.color) style += "color:" + CssColor(*run.color) + ";";
    // Escaped before the tags go round it, or the tags themselves would be escaped.
    std::string text = HtmlEscape(run.text);
    if (run.bold) text = "<b>" + text + "</b>";
    if (!style.empty()) text = "<span style=\"" + style + "\">" + text + "</span>";
    html += text;
  }
  return html;
}

}  // namespace baize::engine
