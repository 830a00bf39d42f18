#include "ui/exchange/import_window.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "core/settings/program_settings.h"
#include "exchange/import_catalogue.h"
#include "exchange/spreadsheet_import.h"
#include "exchange/workbook_reader.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "project/project.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

ImportWindow::ImportWindow(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(30280), parent, Buttons::Close), session_(session) {
    setModal(false);
    Form book = form().group(Strings(30281));  // Choose the workbook that holds the input
    book.text({}, workbook_).named("BokLista").append(bindings().button("...", [this] {
        const QString path = prompts().fileToOpen(folderPart(session_.workspace().projectPath()),
                                                  Strings(17091) + " (*.xlsx)");  // Workbooks
        if (!path.isEmpty()) workbook_ = path;
    }));
    Options variants;
    for (int i = 0; i < importVariantCount; ++i) variants << Option(i, importVariant(i).caption);
    form().group(Strings(30282)).radios({}, variant_, variants, Qt::Horizontal).named("Option_50plus");
    addButton(Strings(30283) /* Import data */, [this] { import(); })->setObjectName("Import_Command");
    addDefinitionGrid();
    QMenu* file = addMenu(Strings(30284));  // File
    addEntry(file, Strings(30285) /* Load template file */, [this] {
        loadTemplate();
    })->setObjectName("MNU_Load");
    // Save in template file, save as, save changes: no import definition is kept in a file.
    for (const int entry : {30286, 30287, 30288}) file->addAction(Strings(entry))->setEnabled(false);
    file->addSeparator();
    addEntry(file, Strings(30289) /* Exit */, [this] { reject(); });
}

void ImportWindow::loadTemplate() {
    Adress& folders = session_.workspace().settings().folders;
    const QString path = Prompts(this).fileToOpen(folders.DirName(FileKind::Project), {});
    if (path.isEmpty()) return;
    // Later dialogs start in the template's folder. No import template has contents to read yet.
    folders(FileKind::Project).SetDir(path);
}

void ImportWindow::addDefinitionGrid() {
    // Data name and type, workbook, sheet, cell, rows, columns, kind of input and the indexes
    QStringList heads = numberedTexts(30290, 30298);
    for (int i = 0; i < 5; ++i) heads << QString();
    auto* grid = named("DataGrid", new QTableWidget(definitions_, static_cast<int>(heads.size())));
    grid->setHorizontalHeaderLabels(heads);
    const QList<ImportDataName>& names = importDataNames();
    for (int row = 0; row < definitions_; ++row) {
        auto* name = new QComboBox;
        for (const ImportDataName& entry : names) name->addItem(entry.name);
        grid->setCellWidget(row, 0, name);
        grid->setItem(row, 1, new QTableWidgetItem(Strings(30299)));
        for (const auto& [column, text] : {std::pair{2, "excel.xls"}, {3, "excel.xls"}, {4, "A1"}})
            grid->setItem(row, column, new QTableWidgetItem(text));
        const auto showIndexes = [grid, row, &names](int chosen) {
            const int count = names.value(chosen).indexCount;
            for (int i = 0; i < 6; ++i) {
                auto* cell = new QTableWidgetItem(i < count ? "0" : "");
                if (i >= count) cell->setFlags(Qt::NoItemFlags);
                grid->setItem(row, 8 + i, cell);
            }
        };
        showIndexes(0);
        connect(name, &QComboBox::currentIndexChanged, grid, showIndexes);
    }
    grid->resizeColumnsToContents();
    grid->setMinimumSize(960, 300);
    form().group(Strings(30300) /* Number of inputs */).add(grid, 1);
}

void ImportWindow::import() {
    Workspace& workspace = session_.workspace();
    if (workbook_.isEmpty()) return prompts().warn(Strings(30301));
    ReadWorkbook book;
    try {
        book = readWorkbook(workbook_, {importedSheetName});
    } catch (const Error& error) {
        return prompts().warn(Strings(30302) + " " + error.message());
    }
    const auto result = importBuilding(book, importVariant(variant_).column, workspace.project());
    if (const auto* fault = std::get_if<ImportFault>(&result))
        return prompts().warn(Strings(30302) + " " + fault->cell + ": " + fault->reason);
    workspace.commit(std::get<Project>(result), Strings(30280));  // Import Excel data
    accept();
}
