#pragma once

#include <QString>
#include <QWidget>

// A window's control by its objectName, as a screen reader or a user reaches it: the windows keep
// their controls private. A missing control ends the test with its name.
template <class T> T* ctl(const QWidget* window, const char* name) {
    T* control = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!control) qFatal("no control named %s", name);
    return control;
}
