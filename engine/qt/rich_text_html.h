// Turns label markup into the HTML subset that Qt's text layout draws.
//
// Only the runs that the markup parser recognises become tags; every character of their text is
// escaped, so markup a person typed (once escaped by the game) shows as it stands.
#pragma once

#include <string>
#include <string_view>

namespace baize::engine {

std::string RichTextToHtml(std::string_view markup);
// Escapes &, <, >, quotes and turns newlines into line breaks.
std::string HtmlEscape(std::string_view text);

}  // namespace baize::engine
