// A small HTTP server on 127.0.0.1 and a free port, served from the test's own event loop:
// each path answers with a status and a body, or stays silent to make the client time out.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "tests/support/qt_stage.h"

namespace baize::testing {

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool silent = false;    // reads the request and never answers
    int trickleMillis = 0;  // above 0: the body one byte at a time, this far apart
  };

  LoopbackHttpServer() {
    EnsureQtApp();
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }

  void On(const std::string& path, Reply reply) { replies_[path] = std::move(reply); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  int Requests(const std::string& path) const {
    auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
  }
  void Close() { server_.close(); }

 private:
  void Serve(QTcpSocket& socket) {
    QByteArray& buffer = pending_[&socket];
    buffer += socket.readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> words = buffer.left(buffer.indexOf("\r\n")).split(' ');
    const bool head = !words.isEmpty() && words[0] == "HEAD";
    const std::string path = words.size() > 1 ? words[1].toStdString() : "/";
    pending_.erase(&socket);
    ++requests_[path];
    auto found = replies_.find(path);
    const Reply reply = found == replies_.end() ? Reply{404, "missing", false} : found->second;
    if (reply.silent) return;
    std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                         " X\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (reply.trickleMillis > 0 && !head) {
      socket.write(answer.data(), static_cast<qint64>(answer.size()));
      Trickle(socket, reply.body, reply.trickleMillis);
      return;
    }
    if (!head) answer += reply.body;
    socket.write(answer.data(), static_cast<qint64>(answer.size()));
    socket.disconnectFromHost();
  }

  static void Trickle(QTcpSocket& socket, const std::string& body, int millis) {
    auto* timer = new QTimer(&socket);
    auto sent = std::make_shared<size_t>(0);
    QObject::connect(timer, &QTimer::timeout, &socket, [&socket, body, sent, timer] {
      if (*sent >= body.size()) {
        timer->stop();
        socket.disconnectFromHost();
        return;
      }
      socket.write(body.data() + (*sent)++, 1);
    });
    timer->start(millis);
  }

  QTcpServer server_;
  std::map<std::string, Reply> replies_;
  std::map<std::string, int> requests_;
  std::map<QTcpSocket*, QByteArray> pending_;
};

// Lets Qt deliver until done says so, or until the wall-clock limit passes; false then.
inline bool DeliverUntil(const std::function<bool()>& done, int limitMillis = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > limitMillis) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace baize::testing
