#include "engine/qt/rich_text_html.h"

#include <gtest/gtest.h>

#include "engine/rich_text.h"

namespace baize::engine {
namespace {

TEST(RichTextHtml, MarkupBecomesTagsAndTextIsEscaped) {
  struct Case {
    const char* markup;
    const char* html;
  };
  const Case cases[] = {
      {"plain & simple", "plain &amp; simple"},
      {"<b>Win</b> 5 < 6", "<b>Win</b> 5 &lt; 6"},
      {"<size=40>Big</size>", "<span style=\"font-size:40px;\">Big</span>"},
      {"<color=#ff000080>red</color>", "<span style=\"color:rgba(255,0,0,0.502);\">red</span>"},
      {"two\nlines", "two<br/>lines"},
      {"<i>not ours</i>", "&lt;i&gt;not ours&lt;/i&gt;"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextToHtml(c.markup), c.html) << c.markup;
}

TEST(RichTextHtml, EscapedNameOfAPersonShowsLiterally) {
  // A player who calls herself "<b>Ann</b>" is escaped by the game and must not turn bold.
  std::string html = RichTextToHtml(EscapeRichText("<b>Ann</b>") + " <b>wins</b>");
  // The escape may leave invisible joiners behind; what shows is what counts.
  for (size_t at; (at = html.find("\u2060")) != std::string::npos;) html.erase(at, std::string("\u2060").size());
  EXPECT_NE(html.find("&lt;b&gt;Ann&lt;/b&gt;"), std::string::npos) << html;
  EXPECT_NE(html.find("<b>wins</b>"), std::string::npos) << html;
}

}  // namespace
}  // namespace baize::engine
