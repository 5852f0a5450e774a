/*
 * Runs one update check from request to verdict inside a small dialog. showInstance builds the
 * window and starts the request, and from then on signals from the network reply and a deadline
 * timer drive everything. Arriving bytes gather in m_download. The different outcomes meet in
 * checkEnd, which stops the timer, hides the wheel and shows the result. m_reply marks a transfer
 * still in progress, so the handlers test it and clear it before letting the reply go. The limits
 * and the running version come from one shared Params object.
 */
#include "ui/dialogs/wndupdates.h"

#include "graphpaper/cqvpapp.h"
#include "graphpaper/qvutils.h"
#include "platform/accessible.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>
#include <utility>

#include <unistd.h>

namespace {

// The name earlier versions gave the download in their private folder.
const QString kFileName = QStringLiteral("versioncheck.xml");

// The indeterminate busy indicator: twelve spokes with a bright head turning round while shown.
class CProgressWheel : public QWidget {
public:
    explicit CProgressWheel(QWidget* parent) : QWidget(parent) {
        m_timer.setInterval(80);
        // Twelve steps of 80 ms make one turn in 960 ms. The modulo keeps m_nStep within 0 to 11.
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_nStep = (m_nStep + 1) % kSpokes;
            update();
        });
    }

protected:
    // The timer follows visibility, so hiding the wheel in checkEnd is enough to end the
    // animation.
    void showEvent(QShowEvent*) override { m_timer.start(); }
    void hideEvent(QHideEvent*) override { m_timer.stop(); }
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        g.translate(width() / 2.0, height() / 2.0);
        // A 16 by 16 wheel gives 7 here, so spokes run from 3.15 to 7 from the centre. The pixel
        // taken off leaves room for the round cap of the two-pixel pen.
        const double outer = std::min(width(), height()) / 2.0 - 1.0;
        QColor clr = palette().color(QPalette::WindowText);
        for (int i = 0; i < kSpokes; ++i) {
            // The head spoke is solid; the ones behind it fade out.
            const int age = (m_nStep - i + kSpokes) % kSpokes;
            // With m_nStep 2, spoke 2 has age 0 and alpha 1.0, spoke 1 has age 1 and about 0.93,
            // and spoke 3 has age 11 and 0.2. Adding kSpokes before the modulo keeps the age from
            // going negative.
            clr.setAlphaF(1.0 - 0.8 * age / (kSpokes - 1));
            g.setPen(QPen(clr, 2.0, Qt::SolidLine, Qt::RoundCap));
            // Each spoke turns from the unrotated state. Without save and restore the angles would
            // add up from spoke to spoke.
            g.save();
            g.rotate(i * 360.0 / kSpokes);
            g.drawLine(QPointF(0, -outer * 0.45), QPointF(0, -outer));
            g.restore();
        }
    }

private:
    static constexpr int kSpokes = 12;
    QTimer m_timer;
    int m_nStep = 0;
};

wndUpdates::Params& paramsRef() {
    // Built on the first call, so the default running version is not read during static
    // initialisation. Changes made through paramsSet also reach a check already running, as the
    // size limit is read again for each block.
    static wndUpdates::Params params;
    return params;
}

} // namespace

QPointer<wndUpdates> wndUpdates::s_instance;

wndUpdates::Params wndUpdates::paramsGet() {
    return paramsRef();
}

void wndUpdates::paramsSet(const Params& params) {
    paramsRef() = params;
}

wndUpdates* wndUpdates::showInstance(QWidget* over) {
    // The QPointer turns null by itself when the window is deleted, so no code has to reset it and
    // the next call builds a new window.
    if (s_instance) {
        s_instance->setWindowState(s_instance->windowState() & ~Qt::WindowMinimized);
        s_instance->raise();
        s_instance->activateWindow();
        return s_instance;
    }
    s_instance = new wndUpdates(over);
    s_instance->show();
    // Showing does not wait; the request runs while the window is up.
    s_instance->checkStart();
    return s_instance;
}

wndUpdates* wndUpdates::instanceGet() {
    return s_instance;
}

