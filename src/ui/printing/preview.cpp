#include "ui/printing/preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

void previewPrintout(QWidget* parent, Workspace& workspace, const Printout& printout) {
    const QPrinterInfo preferred = QPrinterInfo::printerInfo(workspace.settings().printerName);
    QPrinter printer(preferred.isNull() ? QPrinterInfo::defaultPrinter() : preferred);
    // Without a printer the preview's print button writes a PDF file.
    if (printer.printerName().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
    useStandardPaper(printer);
    const Letterhead letterhead = letterheadOf(workspace);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle("Förhandsgranska");  // the same in every language
    preview.resize(900, 740);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* device) {
        try {
            printOn(*device, letterhead, printout, PrintTarget::Screen);
        } catch (const Error& error) {
            // Printing failed: why. The program goes on, so there is nothing to abort, and the preview's own
            // buttons print again.
            Prompts(&preview, Strings(2774)).warn(Strings(2773) + '\n' + error.message());
        }
    });
    preview.exec();
}
