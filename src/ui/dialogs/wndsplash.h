#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The first window of the program: the artwork, the title artwork and the version for one second,
// then the hand-over to the main window. The splash window knows nothing of the main window: the
// start-up gives it a function that gets (creating if needed) and shows the main window.
class wndSplash : public QWidget {
    Q_OBJECT
public:
    using MainWindowShow = std::function<void()>;
    using IdleWork = std::function<void()>;

    // idleWork, when given, runs once after the splash window has first been drawn, in the time
    // the window then only waits.
    explicit wndSplash(MainWindowShow mainWindowShow, IdleWork idleWork = {});
    ~wndSplash() override;

    static constexpr int kCloseMs = 1000;

    // The close timer's action: auto-quit off, the main window shown, this window closed,
    // auto-quit on. Runs once; the timer calls it, tests may call it directly.
    void timerClose_Action();
    bool handedOverGet() const { return m_bHandedOver; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ctrlsCreate();
    void wndLayout();
    // What a screen reader says of the window and its pictures: the product and its version.
    void accessibleNamesSet();
    void mainWindowHandOver();

    QWidget* canvasIcon = nullptr;
    QWidget* canvasTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer* timerClose = nullptr;

    MainWindowShow m_mainWindowShow;
    IdleWork m_idleWork;
    bool m_bHandedOver = false;
};