wndUpdates::wndUpdates(QWidget* over) : QDialog(over) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("wndUpdates"));
    httpUpdates = new QNetworkAccessManager(this);
    m_timerDeadline.setSingleShot(true);
    connect(&m_timerDeadline, &QTimer::timeout, this, [this] {
        // Aborting makes the reply emit finished, so a timeout ends in httpUpdates_Finished like
        // other failed transfers.
        if (m_reply) m_reply->abort();
    });
    windowOpen(over);
}

wndUpdates::~wndUpdates() {
    // Covers deletion without a close event, for example by the parent. After a normal close there
    // is no reply left and this does nothing more.
    httpClose();
}

void wndUpdates::windowOpen(QWidget* over) {
    m_bUpgradeAvail = false;
    const CQVPApp* app = CQVPApp::instance();
    setWindowTitle(app ? app->m_strAppTitle : QString());

    lblUpdates = new QLabel(tr("Checking for updates..."), this);
    lblUpdates->setObjectName(QStringLiteral("lblUpdates"));
    lblUpdates->setTextFormat(Qt::PlainText);
    lblUpdates->setWordWrap(true);
    lblUpdates->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblUpdates->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblUpdates->setGeometry(14, 14, 316, 48);

    pbClose = new QPushButton(tr("&Close"), this);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    pbClose->setDefault(true);
    connect(pbClose, &QPushButton::clicked, this, &wndUpdates::pbClose_Action);
    // The button keeps its nominal height unless the style needs more room for the caption.
    const int buttonHeight = std::max(20, pbClose->sizeHint().height());
    pbClose->setGeometry(234, 76, 96, buttonHeight);

    pwUpdates = new CProgressWheel(this);
    pwUpdates->setObjectName(QStringLiteral("pwUpdates"));
    pwUpdates->setAccessibleName(tr("Checking for updates"));
    // The wheel moves down by half of what the button gained over 20: a button 28 high puts it at
    // y 80.
    pwUpdates->setGeometry(14, 76 + (buttonHeight - 20) / 2, 16, 16);

    // 316 + 28 gives 344, a margin of 14 on both sides of the label. In the height, 90 is the 76
    // above the button plus 14 below it.
    const int w = lblUpdates->width() + 28;
    const int h = buttonHeight + 90;
    setFixedSize(w, h);

    QRect main;
    if (over)
        main = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        main = screen->availableGeometry();
    // An owner 800 wide at x 100 gives 100 + (800 - 344) / 2 = 328.
    const int left = static_cast<int>(main.x() + (main.width() - w) / 2.0);
    const int top = static_cast<int>(main.y() + (main.height() - h) / 2.0);
    setGeometry(left, top, w, h);
}

QString wndUpdates::siteNameGet() const {
    return CQVPApp::websiteShortNameGet();
}

void wndUpdates::checkStart() {
    const CQVPApp* app = CQVPApp::instance();
    const QUrl url(app ? app->m_strURLUpdateCheck : QString());
    // Only a web address: the check must never read a local or built-in file instead.
    const bool web =
        url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    // Comes before the address test, so old folders are cleared even when no request can be made.
    staleFoldersClear();
    if (!web) {
        httpUpdates_Error();
        return;
    }
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(5);
    m_reply = httpUpdates->get(request);
    // Bounds the memory held between two reads; the total is bounded in ReceiveProgress.
    m_reply->setReadBufferSize(64 * 1024);
    connect(m_reply, &QNetworkReply::requestSent, this, &wndUpdates::httpUpdates_Connected);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        // A declared length over the limit ends the transfer before the body is gathered. A reply
        // without the header is left to the running count.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > paramsRef().nMaxBytes) httpUpdates_TooLarge();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &wndUpdates::httpUpdates_ReceiveProgress);
    connect(m_reply, &QNetworkReply::finished, this, &wndUpdates::httpUpdates_Finished);
    // Started once and not restarted by arriving data, so a slow trickle cannot stretch the check.
    m_timerDeadline.start(paramsRef().nTimeoutMs);
}

