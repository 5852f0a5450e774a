#include "ui/dialogs/wndsplash.h"

#include "graphpaper/cqvpapp.h"
#include "model/resources.h"
#include "platform/accessible.h"
#include "platform/appcontrol.h"
#include "platform/versioninfo.h"
#include "ui/dialogs/wndabout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace {

// A borderless window made from a plain widget would reach screen readers as an unnamed filler.
const bool kAccessibleRole = [] {
    kw::accessibleRoleRegister(wndSplash::staticMetaObject, QAccessible::Window);
    return true;
}();

} // namespace

wndSplash::wndSplash(MainWindowShow mainWindowShow, IdleWork idleWork)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_mainWindowShow(std::move(mainWindowShow)), m_idleWork(std::move(idleWork)) {
    setObjectName(QStringLiteral("wndSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The artwork's own white, whatever the desktop's palette, so the version line is black.
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    ctrlsCreate();
    wndLayout();

    timerClose->start();
}

wndSplash::~wndSplash() = default;

void wndSplash::ctrlsCreate() {
    canvasIcon = new wndAboutCanvas(this, res::about());
    canvasIcon->setObjectName(QStringLiteral("canvasIcon"));
    auto* title = new wndAboutCanvas(this, res::apptitle());
    if (const CQVPApp* app = CQVPApp::instance()) title->subtitleSet(app->m_strAppSubtitle);
    canvasTitle = title;
    canvasTitle->setObjectName(QStringLiteral("canvasTitle"));
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    timerClose = new QTimer(this);
    timerClose->setObjectName(QStringLiteral("timerClose"));
    timerClose->setSingleShot(true);
    // A coarse timer may fire up to 50 ms late on its second; the hand-over keeps to it.
    timerClose->setTimerType(Qt::PreciseTimer);
    timerClose->setInterval(kCloseMs);
    connect(timerClose, &QTimer::timeout, this, &wndSplash::timerClose_Action);
}

void wndSplash::wndLayout() {
    const int titleWidth = 321;
    canvasIcon->resize(217, 235);
    const int iconLeft = int((double(titleWidth) + 40 - canvasIcon->width()) / 2);
    canvasIcon->move(iconLeft, 20);
    canvasTitle->setGeometry(20, canvasIcon->y() + canvasIcon->height(), titleWidth, 62);
    lblVersion->setGeometry(20, canvasTitle->y() + canvasTitle->height(), titleWidth, 20);
    lblVersion->setText(tr("Version %1").arg(kw::shortVersionString()));
    accessibleNamesSet();
    setFixedSize(titleWidth + 40, canvasIcon->height() + canvasTitle->height() + lblVersion->height() + 40);
}

void wndSplash::accessibleNamesSet() {
    const QString product = QApplication::applicationDisplayName();
    setAccessibleName(product);
    setAccessibleDescription(lblVersion->text());
    canvasIcon->setAccessibleName(tr("%1 artwork").arg(product));
    canvasTitle->setAccessibleName(product);
}

void wndSplash::mainWindowHandOver() {
    m_bHandedOver = true;
    timerClose->stop();
    if (m_mainWindowShow) m_mainWindowShow();
}

void wndSplash::timerClose_Action() {
    if (m_bHandedOver) return;
    kw::autoQuitSet(false);
    mainWindowHandOver();
    close();
    kw::autoQuitSet(true);
}

void wndSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Queued, so that the drawing reaches the screen first; run once, and not after the hand-over.
    if (!m_idleWork) return;
    QTimer::singleShot(0, this, [this, work = std::move(m_idleWork)] {
        if (!m_bHandedOver) work();
    });
    m_idleWork = nullptr;
}

void wndSplash::closeEvent(QCloseEvent* event) {
    // Closed by the user before its second is over: hand over at once rather than leave the
    // program without a window.
    if (!m_bHandedOver) {
        kw::autoQuitSet(false);
        mainWindowHandOver();
        kw::autoQuitSet(true);
    }
    event->accept();
}
