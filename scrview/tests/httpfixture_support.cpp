// The loopback HTTP server of the tests.
#include "httpfixture.h"

#include "kvtestapp.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

namespace scrviewtest {

HttpFixture::HttpFixture()
{
    // the socket's notices need the application's event loop, made first
    if (!QCoreApplication::instance())
        kvui::TestApplication();
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] { OnConnection(); });
}

HttpFixture::~HttpFixture() = default;

QString HttpFixture::Base() const
{
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void HttpFixture::Serve(const QString& path, const QByteArray& body, const QByteArray& type)
{
    m_routes[path] = Route{body, type, -1};
}

void HttpFixture::Stall(const QString& path, const QByteArray& prefix, qint64 total)
{
    m_routes[path] = Route{prefix, "application/octet-stream", total};
}

int HttpFixture::Hits(const QString& path) const
{
    auto it = m_hits.find(path);
    return it == m_hits.end() ? 0 : it->second;
}

void HttpFixture::OnConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpFixture::OnData(QTcpSocket* socket)
{
    QByteArray request = socket->property("pending").toByteArray() + socket->readAll();
    const int end = request.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("pending", request);
        return;
    }
    socket->setProperty("pending", QByteArray());
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
    m_requests << target;
    const QString path = QUrl::fromPercentEncoding(target.section('?', 0, 0).toLatin1());
    ++m_hits[path];
    auto route = m_routes.find(path);
    if (route == m_routes.end()) {
        const QByteArray body = "<html><body>Not Found</body></html>";
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        return;
    }
    const Route& r = route->second;
    const qint64 length = r.stallTotal >= 0 ? r.stallTotal : r.body.size();
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + r.type + "\r\nContent-Length: " + QByteArray::number(length) +
                  "\r\nConnection: close\r\n\r\n" + r.body);
    if (r.stallTotal < 0)
        socket->disconnectFromHost();
}

} // namespace scrviewtest
