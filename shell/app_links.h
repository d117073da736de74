// The app's outside links (store pages, the maker's page, the messenger contact and the
// support mail) and the operations that hand them to the device.
#pragma once

#include <string_view>

namespace baize {

struct UrlDefine {
  static constexpr std::string_view ANDROID_APP_LINK = "https://play.google.com/store/apps/details?id=app.baize.tables";
  static constexpr std::string_view APP_PAGE = "https://play.google.com/store/apps/dev?id=baize.tables";
  static constexpr std::string_view IOS_PAGE = "";
  static constexpr std::string_view ISOLATE_BLACKJACK =
      "https://play.google.com/store/apps/details?id=app.baize.blackjack";
  static constexpr std::string_view ISOLATE_SPANISH21 =
      "https://play.google.com/store/apps/details?id=app.baize.spanish21";
  static constexpr std::string_view MESSAGE_REQUEST = "https://m.me/baize.tables";
  static constexpr std::string_view SUPPORT_MAIL = "support@baize.app";
  static constexpr std::string_view SUPPORT_MAIL_SUBJECT = "Baize Casino Tables: feedback";
  // The running edition's identifier is appended.
  static constexpr std::string_view STORE_DETAILS_PAGE = "https://play.google.com/store/apps/details?id=";
};

}  // namespace baize

namespace baize::Utility {

void MailTo();
void Rate();
// In the collection the maker's page; in a single-game edition that edition's own store page.
void RequestRate();
void MessageRequest();

}  // namespace baize::Utility
