/*
 * Reads and writes one flag held by the toolkit for the whole process.
 */
#include "platform/appcontrol.h"

#include <QGuiApplication>

namespace kw {

void autoQuitSet(bool on) {
    QGuiApplication::setQuitOnLastWindowClosed(on);
}

bool autoQuitGet() {
    return QGuiApplication::quitOnLastWindowClosed();
}

} // namespace kw
