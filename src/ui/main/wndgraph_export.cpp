// The solution and the curve for lab reports: the equations as text, MathML and LaTeX on the
// clipboard, the curve in view as a table on the clipboard or in a CSV file.

#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "model/ccurvetable.h"
#include "model/cequation.h"
#include "model/cequationforms.h"
#include "platform/pictureexport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Takes ownership of data: the clipboard owns it once set, and without a clipboard it is deleted
// here, so callers must not touch it afterwards.
void clipboardSet(QMimeData* data) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(data);
    else
        delete data;
}

} // namespace

void wndGraph::solutionCopy() {
    const CEquation* eq = equationCurrentGet();
    if (!eq) return;
    const CSolutionForms forms = solutionFormsGet(*eq);
    auto* data = new QMimeData;
    data->setText(forms.plain);
    // One copy carries three forms of the same solution, and the program pasted into picks the one
    // it understands.
    data->setData(QStringLiteral("application/mathml+xml"), forms.mathml.toUtf8());
    data->setHtml(forms.html);
    clipboardSet(data);
}

void wndGraph::solutionLatexCopy() {
    const CEquation* eq = equationCurrentGet();
    if (!eq) return;
    const CSolutionForms forms = solutionFormsGet(*eq);
    auto* data = new QMimeData;
    data->setText(forms.latex);
    data->setData(QStringLiteral("text/x-tex"), forms.latex.toUtf8());
    clipboardSet(data);
}

// Gives an empty table when the graph is hidden, has no viewport or its picture is not valid;
// callers recognise that by roots being below 1.
CCurveTable wndGraph::graphTableGet() {
    const CQVP* qvp = qvpGet();
    if (!m_bGraphVisible || !qvp || !qvp->pictureValid()) return {};
    return curveSamplesGet();
}

void wndGraph::graphTableCopy() {
    const CCurveTable table = graphTableGet();
    if (table.roots < 1) return;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/csv"), curveTableCsvGet(table, curveTableCsvSeparatorGet()).toUtf8());
    // Tab-separated text lets a spreadsheet that pastes plain text split it into columns.
    data->setText(curveTableTsvGet(table));
    clipboardSet(data);
}

// Samples the curve anew, so the file holds what is in view at the time of writing. With no curve,
// error may be null and nothing is written.
bool wndGraph::graphTableWrite(const QString& path, QString* error) {
    const CCurveTable table = graphTableGet();
    if (table.roots < 1) {
        if (error) *error = tr("No curve is shown.");
        return false;
    }
    return kw::fileWriteAtomic(path, curveTableCsvGet(table, curveTableCsvSeparatorGet()).toUtf8(), error);
}

QString wndGraph::dlgTableSaveRun(const QString& suggested) {
    return QFileDialog::getSaveFileName(this, tr("Export Graph as Table"), suggested,
                                        tr("CSV table (*.csv)"));
}

void wndGraph::graphTableExport() {
    // Checked before the dialog so that nobody picks a name for nothing.
    if (graphTableGet().roots < 1) return;
    QString path = dlgTableSaveRun(tr("Graph") + QStringLiteral(".csv"));
    if (path.isEmpty()) return;
    // A name without a suffix gets one: "run" becomes "run.csv", while "run.txt" stays, as does
    // "run.1", whose suffix is "1".
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    QString error;
    if (!graphTableWrite(path, &error))
        messageShow(tr("The table could not be saved to %1: %2").arg(path, error));
}
