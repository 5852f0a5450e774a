#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "ui/main/pagesetup.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The graph is drawn at the printer's own resolution, at the physical size it has on screen.
constexpr QPrinter::PrinterMode kPrinterMode = QPrinter::HighResolution;

// The page setup of this run into printer; an unreadable one leaves the default setup.
void pageSetupLoad(QPrinter& printer, const QString& setup) {
    if (setup.isEmpty()) return;
    if (const std::optional<QPageLayout> layout = kw::pageSetupStringParse(setup))
        printer.setPageLayout(*layout);
}

} // namespace

void wndGraph::dlgPrint() {
    // Like copy and export: nothing to print without a picture.
    const CQVP* qvp = qvpGet();
    if (!qvp || !qvp->pictureValid()) return;
    QPrinter printer(kPrinterMode);
    pageSetupLoad(printer, m_strPageSetup);
    if (!dlgPrintRun(printer)) return;

    graphPreExport();
    bool printed = false;
    {
        QPainter g;
        if (g.begin(&printer)) {
            graphPagePaint(g);
            printed = g.end();
        }
    }
    graphPostExport();
    if (!printed) messageShow(tr("The graph could not be printed."));
}

void wndGraph::dlgPageSetup() {
    QPrinter printer(kPrinterMode);
    pageSetupLoad(printer, m_strPageSetup);
    if (!dlgPageSetupRun(printer)) return;
    m_strPageSetup = kw::pageSetupStringGet(printer.pageLayout());
}

void wndGraph::graphPagePaint(QPainter& g) {
    graphExportPaint(g);
}

bool wndGraph::dlgPrintRun(QPrinter& printer) {
    QPrintDialog dlg(&printer, this);
    dlg.setWindowTitle(tr("Print Graph"));
    // One page: there is no range to choose.
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dlg.exec() == QDialog::Accepted;
}

bool wndGraph::dlgPageSetupRun(QPrinter& printer) {
    QPageSetupDialog dlg(&printer, this);
    return dlg.exec() == QDialog::Accepted;
}
