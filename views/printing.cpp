/*
 * Sends a view's pages to paper, to a preview or to a PDF file, with Render as the one painting
 * loop behind all three. Printing, preview and setup share the printer of ApplicationPrinter, so a
 * page range or output format set by one is still there for the next unless it is reset.
 * PrintViewToPdf uses a printer of its own and borrows only the page layout. In each path the
 * view's PreparePrinter runs before its pages are counted or painted. Job names and proposed file
 * names come from the path last given to SetPrintedStudy.
 */
#include "views/printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include "views/strings.h"
#include "views/view_commands.h"

namespace qx {
namespace {

// Paints the pages the printer's range asks for; false when the printer cannot be painted on.
bool Render(CQxView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // At least one page, so a view that counts none is still asked to paint page 1.
    const int count = std::max(1, view.PrintPageCount(printer));
    int from = 1;
    int to = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        // The range is cut to the pages there are: with 5 pages, 2 to 9 prints 2 to 5, and an end
        // of 0 means up to the last page.
        to = std::min(count, printer.toPage() > 0 ? printer.toPage() : count);
    }
    for (int page = from; page <= to; ++page) {
        // A new sheet is started only between pages; the painter already stands on the first one.
        if (page > from && !printer.newPage())
            return false;
        view.PrintPage(painter, printer, page);
    }
    return painter.end();
}

QString& PrintedStudy() {
    static QString path;
    return path;
}

} // namespace

void SetPrintedStudy(const QString& path) {
    PrintedStudy() = path;
}

QString PrintName(const CQxView& view) {
    // Only the last suffix is dropped: net1.old.txt gives net1.old.
    const QString study =
        PrintedStudy().isEmpty() ? QString() : QFileInfo(PrintedStudy()).completeBaseName();
    const QString picture = view.PrintJobName();
    if (study.isEmpty())
        return picture.isEmpty() ? QStringLiteral("Qx") : picture;
    return picture.isEmpty() ? study : study + QStringLiteral(" - ") + picture;
}

QString DefaultExportPath(const CQxView& view, const QString& suffix) {
    if (PrintedStudy().isEmpty())
        return QString();
    // No character a file name may not hold.
    QString name = PrintName(view);
    // A slash in the picture's name would otherwise be read as a folder by filePath.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QFileInfo(PrintedStudy()).absoluteDir().filePath(name + QLatin1Char('.') + suffix);
}

QString DefaultPdfPath(const CQxView& view) {
    return DefaultExportPath(view, QStringLiteral("pdf"));
}

QPrinter& ApplicationPrinter() {
    // Lives for the process: every view and dialog may use it until the program ends.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

bool HavePrinter() {
    const QPrinter& printer = ApplicationPrinter();
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        return true;
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool PrintView(CQxView& view, QWidget* parent, bool direct) {
    QPrinter& printer = ApplicationPrinter();
    printer.setDocName(PrintName(view));
    view.PreparePrinter(printer);
    // Printing to a file (no printer, or a file chosen last time): beside the study.
    const QString pdf = DefaultPdfPath(view);
    // Qt switches the printer to PDF output when the file name ends in .pdf, so this also selects
    // the format when there is no printer.
    if (!pdf.isEmpty() && (!HavePrinter() || printer.outputFormat() == QPrinter::PdfFormat))
        printer.setOutputFileName(pdf);
    if (!direct) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setMinMax(1, std::max(1, view.PrintPageCount(printer)));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    } else {
        // The shared printer may still hold the page range chosen in an earlier dialog.
        printer.setPrintRange(QPrinter::AllPages);
    }
    return Render(view, printer);
}

QString PageDescription(int firstPage, int lastPage) {
    const QStringList forms = ViewText(IDS_PAGE_DESCRIPTION).split(u'\n');
    if (firstPage == lastPage || forms.size() < 2) {
        QString text = forms.value(0);
        return text.replace(QStringLiteral("%u"), QString::number(firstPage));
    }
    QString text = forms.value(1);
    // Each step replaces just the first %u left, so the order matters: for pages 3 and 4, "%u-%u"
    // becomes "3-%u" and then "3-4".
    text.replace(text.indexOf(QStringLiteral("%u")), 2, QString::number(firstPage));
    text.replace(text.indexOf(QStringLiteral("%u")), 2, QString::number(lastPage));
    return text;
}

void PrintPreviewView(CQxView& view, QWidget* parent) {
    QPrinter& printer = ApplicationPrinter();
    printer.setDocName(PrintName(view));
    printer.setPrintRange(QPrinter::AllPages);
    view.PreparePrinter(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&view](QPrinter* p) { Render(view, *p); });
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
        auto describe = [&dialog, preview] {
            const int page = std::max(1, preview->currentPage());
            // The last page has no partner even when two are shown: page 3 of 4 is described as 3
            // and 4, page 4 as a single page.
            const bool two = preview->viewMode() != QPrintPreviewWidget::SinglePageView &&
                             page < preview->pageCount();
            dialog.setWindowTitle(ViewText(IDS_PREVIEW_TITLE) + QStringLiteral(" - ") +
                                  PageDescription(page, two ? page + 1 : page));
        };
        QObject::connect(preview, &QPrintPreviewWidget::previewChanged, &dialog, describe);
    }
    dialog.resize(900, 700);
    dialog.exec();
}

bool PrintSetup(QWidget* parent) {
    QPageSetupDialog dialog(&ApplicationPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintViewToPdf(CQxView& view, const QString& path) {
    // Written beside the target first, so a failed print leaves no half-written file.
    const QString partial = path + QStringLiteral(".part");
    bool ok = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        // Set explicitly, because the .part suffix of the working file would not make Qt choose
        // PDF.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(ApplicationPrinter().pageLayout());
        printer.setDocName(PrintName(view));
        view.PreparePrinter(printer);
        printer.setOutputFileName(partial);
        ok = Render(view, printer);
    }
    // Checked after the block above, whose end destroys the printer and so lets go of the file.
    ok = ok && QFileInfo(partial).size() > 0;
    if (ok) {
        // QFile::rename does not overwrite, so an existing target has to go first; it is kept when
        // printing failed.
        QFile::remove(path);
        ok = QFile::rename(partial, path);
    }
    if (!ok)
        QFile::remove(partial);
    return ok;
}

} // namespace qx
