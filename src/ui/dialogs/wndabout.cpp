#include "ui/dialogs/wndabout.h"

#include "graphpaper/cqvpapp.h"
#include "graphpaper/qvutils.h"
#include "model/resources.h"
#include "platform/accessible.h"
#include "platform/resourcestore.h"
#include "platform/versioninfo.h"

#include <kwconfig.h>

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cmath>

QPointer<wndAbout> wndAbout::s_instance;

namespace {

// The credits write the subtitle in lower case, as English runs it into a sentence ("an
// interactive graphing calculator"); a language whose nouns keep their capital lowers only the
// first letter. The translation of this switch says which.
QString subtitleInCredits(const QString& subtitle) {
    //: "lowercase" lowers every letter of the subtitle in the About credits; "first" only its first letter
    if (wndAbout::tr("lowercase") != QLatin1String("first")) return subtitle.toLower();
    return subtitle.left(1).toLower() + subtitle.mid(1);
}

// Design sizes of the artwork canvases.
constexpr int kIconLeft = 20, kIconTop = 20, kIconWidth = 217, kIconHeight = 235;
constexpr int kTitleWidth = 321, kTitleHeight = 62;
constexpr int kQVWidth = 140, kQVHeight = 35;
constexpr int kCreditsTextPixels = 12;

// Screen readers see the window as a window and its artwork as pictures (a plain widget would be
// a filler). Registered before any of them is made: a screen reader may ask while one is built.
const bool kAccessibleRoles = [] {
    kw::accessibleRoleRegister(wndAbout::staticMetaObject, QAccessible::Dialog);
    kw::accessibleRoleRegister(wndAboutCanvas::staticMetaObject, QAccessible::Graphic);
    kw::accessibleRoleRegister(wndAboutCredits::staticMetaObject, QAccessible::EditableText);
    return true;
}();

} // namespace

wndAboutCanvas::wndAboutCanvas(QWidget* parent, const QImage* pic) : QWidget(parent), m_pic(pic) {
    pictureShownUpdate();
}

void wndAboutCanvas::pictureSet(const QImage* pic) {
    m_pic = pic;
    pictureShownUpdate();
    update();
}

const QImage* wndAboutCanvas::pictureShownGet() const {
    return m_picShown.isNull() ? m_pic : &m_picShown;
}

void wndAboutCanvas::subtitleSet(const QString& subtitle) {
    // The subtitle the title artwork itself shows (tools/render-artwork.mjs).
    m_strSubtitle = subtitle == QLatin1String("An Interactive Graphing Calculator") ? QString() : subtitle;
    pictureShownUpdate();
    update();
}

void wndAboutCanvas::pictureShownUpdate() {
    m_picShown = m_pic && kw::pictureIsStored(*m_pic) ? kw::pictureAtRatio(*m_pic, devicePixelRatioF()) : QImage();
    if (m_strSubtitle.isEmpty() || !m_pic || m_pic->isNull()) return;
    if (m_picShown.isNull()) m_picShown = m_pic->copy();
    // The artwork's band under the word mark, from y 42 of its 62, written over in its colour
    // and size, narrowed to the width when the text is longer.
    const QSizeF size = m_picShown.deviceIndependentSize();
    QPainter g(&m_picShown);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.fillRect(QRectF(0, 42, size.width(), size.height() - 42), Qt::white);
    QFont font(QStringLiteral("Fira Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(14);
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(m_strSubtitle) > size.width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    g.setFont(font);
    g.setPen(QColor(0x4f6785));
    const qreal width = QFontMetricsF(font).horizontalAdvance(m_strSubtitle);
    g.drawText(QPointF((size.width() - width) / 2, 56), m_strSubtitle);
}

bool wndAboutCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal && !m_picShown.isNull()) {
        pictureShownUpdate();
        update();
    }
    return QWidget::event(event);
}

void wndAboutCanvas::paintEvent(QPaintEvent*) {
    const QImage* pic = pictureShownGet();
    if (!pic || pic->isNull()) return;
    QPainter p(this);
    // At its logical size whatever its pixel density.
    p.drawImage(QPointF(0, 0), *pic);
}

wndAboutCredits::wndAboutCredits(QWidget* parent, const QImage* pic) : wndAboutCanvas(parent, pic) {
    // The window's one stop for the keyboard: a screen reader reads the credits when the window
    // opens and on Tab, and line by line with the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
}

void wndAboutCredits::creditsTextSet(const QString& text) {
    m_strText = text;
    m_nCaret = std::clamp(m_nCaret, 0, int(m_strText.size()));
}

void wndAboutCredits::accessibleCaretSet(int caret) {
    m_nCaret = std::clamp(caret, 0, int(m_strText.size()));
}

void wndAboutCredits::keyPressEvent(QKeyEvent* event) {
    if (!kw::readingKeyPress(this, event->key(), event->modifiers())) wndAboutCanvas::keyPressEvent(event);
}

