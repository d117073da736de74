// A private etcd server for a test: its own free port on 127.0.0.1 and its own data folder, started
// and stopped by the test. The binary comes from tools/etcd-for-tests.sh (or BAIZE_ETCD).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace baize::testing {

// Binding to port 0 lets the system pick a free port, and getsockname reads the choice back in
// network byte order. The socket is closed again so that etcd can bind the port itself.
inline int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  return ntohs(address.sin_port);
}

class EtcdServer {
 public:
  // The server binary, or empty when it cannot be had on this machine.
  static std::string Binary() {
    // Looks in three places in turn: BAIZE_ETCD if it names an existing file, the package unpacked
    // in the build folder, then the PATH. findExecutable returns an empty string when it finds
    // nothing, which the fixtures take as the sign to skip.
    if (const char* set = std::getenv("BAIZE_ETCD"); set && *set && std::filesystem::exists(set)) return set;
    const std::filesystem::path unpacked = std::filesystem::path(BAIZE_SOURCE_DIR) / "build/etcd-package/usr/bin/etcd";
    if (std::filesystem::exists(unpacked)) return unpacked.string();
    return QStandardPaths::findExecutable(QStringLiteral("etcd")).toStdString();
  }

  // The ports and the folder name are chosen once here and not in Start(), which is what lets a
  // restarted server come back at the same address with the same data. The folder is only named,
  // not created.
  EtcdServer() : clientPort_(FreeLoopbackPort()), peerPort_(FreeLoopbackPort()) {
    std::random_device device;
    dir_ = std::filesystem::temp_directory_path() / ("baize-etcd-" + std::to_string(device()));
  }
  // The process must be gone before its folder is removed, or it could still be writing there. The
  // error_code overloads keep a failed removal from throwing out of the destructor.
  ~EtcdServer() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    std::filesystem::remove(dir_.string() + ".log", ignored);
  }
  EtcdServer(const EtcdServer&) = delete;
  EtcdServer& operator=(const EtcdServer&) = delete;

  std::string Address() const { return scheme_ + "://127.0.0.1:" + std::to_string(clientPort_); }
  const std::filesystem::path& Folder() const { return dir_; }

  // Clients speak TLS with this certificate and key from the next start on.
  void UseTls(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    // Address() changes at once, while a running process keeps its old arguments until it is
    // stopped and started again.
    scheme_ = "https";
    extra_ = {"--cert-file", QString::fromStdString(certificate.string()), "--key-file",
              QString::fromStdString(key.string())};
  }

  // Starts on the same port and data as before; true once it takes connections.
  bool Start() {
    const QString client = QString::fromStdString(Address());
    const QString peer = QStringLiteral("http://127.0.0.1:%1").arg(peerPort_);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The log lies beside the data folder and is appended to, so the output from before a restart
    // is kept. With the channels merged, stderr lands in it too.
    process_.setStandardOutputFile(QString::fromStdString((dir_.string() + ".log")), QIODevice::Append);
    // The entry in --initial-cluster must repeat the member's --name and its advertised peer
    // address, or etcd refuses to start. The peer address stays on http even after UseTls, which
    // concerns clients only.
    QStringList arguments = {"--name",
                             "test",
                             "--data-dir",
                             QString::fromStdString(dir_.string()),
                             "--listen-client-urls",
                             client,
                             "--advertise-client-urls",
                             client,
                             "--listen-peer-urls",
                             peer,
                             "--initial-advertise-peer-urls",
                             peer,
                             "--initial-cluster",
                             "test=" + peer};
    arguments += extra_;
    process_.start(QString::fromStdString(Binary()), arguments);
    if (!process_.waitForStarted(5000)) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      // A new socket for each try, with up to 200 ms to connect and a pause of 50 ms after a
      // failure, for 20 seconds at most. A connection shows that the port is open, not that
      // requests are answered yet, so callers retry their first read.
      QTcpSocket probe;
      probe.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(clientPort_));
      if (probe.waitForConnected(200)) return true;
      QThread::msleep(50);
    }
    return false;
  }

  void Stop() {
    // Makes a second Stop(), or one without a Start(), do nothing; the destructor counts on that.
    if (process_.state() == QProcess::NotRunning) return;
    // Ends the process without an orderly shutdown, as a crash would. Waiting for the end matters
    // for a restart, since a QProcess can only be started when it is not running.
    process_.kill();
    process_.waitForFinished(5000);
  }

 private:
  int clientPort_;
  int peerPort_;
  std::string scheme_ = "http";
  QStringList extra_;
  std::filesystem::path dir_;
  QProcess process_;
};

}  // namespace baize::testing
