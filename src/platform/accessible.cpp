#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace kw {

namespace {

QHash<QString, QAccessible::Role>& roles() {
    static QHash<QString, QAccessible::Role> table;
    return table;
}

class CAccessibleWidget : public QAccessibleWidget {
public:
    CAccessibleWidget(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            if (const auto* source = dynamic_cast<const CAccessibleText*>(widget())) {
                QString text = source->accessibleDescriptionGet();
                if (!text.isEmpty()) return text;
            }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    const auto found = roles().constFind(className);
    if (found == roles().constEnd() || !object || !object->isWidgetType()) return nullptr;
    return new CAccessibleWidget(static_cast<QWidget*>(object), found.value());
}

} // namespace

void accessibleRoleRegister(const QMetaObject& cls, QAccessible::Role role) {
    if (roles().isEmpty()) QAccessible::installFactory(factory);
    roles().insert(QString::fromLatin1(cls.className()), role);
}

} // namespace kw