void wndUpdates::httpUpdates_Connected() {
    lblUpdates->setText(tr("Connected to %1").arg(siteNameGet()));
}

void wndUpdates::httpUpdates_ReceiveProgress() {
    if (!m_reply || m_bTooLarge) return;
    const QByteArray data = m_reply->readAll();
    // Counted before the test, so the total includes the block that is refused. With the default
    // limit, 1048576 bytes pass and one more does not.
    m_nBytesReceived += data.size();
    if (m_nBytesReceived > paramsRef().nMaxBytes) {
        httpUpdates_TooLarge();
        return;
    }
    m_download += data;
    lblUpdates->setText(tr("Receiving data from %1").arg(siteNameGet()));
}

void wndUpdates::httpUpdates_TooLarge() {
    // The flag must be set before the abort: abort can run httpUpdates_Finished before it returns,
    // and that method picks its message by this flag. m_reply may therefore be null afterwards,
    // and callers return without touching it.
    m_bTooLarge = true;
    if (m_reply) m_reply->abort();
}

void wndUpdates::httpUpdates_Finished() {
    m_timerDeadline.stop();
    if (!m_reply) return;
    // Bytes still waiting in the reply are fetched before it is let go. They can also break the
    // limit, so m_bTooLarge is tested after this.
    if (m_reply->isOpen() && m_reply->bytesAvailable() > 0) httpUpdates_ReceiveProgress();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    // Deletion is deferred because this method runs inside a signal of the reply.
    reply->deleteLater();

    // Without an HTTP answer the attribute is missing and this gives 0, which leads on to the test
    // of the reply's error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order matters: an abort for size also sets an error on the reply, and Qt reports
    // statuses from 400 up as errors too, so the more specific cases come first.
    if (m_bTooLarge) {
        downloadTake();
        checkEnd(tr("Error downloading from %1").arg(siteNameGet()));
    } else if (status >= 400) {
        // The server answered, with an error status: the body is not a version file.
        httpUpdates_DownloadComplete(status);
    } else if (reply->error() != QNetworkReply::NoError) {
        // Refused, unreachable, timed out, or the body broke off before its end.
        httpUpdates_Error();
    } else {
        httpUpdates_DownloadComplete(status);
    }
}

void wndUpdates::httpUpdates_Error() {
    downloadTake();
    checkEnd(tr("Error accessing %1").arg(siteNameGet()));
}

// The whole download as text; the window keeps none of it afterwards.
QString wndUpdates::downloadTake() {
    const QByteArray data = std::exchange(m_download, QByteArray());
    return QString::fromUtf8(data);
}

int wndUpdates::staleFoldersClear(const QString& tempFolder) {
    const QString app = QCoreApplication::applicationName();
    if (app.isEmpty()) return 0;
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    const QFileInfoList folders =
        QDir(tempFolder)
            .entryInfoList({app + QStringLiteral("-??????")}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        // Folders of other users, and those changed within the last 60 seconds, are left alone.
        if (folder.ownerId() != ::getuid() || folder.lastModified().toUTC() > settled) continue;
        QDir dir(folder.absoluteFilePath());
        const QFileInfoList inside =
            dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        const bool onlyDownload = inside.size() == 1 && inside.front().fileName() == kFileName &&
                                  inside.front().isFile() && !inside.front().isSymLink();
        if (!inside.isEmpty() && !onlyDownload) continue;
        if (onlyDownload && !dir.remove(kFileName)) continue;
        // rmdir removes nothing but an empty folder, so a file added since the listing keeps it.
        // The result counts as 1 or 0.
        removed += QDir(tempFolder).rmdir(folder.fileName());
    }
    return removed;
}