wndAbout* wndAbout::showInstance(QWidget* over) {
    if (!s_instance) {
        // A new window comes up in front by itself.
        s_instance = new wndAbout(over);
        s_instance->show();
        return s_instance;
    }
    s_instance->showNormal();
    s_instance->raise();
    s_instance->activateWindow();
    return s_instance;
}

wndAbout* wndAbout::instanceGet() {
    return s_instance;
}

void wndAbout::closeIfOpen() {
    if (s_instance) s_instance->close();
}

QRgb wndAbout::yValToGrayVal(int y, int height) {
    // Clamped while still a real number: a far-off baseline must not overflow the conversion.
    const double g = std::min(4.0 * std::abs(height / 2.0 - y), 255.0);
    const int n = static_cast<int>(g);
    return qRgb(n, n, n);
}

wndAbout::wndAbout(QWidget* over)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("wndAbout"));
    QPalette pal = palette();
    // The artwork's own white, whatever the desktop's palette.
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    canvasIcon = new wndAboutCanvas(this, res::about());
    canvasIcon->setObjectName(QStringLiteral("canvasIcon"));
    canvasTitle = new wndAboutCanvas(this, res::apptitle());
    canvasTitle->setObjectName(QStringLiteral("canvasTitle"));
    if (const CQVPApp* app = CQVPApp::instance()) canvasTitle->subtitleSet(app->m_strAppSubtitle);
    canvasCredits = new wndAboutCredits(this, &m_picCredits);
    canvasCredits->setObjectName(QStringLiteral("canvasCredits"));
    canvasQV = new wndAboutCanvas(this, res::qvstat());
    canvasQV->setObjectName(QStringLiteral("canvasQV"));
    timerCredits = new QTimer(this);
    timerCredits->setObjectName(QStringLiteral("timerCredits"));
    timerCredits->setInterval(kTickMs);
    connect(timerCredits, &QTimer::timeout, this, &wndAbout::timerCredits_Action);

    controlsLayout();
    windowPlace(over);

    const CQVPApp* app = CQVPApp::instance();
    setWindowTitle(tr("About %1").arg(app ? app->m_strAppTitle : QString()));
    creditsFontChoose();
    creditLinesBuild();
    const QString title = app ? app->m_strAppTitle : QString();
    canvasIcon->setAccessibleName(tr("%1 artwork").arg(title));
    canvasTitle->setAccessibleName(title);
    canvasQV->setAccessibleName(tr("%1 logo").arg(app ? app->m_strCompanyLegalName : QString()));
    canvasCredits->setAccessibleName(tr("Credits"));
    canvasCredits->setAccessibleDescription(creditsLinesGet().join(QLatin1Char('\n')));
    canvasCredits->creditsTextSet(creditsLinesGet().join(QLatin1Char('\n')));

    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    creditsStart(screen ? screen->devicePixelRatio() : 1.0);

    // Closing by keyboard, as users expect of an information window.
    auto* scEsc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(scEsc, &QShortcut::activated, this, &QWidget::close);
    auto* scClose = new QShortcut(QKeySequence::Close, this);
    connect(scClose, &QShortcut::activated, this, &QWidget::close);
}

void wndAbout::controlsLayout() {
    canvasIcon->setGeometry(kIconLeft, kIconTop, kIconWidth, kIconHeight);
    const int titleLeft = kIconLeft + kIconWidth + 20;
    canvasTitle->setGeometry(titleLeft, 20, kTitleWidth, kTitleHeight);
    const int creditsLeft = kIconLeft + kIconWidth + 60;
    const int creditsWidth = kTitleWidth - 40;
    const int creditsTop = canvasTitle->y() + kTitleHeight + 20;
    const int creditsHeight = kIconHeight - kTitleHeight - kQVHeight - 40;
    canvasCredits->setGeometry(creditsLeft, creditsTop, creditsWidth, creditsHeight);
    canvasQV->setGeometry(creditsLeft + creditsWidth - kQVWidth, kIconTop + kIconHeight - kQVHeight, kQVWidth,
                          kQVHeight);
    static_assert(kCreditsLeft == kIconLeft + kIconWidth + 60 && kCreditsWidth == kTitleWidth - 40 &&
                  kCreditsTop == 20 + kTitleHeight + 20 &&
                  kCreditsHeight == kIconHeight - kTitleHeight - kQVHeight - 40 &&
                  kWidth == kIconWidth + kTitleWidth + 60 && kHeight == kIconHeight + 40);
    setFixedSize(kWidth, kHeight);
}

void wndAbout::windowPlace(QWidget* over) {
    QRect area;
    if (over) {
        const QRect main = over->window()->geometry();
        const double left = main.left() + (main.width() - kWidth) / 2.0;
        const double top = main.top() + (main.height() - kHeight) / 2.0;
        area = QRect(static_cast<int>(left), static_cast<int>(top), kWidth, kHeight);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = QRect(QPoint(), QSize(kWidth, kHeight));
        area.moveCenter(screen->availableGeometry().center());
    } else {
        area = QRect(0, 0, kWidth, kHeight);
    }
    // A main window near a screen edge must not push the title bar out of reach.
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect avail = screen->availableGeometry();
        area.moveLeft(std::max(avail.left(), std::min(area.left(), avail.right() + 1 - kWidth)));
        area.moveTop(std::max(avail.top(), std::min(area.top(), avail.bottom() + 1 - kHeight)));
    }
    setGeometry(area);
}

