#include "engine/preference_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QString>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace baize::engine {

namespace fs = std::filesystem;

namespace {

// Bumped only when an older build could no longer read the file; it then sets it aside.
constexpr int kFormat = 1;

QString PathText(const fs::path& path) { return QString::fromStdU16String(path.u16string()); }
QString Utf8Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string FileName(const fs::path& path) { return path.filename().string(); }

// Floats are kept as their shortest decimal text, which reads back to the same bits and, unlike a
// JSON number, also spells infinities and NaN.
QString FloatText(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QString::fromLatin1(text, end - text);
}

std::optional<float> ParseFloat(const QString& text) {
  QByteArray bytes = text.toLatin1();
  float value = 0;
  auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
  if (error != std::errc{} || end != bytes.constData() + bytes.size()) return std::nullopt;
  return value;
}

// JSON text is Unicode, and a string that is not UTF-8 would come back altered; such a value goes
// to its own section as base64 so that every string reads back byte for byte.
bool IsUtf8(const std::string& text) { return Utf8Text(text).toUtf8() == QByteArray::fromStdString(text); }

QByteArray Encode(const PreferenceMap& values) {
  QJsonObject ints, floats, strings, bytes;
  for (const auto& [key, value] : values) {
    QString name = Utf8Text(key);
    if (auto i = std::get_if<int>(&value)) {
      ints.insert(name, *i);
    } else if (auto f = std::get_if<float>(&value)) {
      floats.insert(name, FloatText(*f));
    } else if (auto& s = std::get<std::string>(value); IsUtf8(s)) {
      strings.insert(name, Utf8Text(s));
    } else {
      bytes.insert(name, QString::fromLatin1(QByteArray::fromStdString(s).toBase64()));
    }
  }
  QJsonObject root{{"format", kFormat}, {"ints", ints}, {"floats", floats}, {"strings", strings}, {"bytes", bytes}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<int> ToInt(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  double number = value.toDouble();
  if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

std::optional<PreferenceValue> DecodeValue(const QString& section, const QJsonValue& value) {
  if (section == "ints") return ToInt(value);
  if (!value.isString()) return std::nullopt;
  if (section == "floats") return ParseFloat(value.toString());
  if (section == "strings") return value.toString().toStdString();
  auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return decoded.decoded.toStdString();
}

// Anything but a whole file of ours is damaged: a short write, foreign bytes, or a format from a
// newer build. why says which, for the log.
std::optional<PreferenceMap> Decode(const QByteArray& text, std::string& why) {
  QJsonParseError parse;
  QJsonDocument document = QJsonDocument::fromJson(text, &parse);
  if (parse.error != QJsonParseError::NoError) {
    why = "unreadable at byte " + std::to_string(parse.offset) + ": " + parse.errorString().toStdString();
    return std::nullopt;
  }
  QJsonObject root = document.object();
  if (!document.isObject() || ToInt(root.value("format")) != kFormat) {
    why = "not in a format this version reads";
    return std::nullopt;
  }
  PreferenceMap values;
  for (QString section : {"ints", "floats", "strings", "bytes"}) {
    QJsonObject entries = root.value(section).toObject();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
      auto value = DecodeValue(section, entry.value());
      if (!value) {
        why = "bad value for \"" + entry.key().toStdString() + "\" in " + section.toStdString();
        return std::nullopt;
      }
      values.insert_or_assign(entry.key().toStdString(), std::move(*value));
    }
  }
  return values;
}

}  // namespace

PreferenceFile::PreferenceFile(fs::path folder)
    : current_(folder / "preferences.json"),
      previous_(folder / "preferences.previous.json"),
      previousNew_(folder / "preferences.previous.json.new") {}

PreferenceFile::Loaded PreferenceFile::Load() const {
  Loaded loaded;
  std::vector<std::string> damage;
  bool found = false;
  for (const fs::path& path : {current_, previous_}) {
    QFile in(PathText(path));
    if (!in.exists()) continue;
    if (!in.open(QIODevice::ReadOnly)) {
      loaded.error = "cannot read " + path.string() + ": " + in.errorString().toStdString();
      return loaded;
    }
    std::string why;
    if (auto values = Decode(in.readAll(), why)) {
      loaded.values = std::move(*values);
      found = true;
      break;
    }
    fs::path aside;
    loaded.error = SetAside(path, aside);
    if (!loaded.error.empty()) return loaded;
    damage.push_back(FileName(path) + " was damaged (" + why + "); set it aside as " + FileName(aside));
  }
  if (!damage.empty()) {
    for (const auto& line : damage) loaded.notice += (loaded.notice.empty() ? "" : "; ") + line;
    loaded.notice += found ? "; read the last good copy" : "; starting with no saved preferences";
  }
  return loaded;
}

// Renames rather than copies: the damaged bytes stay exactly as found, for whoever looks later.
std::string PreferenceFile::SetAside(const fs::path& damaged, fs::path& aside) const {
  std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  std::string stem = damaged.stem().string() + ".damaged-" + stamp;
  std::error_code error;
  aside = damaged.parent_path() / (stem + ".json");
  for (int n = 2; fs::exists(aside, error); ++n)
    aside = damaged.parent_path() / (stem + "-" + std::to_string(n) + ".json");
  fs::rename(damaged, aside, error);
  if (error) return "cannot set aside damaged " + damaged.string() + ": " + error.message();
  return {};
}

std::string PreferenceFile::Save(const PreferenceMap& values) const {
  QByteArray text = Encode(values);
  if (std::string error = KeepPrevious(); !error.empty()) return error;
  QSaveFile out(PathText(current_));
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    return "cannot save preferences to " + current_.string() + ": " + out.errorString().toStdString();
  }
  return {};
}

// The previous copy becomes a second name of the current file, swapped in by one rename, so it
// costs no disk space and there is never a moment without a whole previous copy.
std::string PreferenceFile::KeepPrevious() const {
  std::error_code error;
  if (!fs::exists(current_, error)) return {};
  fs::remove(previousNew_, error);
  fs::create_hard_link(current_, previousNew_, error);
  if (error) {  // a file system without hard links
    error.clear();
    fs::copy_file(current_, previousNew_, fs::copy_options::overwrite_existing, error);
  }
  if (!error) fs::rename(previousNew_, previous_, error);
  if (error) return "cannot keep the previous copy of " + current_.string() + ": " + error.message();
  return {};
}

}  // namespace baize::engine
