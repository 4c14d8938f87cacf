// A small HTTP server on the loopback interface for the report windows'
// tests: pages and files by path, a 404 for anything else, and a file that
// starts and then stalls (for Cancel).  It runs on the test's event loop.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <map>
#include <string>

class QTcpSocket;

namespace scrviewtest {

class HttpFixture : public QObject
{
public:
    HttpFixture();
    ~HttpFixture() override;

    // "http://127.0.0.1:<port>"
    QString Base() const;
    std::string BaseStd() const { return Base().toStdString(); }

    // Serves `body` at `path` (the part before "?", compared as written).
    void Serve(const QString& path, const QByteArray& body, const QByteArray& type = "application/octet-stream");
    // Sends the headers and `prefix` of a body of `total` bytes, then nothing.
    void Stall(const QString& path, const QByteArray& prefix, qint64 total);

    // How many requests reached `path`; every request target received.
    int Hits(const QString& path) const;
    QStringList Requests() const { return m_requests; }

private:
    struct Route
    {
        QByteArray body;
        QByteArray type;
        qint64 stallTotal = -1; // >= 0: stall after the body
    };
    void OnConnection();
    void OnData(QTcpSocket* socket);

    QTcpServer m_server;
    std::map<QString, Route> m_routes;
    std::map<QString, int> m_hits;
    QStringList m_requests;
};

} // namespace scrviewtest
