// The shared server's two guards: an https certificate is checked, and a user and password from
// the settings sign in.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>

#include "online/etcd_cloud_database.h"
#include "tests/online/cloud_test_support.h"
#include "tests/online/etcd_server.h"
#include "tests/support/qt_stage.h"

namespace baize::testing {
namespace {

// One call of the server's gateway, as an administrator would make it.
QJsonObject Post(const std::string& address, const char* endpoint, const QJsonObject& body,
                 const QByteArray& token = {}) {
  QNetworkAccessManager network;
  QNetworkRequest request(QUrl(QString::fromStdString(address) + endpoint));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  if (!token.isEmpty()) request.setRawHeader("Authorization", token);
  QNetworkReply* reply = network.post(request, QJsonDocument(body).toJson());
  // Turns the asynchronous call into a blocking one: the loop runs until the reply reports that it
  // has finished, with or without an error.
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  // deleteLater only schedules the deletion for a later event loop, so the reply can still be read
  // on the next line. A body that is not JSON gives an empty object.
  reply->deleteLater();
  return QJsonDocument::fromJson(reply->readAll()).object();
}

// A new client for each call, so no connection or sign-in from earlier settings can carry over. It
// reads once without retrying, and the queue is declared first so that it outlives the client.
DataTransactionResult ReadWith(const EtcdSettings& settings) {
  MainThreadQueue queue;
  EtcdCloudDatabase database(settings, queue);
  return ReadNow(database, queue, {"Production", "Anything"}).result;
}

class ServerGuards : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApp();
    if (EtcdServer::Binary().empty())
      GTEST_SKIP() << "no etcd binary: tools/etcd-for-tests.sh could not fetch etcd-server";
  }
};

TEST_F(ServerGuards, AnHttpsCertificateIsChecked) {
  const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
  if (openssl.isEmpty()) GTEST_SKIP() << "no openssl to make a test certificate";
  EtcdServer server;
  // Beside the server's data folder, not inside it, so etcd finds only its own files there. The
  // server's destructor does not know this folder, hence the remove_all at the end.
  const std::filesystem::path folder = server.Folder().string() + "-tls";
  std::filesystem::create_directories(folder);
  const std::string certificate = (folder / "server.crt").string();
  const std::string key = (folder / "server.key").string();
  QProcess make;
  // The certificate is self-signed, so it can later serve as its own authority. The subjectAltName
  // entry is there because clients compare the IP address they connect to with it, and -nodes
  // leaves the key without a passphrase, which etcd could not be asked for.
  make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", QString::fromStdString(key), "-out",
                       QString::fromStdString(certificate)});
  ASSERT_TRUE(make.waitForFinished(30000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();
  // Must come before Start() and Address(), since both use the scheme that this switches to https.
  server.UseTls(certificate, key);
  ASSERT_TRUE(server.Start());

  EtcdSettings settings;
  settings.address = server.Address();
  settings.timeoutSeconds = 5;
  EXPECT_EQ(ReadWith(settings), DataTransactionResult::FAILED) << "a certificate nobody vouches for was taken";
  // The same address again, with the certificate now named as an authority: the only change
  // between the refused and the accepted read.
  settings.caFile = certificate;
  MainThreadQueue queue;
  EtcdCloudDatabase trusted(settings, queue);
  // Retried, because the server takes connections before it is ready to answer.
  EXPECT_TRUE(DrainUntil(queue, [&] {
    return ReadNow(trusted, queue, {"Production"}).result == DataTransactionResult::SUCCESS;
  })) << "the certificate's own authority was refused";
  std::filesystem::remove_all(folder);
}

TEST_F(ServerGuards, AUserAndPasswordSignIn) {
  EtcdServer server;
  ASSERT_TRUE(server.Start());
  const std::string address = server.Address();
  MainThreadQueue queue;
  {
    // Writes the pot while the server still lets anyone in; the signed-in client must find this
    // 5002 later.
    EtcdSettings open;
    open.address = address;
    EtcdCloudDatabase database(open, queue);
    ASSERT_TRUE(DrainUntil(
        queue, [&] { return ReadNow(database, queue, {"Production"}).result == DataTransactionResult::SUCCESS; }));
    ASSERT_EQ(WriteNow(database, queue, {"Production", "Pot"}, 5002), DataTransactionResult::SUCCESS);
  }
  // etcd turns authentication on only when a user root with the role root exists, so the user, the
  // role and the grant come first. Only the reply to the last call is checked: enabling fails if
  // one of the earlier steps did not take.
  Post(address, "/v3/auth/user/add", {{"name", "root"}, {"password", "s3cret pass"}});
  Post(address, "/v3/auth/role/add", {{"name", "root"}});
  Post(address, "/v3/auth/user/grant", {{"user", "root"}, {"role", "root"}});
  const QJsonObject enabled = Post(address, "/v3/auth/enable", {});
  ASSERT_FALSE(enabled.contains("error")) << QJsonDocument(enabled).toJson().toStdString();

  EtcdSettings settings;
  settings.address = address;
  settings.timeoutSeconds = 5;
  EXPECT_EQ(ReadWith(settings), DataTransactionResult::FAILED) << "read without signing in";
  settings.user = "root";
  settings.password = "wrong";
  EXPECT_EQ(ReadWith(settings), DataTransactionResult::FAILED) << "signed in with a wrong password";
  settings.password = "s3cret pass";
  EtcdCloudDatabase signedIn(settings, queue);
  // Compares the value and not just the result, as a failed read would leave it empty.
  EXPECT_EQ(ReadNow(signedIn, queue, {"Production", "Pot"}).value, AnyValue(5002));
  std::vector<AnyValue> seen;
  auto subscription =
      signedIn.Subscribe({"Production", "Pot"}, [&seen](const AnyValue& value) { seen.push_back(value); });
  bool added = false;
  // Subscribing and adding have to work signed in as well. The end is reached when the add
  // succeeded and the subscriber has seen 5002 + 2 = 5004.
  signedIn.Add({"Production", "Pot"}, 2,
               [&added](DataTransactionResult result) { added = result == DataTransactionResult::SUCCESS; });
  EXPECT_TRUE(DrainUntil(queue, [&] { return added && !seen.empty() && seen.back() == AnyValue(5004); }));
}

}  // namespace
}  // namespace baize::testing
