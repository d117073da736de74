// The Qt Network adapter of the HTTP requests.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "online/http_fetch.h"

namespace baize {

namespace {

QNetworkAccessManager& Manager() {
  // Lives as long as the Qt application that owns it.
  static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
  return *manager;
}

}  // namespace

std::string UrlDigest(const std::string& url) {
  const QByteArray bytes(url.data(), static_cast<qsizetype>(url.size()));
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

bool IsWebLink(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  return parsed.isValid() && !parsed.host().isEmpty() && (scheme == "http" || scheme == "https");
}

void HttpFetch(const HttpRequest& request, std::function<void(HttpAnswer)> done) {
  if (!IsWebLink(request.url)) {
    done({0, {}, "not a web link"});
    return;
  }
  if (QCoreApplication::instance() == nullptr) {
    done({0, {}, "no network"});
    return;
  }
  QNetworkRequest message(QUrl(QString::fromStdString(request.url)));
  const int timeOutMillis = static_cast<int>(request.timeOutSeconds * 1000);
  message.setTransferTimeout(timeOutMillis);
  message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = request.headOnly ? Manager().head(message) : Manager().get(message);
  // The transfer time-out only counts silence: a host that sends a byte now and then would
  // hold the request for ever, so the whole request has a deadline as well.
  QTimer::singleShot(timeOutMillis, reply, [reply] {
    if (reply->isRunning()) reply->abort();
  });
  const qint64 maxBytes = static_cast<qint64>(request.maxBytes);
  // An answer larger than allowed is cut off rather than held in memory.
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
    if (received > maxBytes) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
    reply->deleteLater();
    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
      answer.error = reply->errorString().toStdString();
    } else if (answer.status < 200 || answer.status > 299) {
      answer.error = "HTTP status " + std::to_string(answer.status);
    } else {
      const QByteArray bytes = reply->readAll();
      answer.body.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    done(std::move(answer));
  });
}

}  // namespace baize
