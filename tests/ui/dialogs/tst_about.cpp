/*
 * Tests the About window from the outside: its layout, the fade and scroll of its credits, its
 * single instance and its accessible text. The tests open it through aboutOpen(), and those of the
 * scrolling call the timer action directly, so that a count of frames gives an exact offset. The
 * credits start at offset 122, move up one row a tick through an area 98 rows high, and are
 * darkest at its middle. cleanup() destroys the window before the main window, so that the next
 * test starts without an instance.
 */
#include "ui/dialogs/wndabout.h"

#include "graphpaper/cqvpapp.h"
#include "graphpaper/qvutils.h"
#include "model/resources.h"
#include "platform/versioninfo.h"

#include <kwconfig.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <climits>
#include <memory>

class TestAbout : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_main;

    static wndAbout* aboutOpen(QWidget* over) {
        wndAbout* w = wndAbout::showInstance(over);
        QCoreApplication::processEvents();
        return w;
    }
    // No event loop runs in between, so the window's own timer cannot add a tick and n calls are
    // exactly n frames.
    static void ticks(wndAbout* w, int n) {
        for (int i = 0; i < n; ++i)
            w->timerCredits_Action();
    }
    // Darkest grey level over a row band of the credits picture (255 when the band is empty).
    static int darkestInRows(const QImage& pic, int top, int bottom) {
        int darkest = 255;
        for (int y = std::max(top, 0); y < std::min(bottom, pic.height()); ++y)
            for (int x = 0; x < pic.width(); ++x)
                darkest = std::min(darkest, qGray(pic.pixel(x, y)));
        return darkest;
    }
    static bool allWhite(const QImage& pic) { return darkestInRows(pic, 0, pic.height()) == 255; }

