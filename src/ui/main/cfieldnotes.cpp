#include "ui/main/cfieldnotes.h"

#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/measurement.h"
#include "platform/looks.h"
#include "platform/strval.h"
#include "ui/main/unitplace.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

// The look of a unit the field cannot take: its unit label's text in a red that reads on the field.
QString wrongUnitMarkup(const QString& unit, const QColor& base) {
    const QColor red = kw::contrastEnsured(QColor(0xC0, 0x00, 0x00), base);
    return QStringLiteral("<b style=\"color:%1\">%2</b>").arg(red.name(), unit.toHtmlEscaped());
}

// A conversion's note in the unit label's place: four significant digits in the label's font, or,
// where that is too wide ("= -27.78 m/s²"), a slightly smaller font, then three digits.
void noteFit(QLabel& note, const CMeasurement& m, const QString& unit) {
    const int room = note.contentsRect().width();
    QFont font = note.font();
    const qreal points = font.pointSizeF();
    const int pixels = font.pixelSize();
    QString text;
    static constexpr struct {
        int digits;
        qreal scale;
    } kTries[] = {{4, 1.0}, {4, 0.9}, {3, 0.9}, {3, 0.8}};
    for (const auto& t : kTries) {
        if (points > 0)
            font.setPointSizeF(points * t.scale);
        else if (pixels > 0)
            font.setPixelSize(std::max(1, qRound(pixels * t.scale)));
        text = measurementNoteGet(m, unit, t.digits);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    note.setFont(font);
    note.setText(text);
}

bool rowCalculated(const CVariable& v) {
    return !v.m_rb || v.m_rb->isChecked() || v.m_bIsConstant;
}

} // namespace

CFieldNotes::CFieldNotes(QWidget* window) : QObject(window), m_window(window) {
    connect(qApp, &QApplication::focusChanged, this, &CFieldNotes::messageUpdate);
}

void CFieldNotes::conceptAdopt(CEquation& equ) {
    for (const auto& v : equ.m_variable) {
        if (!v->m_edit || v->m_bIsConstant) continue;
        m_rows.insert(v->m_edit, Row{v.get(), nullptr});
        connect(v->m_edit, &QLineEdit::textChanged, this, [this, edit = v->m_edit] {
            if (Row* row = rowOf(edit)) rowUpdate(*row);
            // The reason stands at the focused field only.
            if (edit->hasFocus()) messageUpdate();
        });
    }
}

void CFieldNotes::conceptUpdate(const CEquation& equ) {
    for (const auto& v : equ.m_variable)
        if (Row* row = rowOf(v->m_edit)) rowUpdate(*row);
    messageUpdate();
}

CFieldNotes::Row* CFieldNotes::rowOf(const QWidget* field) {
    auto it = m_rows.find(field);
    return it == m_rows.end() ? nullptr : &*it;
}

const CFieldNotes::Row* CFieldNotes::rowOf(const QWidget* field) const {
    auto it = m_rows.constFind(field);
    return it == m_rows.constEnd() ? nullptr : &*it;
}

// A note stands in the unit label's place: the label shows while an entered row has none. The
// calculated row's label is the result's unit choice's affair.
void CFieldNotes::rowUpdate(Row& row) {
    const CVariable& v = *row.variable;
    const bool calculated = rowCalculated(v);
    const CMeasurement m = calculated ? CMeasurement() : v.measurementGet();
    if (m.reading == CReading::Number || !v.m_lbl) {
        if (row.note) row.note->hide();
        if (!calculated && v.m_lbl) v.m_lbl->show();
        return;
    }
    if (!row.note) {
        row.note = new QLabel(v.m_lbl->parentWidget());
        row.note->setObjectName(QStringLiteral("lblFieldNote"));
        // The field's own colours: its background and text, kept in step with the palette.
        row.note->setAutoFillBackground(true);
        row.note->setBackgroundRole(QPalette::Base);
        row.note->setForegroundRole(QPalette::Text);
        kw::fieldLookSet(row.note, kw::FieldLook::Entry);
    }
    const QString unit = v.unitGet();
    const QString note = measurementNoteGet(m, unit);
    row.note->setFont(v.m_lbl->font());
    row.note->setGeometry(unitPlaceGet(v));
    if (m.usable()) {
        row.note->setTextFormat(Qt::PlainText);
        noteFit(*row.note, m, unit);
        // In full: what was typed and what it reads as, to every digit.
        row.note->setToolTip(quantityText(kw::Str(m.number), m.unit) + u' ' +
                             measurementNoteGet(m, unit, 15));
    } else {
        row.note->setTextFormat(Qt::RichText);
        row.note->setText(wrongUnitMarkup(unit, row.note->palette().color(QPalette::Base)));
        row.note->setToolTip(note);
    }
    row.note->setAccessibleName(row.note->toolTip());
    row.note->show();
    v.m_lbl->hide();
}

void CFieldNotes::messageUpdate() {
    const QWidget* focus = QApplication::focusWidget();
    const Row* row = rowOf(focus);
    const CMeasurement m =
        row && !rowCalculated(*row->variable) ? row->variable->measurementGet() : CMeasurement();
    if (m.usable()) {
        if (m_lblMessage) m_lblMessage->hide();
        return;
    }
    if (!m_lblMessage) {
        m_lblMessage = new QLabel(m_window);
        m_lblMessage->setObjectName(QStringLiteral("lblFieldMessage"));
        m_lblMessage->setWordWrap(true);
        m_lblMessage->setFrameShape(QFrame::Box);
        m_lblMessage->setMargin(3);
        m_lblMessage->setForegroundRole(QPalette::ToolTipText);
        m_lblMessage->setBackgroundRole(QPalette::ToolTipBase);
        m_lblMessage->setAutoFillBackground(true);
    }
    const CVariable& v = *row->variable;
    m_lblMessage->setText(measurementNoteGet(m, v.unitGet()));
    // Beside the row, right of its unit, over the notes rather than over the rows below, as wide
    // as the window leaves and as high as its text needs.
    const QWidget* gb = v.m_edit->parentWidget();
    const int left = (gb ? gb->mapTo(m_window, QPoint(gb->width(), 0)).x() : 0) + 6;
    const int top = v.m_edit->mapTo(m_window, QPoint(0, 0)).y();
    const int width = std::clamp(m_window->width() - left - 14, 120, 340);
    m_lblMessage->setGeometry(left, top, width, m_lblMessage->heightForWidth(width));
    m_lblMessage->show();
    m_lblMessage->raise();
}

QString CFieldNotes::noteSpokenGet(const QWidget* field) const {
    const Row* row = rowOf(field);
    if (!row || rowCalculated(*row->variable)) return QString();
    return measurementNoteGet(row->variable->measurementGet(), row->variable->unitGet());
}
