#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The main window's controls worked as a keyboard and mouse user works them.

// Chooses a pop-up entry the way a keyboard user does: Home, then Down until it shows.
void pmChoose(QComboBox* pm, const QString& text);
// Clicks a radio button on its circle.
void radioClick(QRadioButton* rb);
// Replaces a field's text key by key, as typing over a selection does.
void typeInto(QLineEdit* edit, const QString& text);
