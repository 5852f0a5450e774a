#pragma once

#include <QLocale>
#include <QString>

namespace kw {

// Puts the program into the language and number style of a locale: Kwintrel's own texts and
// Qt's (standard dialogs, the fields' context menus) in the first of its languages that
// Kwintrel speaks, English where none is, and numbers written and read with its decimal
// separator. A later call replaces what an earlier one installed. Texts already on screen stay
// as they are: the program calls this once at start-up, before any window exists.
void languageInstall(const QLocale& locale);

// The language whose translation is installed ("de", "es"), or "en" when the texts are the
// program's own English.
QString languageGet();

} // namespace kw
