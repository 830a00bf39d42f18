#include "exchange/result_workbook.h"

#include "core/messages.h"
#include "exchange/workbook_editor.h"
#include "platform/error.h"
#include "platform/paths.h"

namespace {

bool runPossible(const ExcelResults_Class& layout, Messages& messages) {
    if (layout.CheckRunPossibility()) return true;
    messages.setTitle("Ofullständigt!");
    messages.informPlainly(layout.QH5Fil.isEmpty() ? "QH5 fil saknas" : "KörningsID saknas");
    return false;
}

void writeRunHead(Sheet& sheet, int column, const QString& runFile, const ExcelResults_Class& layout) {
    sheet.setText(1, column, runFile);
    sheet.setText(2, column, layout.KörningsID);
    sheet.setText(3, column, layout.Kommentar);
}

/// Saves the run's project; a failure is told, as the run already stands in the workbook.
void saveProject(const SaveRunProject& saveRun, const QString& path, Messages& messages) {
    try {
        saveRun(path);
    } catch (const Error& error) {
        messages.warn(error.message());
    }
}

}  // namespace

bool StartExcelDoc(ExcelResults_Class& layout, const ExportSource& source, Messages& messages,
                   const SaveRunProject& saveRun) {
    if (!runPossible(layout, messages)) return false;
    layout.NextFreeColumn = 1;
    const QString path = layout.Exceldok;
    messages.setTitle("Ny fil");
    if (!fileExists(path) && !folderExists(path) &&
        !messages.askYesNoPlainly("EXCEL fil hittas ej vill du skapa följande fil?\n" + path))
        return false;

    ExcelResults_Class written = layout;
    const QString runFile = written.runFileName(1);
    Sheet sheet;
    sheet.name = "Sheet1";  // a new workbook's first sheet
    sheet.setText(1, 1, "QH5 filer");
    sheet.setText(2, 1, "KörningsID'er");
    sheet.setText(3, 1, "Kommentarer");
    writeRunHead(sheet, 2, runFile, written);
    written.Test = 0;
    Export(written, sheet, source, 4, 1, &messages);

    while (true) {
        try {
            if (!folderPart(path).isEmpty()) makeFolder(folderPart(path));
            writeWorkbook(path, {sheet});
            break;
        } catch (const Error& error) {
            // Something in the workbook's place that cannot be removed is asked about until it is gone; that
            // is most often a workbook held open by a spreadsheet program. Any other failure is told with its
            // own reason, once, and the run is not counted: the workbook does not hold it.
            if (!folderExists(path)) {
                messages.warn(error.message());
                return false;
            }
            const auto answer = messages.choosePlainly(
                "EXCEL filen \n" + path + "\nÄr öppen! stäng den och tryck på ok.", {"OK", "Cancel"});
            if (answer != 0) return false;
        }
    }
    written.Act_NrOfRun = 1;
    layout = written;
    saveProject(saveRun, runFile, messages);
    return true;
}

bool AddExcelDoc(ExcelResults_Class& layout, const ExportSource& source, Messages& messages,
                 const SaveRunProject& saveRun) {
    if (!runPossible(layout, messages)) return false;
    const QString path = layout.Exceldok;
    if (!fileExists(path)) {
        messages.setTitle("Saknad fil");
        messages.informPlainly("EXCEL fil hittas ej!\n" + path);
        return false;
    }
    ExcelResults_Class written = layout;
    written.Act_NrOfRun = static_cast<std::int16_t>(written.Act_NrOfRun + 1);
    const QString runFile = written.runFileName(written.Act_NrOfRun);
    // A free column below 2, from a damaged template, would write the run over the titles of column 1.
    const int column = std::max<int>(written.NextFreeColumn, 2);
    Sheet run;
    writeRunHead(run, column, runFile, written);
    written.Test = 0;
    Export(written, run, source, 4, column, &messages);
    try {
        WorkbookEditor editor(path);
        const QString sheet = editor.sheetNames().value(0, "Sheet1");
        for (const auto& [place, cell] : run.cells) {
            if (const auto* number = std::get_if<double>(&cell.value))
                editor.setNumber(sheet, place.first, place.second, *number, cell.format);
            else
                editor.setText(sheet, place.first, place.second, std::get<QString>(cell.value));
        }
        editor.save(path);
    } catch (const Error& error) {
        messages.warn(error.message());
        return false;
    }
    layout = written;
    saveProject(saveRun, runFile, messages);
    return true;
}
