/*
 * Answers HTTP requests from the test's own event loop, one reply per connection. A new connection
 * is recorded and its socket watched; once a request head is complete, it is answered in the mode
 * set at that moment, from the status and body then stored. Call start() before urlGet(), since
 * the port is not known earlier, and keep the body unchanged between a paused reply and release().
 */
#include "testhttpserver.h"

CTestHttpServer::CTestHttpServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &CTestHttpServer::connectionNew);
}

bool CTestHttpServer::start() {
    // Port 0 lets the system pick a free port, so several test runs can go on at once.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString CTestHttpServer::urlGet(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

QString CTestHttpServer::refusingUrlGet() {
    QTcpServer probe;
    // Listening briefly finds a free port; once closed, it refuses connections as long as no other
    // program takes it.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/kw_pad.xml").arg(port);
}

void CTestHttpServer::replySet(int status, const QByteArray& body) {
    m_nStatus = status;
    m_body = body;
}

int CTestHttpServer::openConnectionCountGet() const {
    int n = 0;
    // Sockets delete themselves after disconnecting, which turns their QPointer null, so both
    // checks are needed.
    for (const auto& socket : m_sockets)
        if (socket && socket->state() == QAbstractSocket::ConnectedState) ++n;
    return n;
}

void CTestHttpServer::connectionNew() {
    // One signal can stand for several waiting connections.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_nConnections;
        m_sockets.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { requestRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void CTestHttpServer::requestRead(QTcpSocket* socket) {
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    // peek leaves an incomplete head in the buffer, so the next readyRead sees it whole.
    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
    socket->readAll();
    socket->setProperty("answered", true);
    ++m_nRequests;
    requestAnswer(socket);
}

QByteArray CTestHttpServer::headGet(qint64 length) const {
    QByteArray reason = "Status";
    if (m_nStatus == 200)
        reason = "OK";
    else if (m_nStatus == 404)
        reason = "Not Found";
    else if (m_nStatus == 500)
        reason = "Internal Server Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(m_nStatus) + ' ' + reason + "\r\n";
    head += "Content-Type: text/xml\r\nConnection: close\r\n";
    if (length >= 0) head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return head + "\r\n";
}

void CTestHttpServer::send(QTcpSocket* socket, const QByteArray& data) {
    m_nBytesSent += socket->write(data);
}

void CTestHttpServer::requestAnswer(QTcpSocket* socket) {
    switch (m_mode) {
    case Mode::Reply:
        send(socket, headGet(m_body.size()) + m_body);
        socket->disconnectFromHost();
        break;
    case Mode::Hang:
        break;
    case Mode::Endless:
        send(socket, headGet(-1) + "<?xml version=\"1.0\"?><XML_DIZ_INFO>");
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { endlessFeed(socket); });
        endlessFeed(socket);
        break;
    case Mode::Truncated:
        send(socket, headGet(m_body.size() + 100) + m_body);
        socket->disconnectFromHost();
        break;
    case Mode::Drip: {
        send(socket, headGet(-1));
        // As a child of the socket, the timer dies with it and the drip ends.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, this, [this, socket] { send(socket, " "); });
        timer->start(20);
        break;
    }
    case Mode::Pause:
        // Half of 5 bytes is 2; release() then sends the other 3 from offset 2.
        send(socket, headGet(m_body.size()) + m_body.left(m_body.size() / 2));
        m_paused.append(socket);
        break;
    }
}

void CTestHttpServer::endlessFeed(QTcpSocket* socket) {
    static const QByteArray chunk = QByteArray("<Padding/>").repeated(6554);
    // The chunk is 65540 bytes. Nothing is added while that many are unsent, so a slow client
    // cannot make the buffer grow without end.
    if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < chunk.size())
        send(socket, chunk);
}

void CTestHttpServer::release() {
    for (const auto& socket : m_paused) {
        if (!socket) continue;
        send(socket, m_body.mid(m_body.size() / 2));
        socket->disconnectFromHost();
    }
    m_paused.clear();
}