private slots:
    void init() {
        // Runs before each test function and each data row. The odd width of 701 leaves half a
        // pixel when the window is centred, which layout() uses to check the truncation.
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(50, 40, 701, 500);
        m_main->show();
    }
    void cleanup() {
        wndAbout::closeIfOpen();
        // The closed window waits for a deferred delete. No event loop runs here to carry it out,
        // so it is sent explicitly, while m_main still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!wndAbout::instanceGet());
        m_main.reset();
    }

    void fade_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("grey");
        // The grey is 4 times the distance from height / 2, capped at 255. For height 98 the
        // middle is 49: row 112 gives 4 * 63 = 252, row 113 would give 256 and becomes 255.
        QTest::newRow("middle is black") << 49 << 98 << 0;
        QTest::newRow("one below middle") << 50 << 98 << 4;
        QTest::newRow("top edge") << 0 << 98 << 196;
        QTest::newRow("bottom edge") << 98 << 98 << 196;
        QTest::newRow("last grey below") << 112 << 98 << 252;
        QTest::newRow("white below") << 113 << 98 << 255;
        QTest::newRow("last grey above") << -14 << 98 << 252;
        QTest::newRow("white above") << -15 << 98 << 255;
        // The middle of 97 rows is 48.5, so half a row gives 2; an integer division would give 0.
        QTest::newRow("odd height, half pixel") << 48 << 97 << 2;
        // At the ends of the int range the distance itself can overflow, as in INT_MIN - 49, so it
        // has to be limited or widened before the multiplication.
        QTest::newRow("far below") << INT_MAX << 98 << 255;
        QTest::newRow("far above") << INT_MIN << 98 << 255;
    }
    void fade() {
        QFETCH(int, y);
        QFETCH(int, height);
        QFETCH(int, grey);
        QCOMPARE(wndAbout::yValToGrayVal(y, height), qRgb(grey, grey, grey));
    }

    void layout() {
        wndAbout* w = aboutOpen(m_main.get());
        QCOMPARE(w->windowTitle(), QStringLiteral("About Kwintrel"));
        QCOMPARE(w->size(), QSize(598, 275));
        QCOMPARE(w->minimumSize(), QSize(598, 275));
        QCOMPARE(w->maximumSize(), QSize(598, 275));
        // Centred over the main window in real numbers, then truncated: (701-598)/2, (500-275)/2.
        QCOMPARE(w->geometry().topLeft(), QPoint(50 + 51, 40 + 112));

        // The outer margins are 20: the three right-hand pictures end at x = 578, which is 598 -
        // 20, and the lowest ones at y = 255, which is 275 - 20.
        const struct {
            const char* name;
            QRect rect;
            const QImage* pic;
        } canvases[] = {
            {"canvasIcon", QRect(20, 20, 217, 235), res::about()},
            {"canvasTitle", QRect(257, 20, 321, 62), res::apptitle()},
            {"canvasCredits", QRect(297, 102, 281, 98), &w->creditsPictureGet()},
            {"canvasQV", QRect(438, 220, 140, 35), res::qvstat()},
        };
        for (const auto& c : canvases) {
            auto* canvas = dynamic_cast<wndAboutCanvas*>(w->findChild<QWidget*>(QLatin1String(c.name)));
            QVERIFY2(canvas, c.name);
            QCOMPARE(canvas->geometry(), c.rect);
            // Compares addresses: the canvas must show the shared picture itself, and for the
            // credits the very image that the window hands out.
            QCOMPARE(canvas->pictureGet(), c.pic);
        }
        QCOMPARE(w->creditsPictureGet().size(), QSize(281, 98));
    }

    void creditsFontAndText() {
        wndAbout* w = aboutOpen(m_main.get());
        // The result depends on the fonts installed, so the same order of choice is repeated here:
        // Arial, then Helvetica, then System.
        const QString expectedFont = QVUtils::fontAvailable(QStringLiteral("Arial")) ? QStringLiteral("Arial")
                                     : QVUtils::fontAvailable(QStringLiteral("Helvetica"))
                                         ? QStringLiteral("Helvetica")
                                         : QStringLiteral("System");
        QCOMPARE(w->creditsFontGet(), expectedFont);

        const QStringList lines = w->creditsLinesGet();
        QCOMPARE(lines.size(), wndAbout::kLineCount);
        QCOMPARE(lines[0], QStringLiteral("Kwintrel"));
        QCOMPARE(lines[1], QStringLiteral("an interactive graphing calculator"));
        QCOMPARE(lines[2],
                 QStringLiteral("Version ") + kw::shortVersionString() + QStringLiteral(" English (U.S.)"));
        QCOMPARE(lines[3], QStringLiteral("Released 22-May-2006"));
        QCOMPARE(lines[4], QStringLiteral("Developed by ") + QString::fromUtf8(KW_AUTHOR));
        QVERIFY(lines[5].startsWith(QString::fromUtf8(KW_COPYRIGHT).trimmed()));
        QVERIFY(lines[5].endsWith(QStringLiteral(" Quorvane Inc.")));
        QCOMPARE(lines[6], QStringLiteral("All rights reserved"));
        QCOMPARE(lines[7], QStringLiteral("Kwintrel is a trademark of"));
        QCOMPARE(lines[8], QStringLiteral("Quorvane Inc."));
        QCOMPARE(w->findChild<QWidget*>(QStringLiteral("canvasCredits"))->accessibleDescription(),
                 lines.join(QLatin1Char('\n')));
    }

    void firstFrameShowsNothing() {
        wndAbout* w = aboutOpen(m_main.get());
        auto* timer = w->findChild<QTimer*>(QStringLiteral("timerCredits"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 48);
        QCOMPARE(w->yOffsetGet(), 122);
        ticks(w, 1);
        QCOMPARE(w->yOffsetGet(), 121);
        // The frame is drawn at the lowered offset, so the first baseline is 121. That is 24 rows
        // below the last row, 97, and its grey would be 4 * 72 = 288, capped to white.
        QCOMPARE(w->lineBaselineGet(0), 121);
        QVERIFY(allWhite(w->creditsPictureGet()));
        // The screen shows the same empty frame.
        QVERIFY(allWhite(w->findChild<QWidget*>(QStringLiteral("canvasCredits"))->grab().toImage()));
    }

    void tickFadesLines() {
        wndAbout* w = aboutOpen(m_main.get());
        ticks(w, 122 - 49); // the title's baseline on the middle of the area
        QCOMPARE(w->lineBaselineGet(0), 49);
        const QImage pic = w->creditsPictureGet();
        const int spacing = w->lineBaselineGet(1) - w->lineBaselineGet(0);
        QVERIFY(spacing > 0 && spacing < 40);
        // Every line inside the area is drawn, and none darker than its own grey.
        int darkest[wndAbout::kLineCount];
        for (int i = 0; i < wndAbout::kLineCount; ++i) {
            const int base = w->lineBaselineGet(i);
            // The band runs from three quarters of a spacing above the baseline to a quarter
            // below, so neighbours do not overlap. With a spacing of 16 and baseline 49 it is rows
            // 37 to 52, and the next line's band starts at 53.
            darkest[i] = darkestInRows(pic, base - spacing * 3 / 4, base + spacing / 4);
            const int grey = qGray(wndAbout::yValToGrayVal(base));
            QVERIFY2(darkest[i] >= grey, qPrintable(QString::number(i)));
            // A grey under 200 means a baseline less than 50 rows from the middle. Lines further
            // out may be clipped or too pale to find.
            if (base < pic.height() && grey < 200) QVERIFY2(darkest[i] < 255, qPrintable(QString::number(i)));
        }
        // The title in the middle is (nearly) black; the version line near the bottom edge is light.
        QVERIFY(darkest[0] < 60);
        // Baselines 81 to 97 have greys from 128 to 192, which leaves room for the difference of
        // 60 asked for below.
        QVERIFY(w->lineBaselineGet(2) > 80 && w->lineBaselineGet(2) < 98);
        QVERIFY(darkest[2] > darkest[0] + 60);
        // Above the title, nothing.
        QCOMPARE(darkestInRows(pic, 0, 49 - spacing), 255);
    }

    void restartsAfterLastLine() {
        wndAbout* w = aboutOpen(m_main.get());
        int lastBaseline = INT_MAX;
        int n = 0;
        // Each frame moves the block up by one until line 9 has passed the top.
        for (; n < 1000; ++n) {
            const int before = w->yOffsetGet();
            w->timerCredits_Action();
            const int base9 = w->lineBaselineGet(wndAbout::kLineCount - 1);
            QCOMPARE(w->lineBaselineGet(0), before - 1);
            QVERIFY(base9 < lastBaseline);
            lastBaseline = base9;
            // The loop ends before the offset is compared: on this frame the offset is already
            // back at 122, while the baselines still describe the frame just drawn.
            if (base9 < 0) break;
            QCOMPARE(w->yOffsetGet(), before - 1);
        }
        // The limit turns credits that never end into a failure, not a hang.
        QVERIFY(n < 1000);
        QCOMPARE(lastBaseline, -1);
        QCOMPARE(w->yOffsetGet(), 122);
        // The next frame starts again below the area, so it is empty.
        w->timerCredits_Action();
        QCOMPARE(w->lineBaselineGet(0), 121);
        QVERIFY(allWhite(w->creditsPictureGet()));
    }

    void secondAboutKeepsWindowAndOffset() {
        wndAbout* w = aboutOpen(m_main.get());
        ticks(w, 30);
        const int offset = w->yOffsetGet();
        // The credits go on running meanwhile: a slow build may see a tick of their timer or two.
        QElapsedTimer clock;
        clock.start();
        const QPoint pos = w->pos();
        // The main window moves so that a second centring would show as a changed position.
        m_main->move(300, 200);
        w->showMinimized();
        QCOMPARE(aboutOpen(m_main.get()), w);
        QVERIFY(!w->isMinimized());
        const int moved = offset - w->yOffsetGet();
        // One tick per 48 ms, plus one that was already due: 100 ms allow 100 / 48 + 1 = 3.
        QVERIFY2(moved >= 0 && moved <= clock.elapsed() / 48 + 1, qPrintable(QString::number(moved)));
        QCOMPARE(w->pos(), pos);
        QVERIFY(w->isVisible());
        QVERIFY(w->creditsRunningGet());
        int count = 0;
        for (QWidget* tl : QApplication::topLevelWidgets())
            count += qobject_cast<wndAbout*>(tl) != nullptr;
        QCOMPARE(count, 1);
    }

    void closingStopsAndForgets_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("main window closing") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Escape") << 2;
    }
    void closingStopsAndForgets() {
        QFETCH(int, how);
        QPointer<wndAbout> w = aboutOpen(m_main.get());
        auto* timer = w->findChild<QTimer*>(QStringLiteral("timerCredits"));
        ticks(w, 10);
        if (how == 0)
            wndAbout::closeIfOpen();
        else if (how == 1)
            w->close();
        else
            QTest::keyClick(w, Qt::Key_Escape);
        // Closing stops the timer and clears the instance at once. The object itself lives until
        // the deferred delete, so timer and w can still be read here.
        QVERIFY(!timer->isActive());
        QVERIFY(!wndAbout::instanceGet());
        QVERIFY(!w->isVisible());
        // A command before the old window is gone builds a fresh one that starts from the beginning.
        wndAbout* fresh = aboutOpen(m_main.get());
        QVERIFY(fresh != w);
        QCOMPARE(fresh->yOffsetGet(), 122);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        // Destroying the old window must not clear the instance, which by now is the new one.
        QCOMPARE(wndAbout::instanceGet(), fresh);
        wndAbout::closeIfOpen();
        wndAbout::closeIfOpen(); // closing twice is harmless
    }

    // The credits as a screen reader finds them: the window's Tab stop, read-only text holding
    // every line, whose caret the arrow keys move and which tells the reader where it went.
    void creditsReadAsText() {
        wndAbout* w = aboutOpen(m_main.get());
        auto* credits = w->findChild<QWidget*>(QStringLiteral("canvasCredits"));
        QVERIFY(credits);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(credits);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().readOnly && iface->state().focusable && iface->state().multiLine);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Credits"));
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        const QString all = w->creditsLinesGet().join(QLatin1Char('\n'));
        QCOMPARE(text->characterCount(), int(all.size()));
        QCOMPARE(text->text(0, text->characterCount()), all);
        QCOMPARE(text->cursorPosition(), 0);
        int start = -1, end = -1;
        // The text of a line may include its newline, hence trimmed(); the last line, compared
        // further down, has none.
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QStringLiteral("Kwintrel"));

        // The caret a reader finds after each key (Orca's check hears it read out).
        credits->setFocus();
        // Start of the second line: 8 characters of the title plus the newline make 9.
        const int second = int(w->creditsLinesGet()[0].size()) + 1;
        // The keys build on each other: Down goes from 0 to 9, Right to 10, and Up keeps the
        // column and lands on 1.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int caret;
        } moves[] = {{Qt::Key_Down, {}, second},
                     {Qt::Key_Right, {}, second + 1},
                     {Qt::Key_Up, {}, 1},
                     {Qt::Key_End, Qt::ControlModifier, int(all.size())},
                     {Qt::Key_Down, {}, int(all.size())}, // on the last line: stays
                     {Qt::Key_Home, {}, int(all.size() - w->creditsLinesGet().last().size())}};
        for (const auto& m : moves) {
            QTest::keyClick(credits, m.key, m.mods);
            QCOMPARE(text->cursorPosition(), m.caret);
        }
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
                 w->creditsLinesGet().last());
        // Escape still closes the window from the credits.
        QTest::keyClick(credits, Qt::Key_Escape);
        QTRY_VERIFY(!wndAbout::instanceGet());
    }

    void withoutMainWindow() {
        wndAbout* w = aboutOpen(nullptr);
        QCOMPARE(w->size(), QSize(598, 275));
        // With no window to centre over, the position is only required to lie within the usable
        // area of the screen.
        QVERIFY(w->screen()->availableGeometry().contains(w->geometry()));
    }
};

int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    // The expected credits repeat the title, release date and author set here, so these fields are
    // filled before a test opens the window.
    app.m_strAppTitle = QStringLiteral("Kwintrel");
    app.m_strAppSubtitle = QStringLiteral("An Interactive Graphing Calculator");
    app.m_strAppReleaseDate = QStringLiteral("22-May-2006");
    app.m_strAppAuthor = QString::fromUtf8(KW_AUTHOR);
    TestAbout test;
    // qExec returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about.moc"
