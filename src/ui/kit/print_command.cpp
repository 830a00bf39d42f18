#include "ui/kit/print_command.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <memory>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/reports/report_variables.h"
#include "platform/error.h"
#include "project/project.h"
#include "ui/kit/dialog.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

bool printOnPrinter(QWidget* parent, Workspace& workspace, const Printout& printout, PrinterChoice asking) {
    const QPrinterInfo preferred = QPrinterInfo::printerInfo(workspace.settings().printerName);
    QPrinter printer(preferred.isNull() ? QPrinterInfo::defaultPrinter() : preferred,
                     QPrinter::HighResolution);
    useStandardPaper(printer);
    const bool chooses = asking == PrinterChoice::AsTheSettingsSay && workspace.settings().SelectedPrinter;
    const bool mustAsk = chooses || printer.printerName().isEmpty();
    if (mustAsk && QPrintDialog(&printer, parent).exec() != QDialog::Accepted) return false;
    const BusyCursor busy;
    printOn(printer, letterheadOf(workspace), printout);
    return true;
}

bool printAsPdf(QWidget* parent, Workspace& workspace, const Printout& printout) {
    const QString folder = workspace.settings().folders.DirName(FileKind::Reports);
    // After the project's file; a project not yet saved goes by its name, or else as untitled.
    QString project = QFileInfo(workspace.projectPath()).completeBaseName();
    if (project.isEmpty())
        project = workspace.project().identification.Bs_beskriv(IdText::ProjectName).trimmed();
    if (project.isEmpty()) project = Strings(222);  // Untitled
    project.replace(QRegularExpression(R"([\\/:*?"<>|])"), "-");
    const QString proposal = folder + '/' + project + ".pdf";
    // Save as PDF; PDF documents
    const QString path = Prompts(parent, Strings(13023)).fileToSave(proposal, Strings(13024), "pdf");
    if (path.isEmpty()) return false;
    printToPdf(path, letterheadOf(workspace), printout);
    workspace.settings().folders.remember(FileKind::Reports, path);
    openWithDesktop(parent, path);
    return true;
}

}  // namespace

HeaderValue headerValueOf(Workspace& workspace) {
    const auto freeText = [](int n) {
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (const auto* source = dynamic_cast<const FreeTextSource*>(window);
                source && window->isVisible())
                return source->freeText(n);
        return QString();
    };
    auto catalogue = std::make_shared<DataContainer>(
        VariableSources{.project = &workspace.project(), .run = workspace.run(), .freeText = freeText});
    return [catalogue](int number, int index) {
        // Numbers above 1500 are the report generator's free texts, up to 2499.
        if (number <= 1500 && !VariableNumbers::contains(number)) return QString();
        return catalogue->FormatedValue(number, {.timePart = index,
                                                 .areaBasis = 1,
                                                 .quantityKind = 1,
                                                 .magnitude = 0,
                                                 .decimals = 1,
                                                 .withUnit = 1});
    };
}

Letterhead letterheadOf(Workspace& workspace) {
    return makeLetterhead(workspace.project(), workspace.projectPath(), workspace.climate(),
                          workspace.settings(), QDateTime::currentDateTime(), DayType::Workday,
                          headerValueOf(workspace));
}

bool print(QWidget* parent, Workspace& workspace, const Printout& printout, PrinterChoice asking) {
    try {
        if (QPrinterInfo::availablePrinterNames().isEmpty()) return printAsPdf(parent, workspace, printout);
        return printOnPrinter(parent, workspace, printout, asking);
    } catch (const PrintStopped&) {  // the user has been told
    } catch (const Error& error) {
        Prompts(parent, Strings(2730)).warn(error.message());  // Printing failed
    }
    return false;
}

QPushButton* addPrintButton(Dialog& dialog, Workspace& workspace, Printout printout, const QString& caption) {
    return dialog.addButton(caption, [&dialog, &workspace, printout = std::move(printout)] {
        if (dialog.bindings().confirmFields()) print(&dialog, workspace, printout);
    });
}