void wndAbout::creditsFontChoose() {
    if (QVUtils::fontAvailable(QStringLiteral("Arial")))
        m_strCreditsFont = QStringLiteral("Arial");
    else if (QVUtils::fontAvailable(QStringLiteral("Helvetica")))
        m_strCreditsFont = QStringLiteral("Helvetica");
    else
        m_strCreditsFont = QStringLiteral("System");
}

void wndAbout::creditLinesBuild() {
    const CQVPApp* app = CQVPApp::instance();
    const QString title = app ? app->m_strAppTitle : QString();
    const QString subtitle = app ? app->m_strAppSubtitle : QString();
    const QString released = app ? app->m_strAppReleaseDate : QString();
    const QString author = app ? app->m_strAppAuthor : QString();
    const QString company = app ? app->m_strCompanyLegalName : QString();
    const QString copyright =
        (QString::fromUtf8(KW_COPYRIGHT).trimmed() + QLatin1Char(' ') + company).trimmed();
    m_lines = {{
        {title, LineStyle::Bold, 1},
        {subtitleInCredits(subtitle), LineStyle::Italic, 2},
        //: The language of this translation takes the place of "English (U.S.)"
        {tr("Version %1 English (U.S.)").arg(kw::shortVersionString()), LineStyle::Plain, 1},
        {tr("Released %1").arg(released), LineStyle::Plain, 2},
        {tr("Developed by %1").arg(author), LineStyle::Plain, 2},
        {copyright, LineStyle::Plain, 1},
        {tr("All rights reserved"), LineStyle::Plain, 2},
        {tr("%1 is a trademark of").arg(title), LineStyle::Plain, 1},
        {company, LineStyle::Plain, 0},
    }};
}

QStringList wndAbout::creditsLinesGet() const {
    QStringList list;
    for (const CreditLine& line : m_lines)
        list << line.m_strText;
    return list;
}

void wndAbout::creditsStart(qreal dpr) {
    if (!creditsPictureMake(dpr)) return;
    m_nYOffset = kCreditsRestart;
    timerCredits->start();
}

// Drawn at the screen's pixel density so the text stays crisp on high-density displays.
bool wndAbout::creditsPictureMake(qreal dpr) {
    const QSize size(qCeil(kCreditsWidth * dpr), qCeil(kCreditsHeight * dpr));
    m_picCredits = QImage(size, QImage::Format_RGB32);
    if (m_picCredits.isNull()) return false;
    m_picCredits.setDevicePixelRatio(dpr);
    m_picCredits.fill(Qt::white);
    return true;
}

bool wndAbout::event(QEvent* event) {
    // Moved to a screen of another density: the credits go on, drawn at the new one.
    if (event->type() == QEvent::ScreenChangeInternal && !m_picCredits.isNull() &&
        !qFuzzyCompare(m_picCredits.devicePixelRatio(), devicePixelRatioF())) {
        if (creditsPictureMake(devicePixelRatioF()))
            creditsDraw();
        else
            timerCredits->stop();
        canvasCredits->update();
    }
    return QWidget::event(event);
}

void wndAbout::timerCredits_Action() {
    if (m_picCredits.isNull()) return;
    --m_nYOffset;
    creditsDraw();
    canvasCredits->update();
    // The last line has passed the top: the next frame starts again below the area.
    if (m_nLineBaseline[kLineCount - 1] < 0) m_nYOffset = kCreditsRestart;
}

void wndAbout::creditsDraw() {
    m_picCredits.fill(Qt::white);
    QPainter g(&m_picCredits);
    QFont font = m_strCreditsFont == QLatin1String("System")
                     ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                     : QFont(m_strCreditsFont);
    font.setPixelSize(kCreditsTextPixels);
    int y = m_nYOffset;
    for (int i = 0; i < kLineCount; ++i) {
        const CreditLine& line = m_lines[i];
        m_nLineBaseline[i] = y;
        QFont styled = font;
        styled.setBold(line.m_style == LineStyle::Bold);
        styled.setItalic(line.m_style == LineStyle::Italic);
        g.setFont(styled);
        g.setPen(QColor(yValToGrayVal(y)));
        g.drawText(0, y, line.m_strText);
        // Measured with the style reset, anew in every frame.
        y += line.m_nAdvance * QFontMetrics(font, &m_picCredits).height();
    }
}

void wndAbout::closeEvent(QCloseEvent* event) {
    timerCredits->stop();
    // Forget this window now, not when it is deleted later, so an About command in between
    // builds a fresh window instead of showing one about to go.
    if (s_instance == this) s_instance.clear();
    event->accept();
}

bool wndAbout::creditsRunningGet() const {
    return timerCredits->isActive();
}
