/*
 * Fills a map from one language's JSON when constructed, then answers lookups from it. If the text
 * is absent or isn't a JSON object, the map stays empty and Get returns the keys themselves.
 */
#include "engine/localization.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "engine/resources.h"

namespace baize::engine {

Localization::Localization(const Resources& resources, std::string language) : language_(std::move(language)) {
  auto text = resources.LoadText("texts/" + language_);
  if (!text) return;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(*text));
  const QJsonObject object = doc.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    // A value that isn't a string is stored as empty text, not replaced by its key.
    texts_[it.key().toStdString()] = it.value().toString().toStdString();
  }
}

std::string Localization::Get(std::string_view key) const {
  auto it = texts_.find(std::string(key));
  return it != texts_.end() ? it->second : std::string(key);
}

}  // namespace baize::engine
