#pragma once

#include "platform/versioninfo.h"

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

// The "Check For Updates" window: fetches the published version file from the vendor's site,
// reports each stage of the transfer and tells whether a newer release exists. One window at a
// time; it deletes itself when closed, which also ends a transfer still running.
class wndUpdates : public QDialog {
    Q_OBJECT
public:
    // The bounds of one check and the version it is compared against. The defaults are the
    // product's; tests shorten the bounds and pose as other releases.
    struct Params {
        int nTimeoutMs = 15000;         // whole transfer, connecting included
        qint64 nMaxBytes = 1024 * 1024; // the published file is a few kilobytes
        kw::VersionInfo running = kw::versionInfo();
        // How long after the window comes up a screen reader has read its text: a result that
        // comes earlier is read with the window, a later one is announced.
        qint64 nReadMs = 300;
    };
    static Params paramsGet();
    static void paramsSet(const Params& params);

    // The menu command: opens the window centred over `over` and starts the check, or brings the
    // open window to the front without a second request.
    static wndUpdates* showInstance(QWidget* over);
    // The open window, or null.
    static wndUpdates* instanceGet();

    // The five numbers compared in order; the first difference decides.
    static bool versionIsNewer(const kw::VersionInfo& file, const kw::VersionInfo& running);
    // Reads the version text of a version file: the text of the last Program_Version directly
    // inside a Program_Info directly inside the document element. Returns false when the text is
    // not a well-formed document or holds no such version text.
    static bool versionTextRead(const QString& xml, QString& version);

    // Earlier versions downloaded the version file into a private folder "Kwintrel-XXXXXX" of
    // the system's temporary folder, which stayed behind when the program was ended by a signal
    // while this window was open. The file is kept in memory now; every check removes those
    // folders of this user that hold nothing or only their download, once they are a minute old
    // (an older version checking at this very moment keeps its folder). Returns how many went.
    static int staleFoldersClear(const QString& tempFolder = QDir::tempPath());

    bool upgradeAvailGet() const { return m_bUpgradeAvail; }
    qint64 bytesReceivedGet() const { return m_nBytesReceived; }

    ~wndUpdates() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    explicit wndUpdates(QWidget* over);
    void windowOpen(QWidget* over);
    void checkStart();
    void checkEnd(const QString& message);
    void httpClose();
    QString downloadTake();
    QString siteNameGet() const;

    // transfer events
    void httpUpdates_Connected();
    void httpUpdates_ReceiveProgress();
    void httpUpdates_Error();
    void httpUpdates_DownloadComplete(int status);
    void httpUpdates_Finished();
    void httpUpdates_TooLarge();
    void pbClose_Action();

    bool m_bUpgradeAvail = false;
    QLabel* lblUpdates = nullptr;
    QWidget* pwUpdates = nullptr;
    QPushButton* pbClose = nullptr;
    QNetworkAccessManager* httpUpdates = nullptr;
    QPointer<QNetworkReply> m_reply;
    // The version file as it arrives: at most Params::nMaxBytes, and never on disk, so that
    // nothing of it can outlive the check, however the program ends.
    QByteArray m_download;
    QTimer m_timerDeadline;
    qint64 m_nBytesReceived = 0;
    bool m_bTooLarge = false;
    QElapsedTimer m_timeActive; // since the window last became active

    static QPointer<wndUpdates> s_instance;
};
