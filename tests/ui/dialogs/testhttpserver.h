#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP/1.1 server on the loopback address for the update check's tests. It answers every
// GET in the way chosen by modeSet and counts what it saw.
class CTestHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Reply,     // status line, Content-Length and the body, then close
        Hang,      // read the request and never answer
        Endless,   // status line without a length, then data for as long as the client reads
        Truncated, // announce the body's length plus 100, send the body, then close
        Drip,      // status line, then one byte every 20 ms, forever
        Pause,     // status line and the first half of the body; the rest on release()
    };

    explicit CTestHttpServer(QObject* parent = nullptr);
    bool start();
    QString urlGet(const QString& path = QStringLiteral("/common/products/kw/files/kw_pad.xml")) const;

    void modeSet(Mode mode) { m_mode = mode; }
    void replySet(int status, const QByteArray& body);
    void release();

    int requestCountGet() const { return m_nRequests; }
    int connectionCountGet() const { return m_nConnections; }
    int openConnectionCountGet() const;
    qint64 bytesSentGet() const { return m_nBytesSent; }

    // An address on the loopback interface where nothing listens.
    static QString refusingUrlGet();

private:
    void connectionNew();
    void requestRead(QTcpSocket* socket);
    void requestAnswer(QTcpSocket* socket);
    void endlessFeed(QTcpSocket* socket);
    void send(QTcpSocket* socket, const QByteArray& data);
    QByteArray headGet(qint64 length) const;

    QTcpServer m_server;
    Mode m_mode = Mode::Reply;
    int m_nStatus = 200;
    QByteArray m_body;
    int m_nRequests = 0;
    int m_nConnections = 0;
    qint64 m_nBytesSent = 0;
    QList<QPointer<QTcpSocket>> m_sockets;
    QList<QPointer<QTcpSocket>> m_paused;
};
