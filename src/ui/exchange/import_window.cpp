#include "ui/exchange/import_window.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "exchange/import_catalogue.h"
#include "exchange/spreadsheet_import.h"
#include "exchange/workbook_reader.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "project/project.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/workspace.h"

ImportWindow::ImportWindow(ExchangeSession& session, QWidget* parent)
    : Dialog("Importera Exceldata", parent, Buttons::Close), session_(session) {
    setModal(false);
    Form book = form().group("Välj den excel bok som innehåller indata");
    book.text({}, workbook_).named("BokLista").append(bindings().button("...", [this] {
        const QString path = prompts().fileToOpen(folderPart(session_.workspace().projectPath()),
                                                  Strings(17091) + " (*.xlsx)");  // Workbooks
        if (!path.isEmpty()) workbook_ = path;
    }));
    Options variants;
    for (int i = 0; i < importVariantCount; ++i) variants << Option(i, importVariant(i).caption);
    form().group("50 + projekt").radios({}, variant_, variants, Qt::Horizontal).named("Option_50plus");
    addButton("Importera data", [this] { import(); })->setObjectName("Import_Command");
    addDefinitionGrid();
    QMenu* file = addMenu("Arkiv");
    for (const char* entry : {"Hämta mallfil", "Spara i mallfil", "Spara som ...", "Spara ändringar"})
        file->addAction(entry)->setEnabled(false);  // no import definitions are kept in files
    file->addSeparator();
    addEntry(file, "Avsluta", [this] { reject(); });
}

void ImportWindow::addDefinitionGrid() {
    const QStringList heads{"DataNamn",   "DataTyp",
                            "Excel fil",  "Flik",
                            "Cell",       "Antal rader",
                            "Antal kol.", "Typ av indata",
                            "Index",      "",
                            "",           "",
                            "",           ""};
    auto* grid = named("DataGrid", new QTableWidget(definitions_, static_cast<int>(heads.size())));
    grid->setHorizontalHeaderLabels(heads);
    const QList<ImportDataName>& names = importDataNames();
    for (int row = 0; row < definitions_; ++row) {
        auto* name = new QComboBox;
        for (const ImportDataName& entry : names) name->addItem(entry.name);
        grid->setCellWidget(row, 0, name);
        grid->setItem(row, 1, new QTableWidgetItem("Basprogram"));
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
    form().group("Antal indata").add(grid, 1);
}

void ImportWindow::import() {
    Workspace& workspace = session_.workspace();
    if (workbook_.isEmpty()) return prompts().warn("Select a book!");
    ReadWorkbook book;
    try {
        book = readWorkbook(workbook_);
    } catch (const Error& error) {
        return prompts().warn("ERROR! " + error.message());
    }
    const auto result = importBuilding(book, importVariant(variant_).column, workspace.project());
    if (const auto* fault = std::get_if<ImportFault>(&result))
        return prompts().warn("ERROR! " + fault->cell + ": " + fault->reason);
    workspace.commit(std::get<Project>(result), "IMPORT FROM EXCEL");
    accept();
}
