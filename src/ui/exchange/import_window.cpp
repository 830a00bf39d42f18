#include "ui/exchange/import_window.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/number_input.h"
#include "core/rounding.h"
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
    // Save in template file, save as, save changes and exit have no command: no import definition is kept in
    // a file, and the window closes by Avbryt or its close box. They stay in use, doing nothing.
    file->addAction(Strings(30286))->setObjectName("MNU_Save");
    file->addAction(Strings(30287))->setObjectName("MNU_Save_As");
    file->addSeparator();
    file->addAction(Strings(30288))->setObjectName("MNU_Store");
    file->addAction(Strings(30289))->setObjectName("MNU_Exit");
    QPushButton* cancel = buttonBox()->button(QDialogButtonBox::Close);
    cancel->setText(Strings(23227));  // Avbryt
    cancel->setObjectName("Cancel");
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
    grid->setVerticalHeaderLabels(QStringList(definitions_, "DataNr_Label"));
    const QList<ImportDataName>& names = importDataNames();
    const auto editableList = [](const QString& text) {
        auto* list = new QComboBox;
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);  // a typed text is never taken into the list
        list->setEditText(text);
        return list;
    };
    // The index boxes of a row up to the datum's count are shown; a hidden one keeps what it holds.
    const auto showIndexes = [grid](int row, int count) {
        for (int i = 0; i < 6; ++i) {
            QTableWidgetItem* box = grid->item(row, 8 + i);
            const bool shown = i < count;
            if (shown == (box->flags() != Qt::NoItemFlags)) continue;
            if (shown) {
                box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                box->setText(box->data(Qt::UserRole).toString());
            } else {
                box->setData(Qt::UserRole, box->text());
                box->setFlags(Qt::NoItemFlags);
                box->setText({});
            }
        }
    };
    std::vector<QComboBox*> choices;
    for (int row = 0; row < definitions_; ++row) {
        auto* name = editableList("Data");
        auto* choice = editableList("Data");
        grid->setCellWidget(row, 0, name);
        grid->setCellWidget(row, 1, choice);
        for (const auto& [column, text] :
             {std::pair{2, "excel.xls"}, {3, "excel.xls"}, {4, "A1"}, {5, "NrOfRow"}, {6, "NrOfRow"}})
            grid->setItem(row, column, new QTableWidgetItem(text));
        grid->setCellWidget(row, 7, editableList("InDataType_Combo"));  // no kinds of input are offered
        for (int i = 0; i < 6; ++i) grid->setItem(row, 8 + i, new QTableWidgetItem("0"));
        connect(name, &QComboBox::activated, grid,
                [row, showIndexes, &names](int chosen) { showIndexes(row, names.value(chosen).indexCount); });
        // The base program's data: the row offers every name of the catalogue, the first chosen.
        connect(choice, &QComboBox::activated, grid, [row, name, showIndexes, &names](int chosen) {
            if (chosen != 0) return;
            name->clear();
            for (const ImportDataName& entry : names) name->addItem(entry.name);
            name->setCurrentIndex(0);
            showIndexes(row, names.value(0).indexCount);
        });
        choices.push_back(choice);
    }
    grid->resizeColumnsToContents();
    // Room for the longest data names and for the kind of input's own text.
    grid->setColumnWidth(0, 240);
    grid->setColumnWidth(7, 170);
    grid->setMinimumSize(960, 300);

    auto* scroll = named("VScroll", new QScrollBar(Qt::Vertical));
    connect(scroll, &QScrollBar::valueChanged, grid, [choices] {
        for (QComboBox* choice : choices) {
            choice->clear();
            choice->addItem(Strings(30299));  // Base program
            choice->setCurrentIndex(0);
            emit choice->activated(0);
        }
    });
    // Scroll bars run from 0 up here: a count below 18 leaves the bar at 0 alone.
    auto* count = named("NrOfData", new QLineEdit("NrOfData"));
    count->setMaximumWidth(120);
    connect(count, &QLineEdit::textEdited, scroll, [scroll](const QString& text) {
        scroll->setRange(0, roundToInt(leadingNumber(text)) - 18);
        scroll->setValue(0);
        scroll->setPageStep(19);
    });
    auto* beside = new QHBoxLayout;
    beside->addWidget(new QLabel(Strings(30300)));  // Number of inputs
    beside->addWidget(count);
    for (int i = 0; i < 3; ++i) {
        // Set all to this: no action is given them, and they are left in use as the window was made.
        beside->addWidget(named("EqualAll_Command" + QString::number(i), new QPushButton(Strings(23213))));
    }
    beside->addStretch();
    auto* panel = new QWidget;
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(beside, 0, 0, 1, 2);
    layout->addWidget(grid, 1, 0);
    layout->addWidget(scroll, 1, 1);
    form().group().add(panel, 1);
}

void ImportWindow::import() {
    Workspace& workspace = session_.workspace();
    if (workbook_.isEmpty()) return prompts().withoutIcon().warn(Strings(30301));  // Select a book!
    ReadWorkbook book;
    try {
        book = readWorkbook(workbook_, {importedSheetName});
    } catch (const Error&) {
        return prompts().withoutIcon().warn(Strings(30302));  // ERROR!
    }
    const auto result = importBuilding(book, importVariant(variant_).column, workspace.project());
    if (std::holds_alternative<ImportFault>(result)) return prompts().withoutIcon().warn(Strings(30302));
    const Project& imported = std::get<Project>(result);
    workspace.commit(imported, Strings(23214));  // IMPORT FROM EXCEL
    // A climate that cannot be loaded leaves the project as it was, and a year that cannot be calculated is
    // told by the shell with its reason: either way the window stays for another try.
    if (workspace.project().site.climate != imported.site.climate || !workspace.run()) return;
    accept();
}
