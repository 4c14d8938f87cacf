// A loopback server that takes each connection and never answers, as a
// hung report server does.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <string>
#include <vector>

namespace kvtest {

class SilentServer
{
public:
    SilentServer()
    {
        m_listening = m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                m_taken.push_back(socket); // held open (the server owns it), never answered
        });
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool Listening() const { return m_listening; }
    // "127.0.0.1:PORT"
    std::string HostPort() const { return "127.0.0.1:" + std::to_string(m_server.serverPort()); }
    // Whether anyone connected.
    bool Asked() const { return !m_taken.empty(); }

private:
    QTcpServer m_server;
    std::vector<QTcpSocket*> m_taken;
    bool m_listening = false;
};

} // namespace kvtest