void wndUpdates::httpUpdates_DownloadComplete(int status) {
    // Taken before the tests so that the early returns also leave the buffer empty.
    const QString text = downloadTake();
    if (status >= 400) {
        checkEnd(tr("Error downloading from %1").arg(siteNameGet()));
        return;
    }
    QString versionText;
    if (!versionTextRead(text, versionText)) {
        // An empty, cut-off or unreadable file is a failed check, never "the latest version".
        checkEnd(tr("Error downloading from %1").arg(siteNameGet()));
        return;
    }
    kw::VersionInfo file;
    QVUtils::versionFromString(versionText, file.major, file.minor, file.revision, file.stage,
                               file.nonRelease);
    m_bUpgradeAvail = versionIsNewer(file, paramsRef().running);

    const QString title = windowTitle();
    if (m_bUpgradeAvail) {
        const QString support =
            QVUtils::urlMakeMAILTO(CQVPApp::vendorDomainGet(), QStringLiteral("support"), false);
        // Both values go in with one arg call, so a "%2" inside the title would not be replaced by
        // the address.
        checkEnd(tr("A new version of %1 is available.  E-mail %2 for upgrade details.").arg(title, support));
    } else {
        checkEnd(tr("This is the latest version of %1.").arg(title));
    }
}

void wndUpdates::checkEnd(const QString& message) {
    m_timerDeadline.stop();
    pwUpdates->hide();
    lblUpdates->setText(message);
    // A screen reader reads the window's text as the window comes up: a result that comes later
    // is told to it, or the student hears "Checking for updates..." and then nothing.
    if (isActiveWindow() && m_timeActive.isValid() && m_timeActive.elapsed() >= paramsRef().nReadMs)
        kw::accessibleAnnounce(this, message);
}

bool wndUpdates::event(QEvent* event) {
    // Restarted at each activation. Until the first one the timer is invalid, and checkEnd then
    // announces nothing.
    if (event->type() == QEvent::WindowActivate) m_timeActive.start();
    return QDialog::event(event);
}

bool wndUpdates::versionIsNewer(const kw::VersionInfo& file, const kw::VersionInfo& running) {
    // The comparison is strict, so equal versions are not newer. Major 2, minor 1, revision 0
    // beats 2, 0, 9, because the minor number decides before the revision is looked at.
    return std::tie(file.major, file.minor, file.revision, file.stage, file.nonRelease) >
           std::tie(running.major, running.minor, running.revision, running.stage, running.nonRelease);
}

bool wndUpdates::versionTextRead(const QString& xml, QString& version) {
    QXmlStreamReader reader(xml);
    bool found = false;
    bool inInfo = false;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            // Set afresh at each element of depth 2, so leaving a Program_Info needs no reset:
            // nothing of depth 3 can come before the next such start.
            if (depth == 2) inInfo = reader.name() == QLatin1String("Program_Info");
            if (depth == 3 && inInfo && reader.name() == QLatin1String("Program_Version")) {
                // Its leading text is the version; a child element or nothing at all gives none.
                // Reading the text leaves the reader on the element's end, or on a child's start.
                found = true;
                // A later match replaces an earlier one, even with empty text, which then makes
                // the whole read fail.
                version.clear();
                // Text can arrive in several pieces, so they are joined until another kind of
                // token comes.
                while (reader.readNext() == QXmlStreamReader::Characters)
                    version += reader.text();
                version = version.trimmed();
                // The token that ended the text loop is already consumed and the outer loop will
                // not see it, so its change of depth is counted here.
                if (reader.isStartElement())
                    ++depth;
                else if (reader.isEndElement())
                    --depth;
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // A cut-off document sets the reader's error, so a version found before the break is refused.
    // The caller's string may hold text even when this returns false.
    return !reader.hasError() && found && !version.isEmpty();
}

void wndUpdates::pbClose_Action() {
    close();
}

void wndUpdates::closeEvent(QCloseEvent* event) {
    // Ends the transfer before the base class handles the event, so no late reply writes to a
    // closing window.
    httpClose();
    QDialog::closeEvent(event);
}

// Ends a transfer still running; nothing it reports reaches the window afterwards.
void wndUpdates::httpClose() {
    m_timerDeadline.stop();
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        // Must come before the abort, whose finished signal would otherwise run
        // httpUpdates_Finished and put an error message in the window.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_download.clear();
}
