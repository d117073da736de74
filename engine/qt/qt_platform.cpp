#include "engine/qt/qt_platform.h"

#include <QDesktopServices>
#include <QNetworkInformation>
#include <QUrl>

namespace baize::engine {

bool QtPlatform::OpenUrl(const std::string& url) {
  QUrl link(QString::fromStdString(url), QUrl::StrictMode);
  return link.isValid() && QDesktopServices::openUrl(link);
}

bool QtPlatform::IsReachable() const {
  // Loading the backend talks to the system once; later answers come from its cache.
  static const bool loaded = QNetworkInformation::loadDefaultBackend();
  QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
  if (!info || !info->supports(QNetworkInformation::Feature::Reachability)) return true;
  switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local: return false;
    default: return true;
  }
}

}  // namespace baize::engine
