// The toolkit's first-use costs of the controls the main window is made of, paid while the
// splash window idles.

#include "ui/main/wndgraph.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

void wndGraph::toolkitWarmUp() {
    // One control of each kind, never shown and gone on return: their style, fonts (the system
    // font, its bold face, the 12-pixel caption font) and text shaping are made ready for the
    // window's own controls. Nothing of the program's state is touched.
    QWidget host;
    auto* combo = new QComboBox(&host);
    combo->addItem(QStringLiteral("Kinematics in One Dimension"));
    auto* edit = new QLineEdit(QStringLiteral("0"), &host);
    new QLabel(QStringLiteral("&Mass (m):"), &host);
    new QRadioButton(&host);
    new QGroupBox(&host);
    new QScrollBar(Qt::Horizontal, &host);
    auto* button = new QToolButton(&host);
    QFont caption;
    caption.setPixelSize(12);
    button->setFont(caption);
    button->setText(QStringLiteral("&Show Graph"));
    auto* equation = new QTextEdit(&host);
    QFont bold = equation->font();
    bold.setBold(true);
    equation->setFont(bold);
    QTextCharFormat run;
    run.setFontWeight(QFont::Bold);
    QTextCursor(equation->document()).insertText(QStringLiteral("0m = 0m - 0m"), run);
    edit->setFont(bold);
    host.ensurePolished();
    for (QWidget* w : host.findChildren<QWidget*>()) {
        w->ensurePolished();
        w->sizeHint();
    }
    equation->document()->size();
}
