// Print, direct print, Print Preview and Print Setup of the views through Qt Print Support.
// One printer object serves the whole program: Print Setup changes it and every later print
// uses it. With no printer installed, the print dialog still offers printing to a PDF file.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace qx {

class CQxView;

// The application's printer (created on first use, high resolution).
QPrinter& ApplicationPrinter();

// True when a real printer stands behind the application's printer (a chosen one or the
// system's default); false when there is none (printing then goes to a file only).
bool HavePrinter();

// The study whose views are printed (empty: one without a file yet): a print job is named
// after it and the view's picture ("net1 - ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ"), and printing to a PDF file
// proposes that name beside the study.
void SetPrintedStudy(const QString& path);
// The job name of a view's print, and the PDF file it proposes (empty without a study file).
QString PrintName(const CQxView& view);
QString DefaultPdfPath(const CQxView& view);
// The same name with another suffix ("dxf"), beside the study.
QString DefaultExportPath(const CQxView& view, const QString& suffix);

// Print (57607): the print dialog on the application's printer, then the pages the user
// chose. Direct print (57608): no dialog. False when cancelled or nothing was printed. With
// no printer (printing to a file), the file proposed is DefaultPdfPath.
bool PrintView(CQxView& view, QWidget* parent, bool direct);

// Print Preview (57609): a modal preview of the view's pages; its title carries the page
// description ("Σελίδα %u" / "Σελίδες %u-%u").
void PrintPreviewView(CQxView& view, QWidget* parent);

// Print Setup (57606): the page-setup dialog on the application's printer. True on OK; the
// caller then calls OnPrinterChanged of every view (WM_PRINTER_CHANGED).
bool PrintSetup(QWidget* parent);

// Prints every page of the view into a PDF file, with no dialog. False (and no file left)
// when the file cannot be written.
bool PrintViewToPdf(CQxView& view, const QString& path);

// The page description of the print preview: "Σελίδα %u" for one page shown, "Σελίδες %u-%u"
// for two.
QString PageDescription(int firstPage, int lastPage);

} // namespace qx
