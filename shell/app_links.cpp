/*
 * Picks or builds a link for each request and hands it to the current world's platform to open.
 */
#include "shell/app_links.h"

#include <cctype>
#include <string>

#include "engine/world.h"
#include "shell/build_flavour.h"
#include "shell/game_identity.h"

namespace baize::Utility {

namespace {

void Open(std::string_view url) { engine::World::Current().GetPlatform().OpenUrl(std::string(url)); }

// Keeps letters, digits and - _ . ~ and writes every other byte as % and two hex digits: "a: b"
// becomes "a%3A%20b".
std::string EscapeForUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Bytes above 127 may be negative as char, which isalnum does not accept and which would break
    // the kHex index.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

}  // namespace

void MailTo() {
  Open("mailto:" + std::string(UrlDefine::SUPPORT_MAIL) + "?subject=" + EscapeForUrl(UrlDefine::SUPPORT_MAIL_SUBJECT));
}

void Rate() { Open(UrlDefine::ANDROID_APP_LINK); }

void RequestRate() {
  if (IsAllInOneApp()) {
    Open(UrlDefine::APP_PAGE);
  } else {
    Open(std::string(UrlDefine::STORE_DETAILS_PAGE) + BuildFlavour::Get().packageId);
  }
}

void MessageRequest() { Open(UrlDefine::MESSAGE_REQUEST); }

}  // namespace baize::Utility
