#pragma once

#include <QAccessible>
#include <QString>

class QMetaObject;

namespace kw {

// What screen readers are told about widgets that Qt cannot describe by itself.
//
// A window class made from a plain QWidget is shown to them as a filler, and a widget that paints
// its own content as an unnamed one; registering the class gives every widget of it the role
// below. A widget of such a class that also implements CAccessibleText has its description read
// from it each time a screen reader asks, so the text can be made when it is wanted rather than
// on every change.
void accessibleRoleRegister(const QMetaObject& cls, QAccessible::Role role);

class CAccessibleText {
public:
    virtual ~CAccessibleText() = default;
    // The description as of now; an empty text leaves the widget's own accessibleDescription.
    virtual QString accessibleDescriptionGet() const = 0;
};

} // namespace kw
