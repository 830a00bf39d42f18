#include "ui/exchange/export_template_dialog.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <QApplication>
#include <QClipboard>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "exchange/configured_export.h"
#include "exchange/export_numbering.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/exchange/confirm_export_dialog.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"

namespace {

/// The captions of the result blocks. The dialog's texts stand in Swedish in every language.
const char* const blockNames[]{"Energibehov", "Effektbehov",     "Värmeproduktion",
                               "Förluster",   "Specifik energi", "Byggnadsparametrar"};

/// The caption of item `item` of block `block`. The texts run in the order of blockRowLabels, whose Swedish
/// names the workbook writes beside the figures; energy need and power need share theirs.
QString itemCaption(int block, int item) {
    const int firstText[exportBlockCount]{30848, 30848, 30868, 30888, 30902, 30920};
    return Strings(firstText[block] + item);
}

int lastRowOf(const Sheet& sheet) {
    int last = 0;
    for (const auto& [place, cell] : sheet.cells) last = std::max(last, place.first);
    return last;
}
int lastColumnOf(const Sheet& sheet) {
    int last = 0;
    for (const auto& [place, cell] : sheet.cells) last = std::max(last, place.second);
    return last;
}

QString workingTemplateFile() { return userFolder() + "/ExportTemplateFile.ETF"; }

}  // namespace

// Copy results to Excel
ExportTemplateDialog::ExportTemplateDialog(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(32413), parent), session_(session) {
    setModal(false);
    draft_.CopyOf(session.exportTemplate);
    for (int group = 1; group <= exportBlockCount; ++group)
        autoOrder_[group] = draft_.items[group - 1](-2) == 1;
    // Opening numbers the chosen blocks and items afresh, in list order.
    renumberChosen(draft_);

    auto* content = new QWidget;
    pages_ = new QStackedWidget;
    pages_->addWidget(content);
    preview_ = named("Test_PB", new QTableWidget);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->horizontalHeader()->setVisible(false);
    preview_->verticalHeader()->setVisible(false);
    pages_->addWidget(preview_);
    form().add(pages_, 1);

    Form main(bindings(), content);
    main.text(Strings(32414), draft_.TemplateName)  // Template
        .named("TemplateName");
    QList<Form> columns = main.columns({0, 0, 1});
    addOptions(columns[0]);
    addProjectGroup(columns[0]);
    addBlocks(columns[1]);
    addItemTabs(columns[2]);

    QPushButton* save =
        addButton(Strings(10042), [this] { session_.exportTemplate.CopyOf(draft_); });  // Save
    save->setObjectName("Save");
    buttonBox()->button(QDialogButtonBox::Ok)->setText(plainText(Strings(31646)));  // Ok
    buttonBox()->button(QDialogButtonBox::Cancel)->setText("Avbryt");
    addMenus();
}

void ExportTemplateDialog::addOptions(Form form) {
    Form layout = form.group(Strings(32415));  // Layout of the data
    layout
        .check(Strings(32416),  // Put the data in a new workbook
               draft_.KeepExcelOpen)
        .named("KeepExcelOpen");
    layout
        .check(Strings(32417),  // Split into day and night
               draft_.DayAndNightValue)
        .named("DayAndNightValue");
    layout
        .check(Strings(32418),  // Include the channel description
               draft_.AddDescription)
        .named("AddDescription");
    layout
        .check(Strings(32419),  // Include the header
               draft_.AddHeader)
        .named("AddHeader");
    layout
        .check(Strings(32420),  // Include the unit
               draft_.AddSort)
        .named("AddSort");
    layout
        .check(Strings(32421),  // Include name, comment and QH5 file
               draft_.AddMultiInfo)
        .named("AddMultiInfo");
    const Bound<int> orientation{[this] { return draft_.Orientation == "Portrait" ? 0 : 1; },
                                 [this](int rows) { draft_.Orientation = rows ? "Landscape" : "Portrait"; }};
    // The data of one run is written in columns or rows
    form.group(Strings(32422))
        .radios({}, orientation, {Option(0, Strings(32423)), Option(1, Strings(32424))}, Qt::Horizontal)
        .named("Orientation");
    form.radios({}, draft_.TotalOrPerM2,
                {Option(0, Strings(32425)), Option(1, Strings(32426))})  // Totals, or values per area
        .named("SortOption");
    form.button(Strings(32427),  // Copy for Excel
                [this] { exportOnce(); })
        .named("DoExport");
    form.check(Strings(32428),  // Quick command
               draft_.FastRun)
        .named("FastCommand");
    // Project mode, with its hint: each export makes a column in the same sheet
    form.check(Strings(32429), draft_.MakeExcelSheet)
        .named("MakeExcelSheet")
        .control()
        ->setToolTip(Strings(32430));
}

void ExportTemplateDialog::addProjectGroup(Form form) {
    Form project = form.group();  // of project mode, untitled
    // The group's boxes are a little narrower than a form's, so that the dialog fits a small screen.
    const int narrow = fontMetrics().averageCharWidth() * 24;
    project.visibleIf([this] { return draft_.MakeExcelSheet != 0; });
    project.line({bindings().button(Strings(32431),  // Create the Excel document and the first run
                                    [this] {
                                        if (draft_.Exceldok.isEmpty()) return noWorkbook();
                                        // This starts a new set of runs
                                        if (!Prompts(this, Strings(23215))
                                                 .withoutIcon()
                                                 .askYesNo(Strings(32434).arg(draft_.Exceldok)))
                                            return;
                                        startRunWorkbook(session_, draft_, this);
                                        handBack();
                                        Dialog::accept();
                                    }),
                  bindings().button(
                      Strings(32435),  // Add a run
                      [this] {
                          if (draft_.Exceldok.isEmpty()) return noWorkbook();
                          addRunToWorkbook(session_, draft_, this);
                          handBack();
                          Dialog::accept();
                      },
                      // Offered while a series is started: an add to a template reset or loaded
                      // without one would write its run before the workbook's first column.
                      [this] { return draft_.NextFreeColumn > 0; })});
    project
        .text(Strings(32436),  // Name of the run
              draft_.KörningsID)
        .named("KörningsID_Text")
        .control()
        ->setMinimumWidth(narrow);
    project.text("Kommentar", draft_.Kommentar).named("Kommentar_Text").control()->setMinimumWidth(narrow);
    const auto path = [this](const QString& field) {
        return Bound<QString>{[this, field] { return field == "QH5Fil" ? draft_.QH5Fil : draft_.Exceldok; },
                              [this, field](const QString& text) { draft_.SetProjektFiles(field, text); }};
    };
    project
        .text(Strings(32437),  // QH5 file
              path("QH5Fil"))
        .named("QH5Fil_Text")
        .append(named("GetFile_Command_0", browseButton([this] { browse(false); })))
        .control()
        ->setMinimumWidth(narrow);
    project
        .text(Strings(32438),  // Excel document (give the file name)
              path("Exceldok"))
        .named("Exceldok_namn")
        .append(named("GetFile_Command_1", browseButton([this] { browse(true); })))
        .control()
        ->setMinimumWidth(narrow);
}

void ExportTemplateDialog::addBlocks(Form form) {
    QLabel* explained = named("Label1", bindings().label([this] { return explanation(); }));
    explained->setWordWrap(true);
    explained->setMaximumWidth(200);
    explained->setMinimumHeight(explained->fontMetrics().lineSpacing() * 5);
    Form blocks = form.group(Strings(32439));  // Order
    blocks
        .check("Auto", {[this] { return autoOrder_[0]; },
                        [this](bool on) {
                            autoOrder_[0] = on;
                            if (on) SetAutoOrder(draft_, 0);
                        }})
        .named("OrdAuto_0");
    for (int b = 0; b < exportBlockCount; ++b) {
        QCheckBox* box = bindings().check(
            QString(blockNames[b]),
            {[this, b] { return draft_.blockOrder(b) > 0; }, [this, b](bool on) { clickEntry(0, b, on); }});
        QToolButton* order = orderButton(0, b, [this, b] { return int(draft_.blockOrder(b)); });
        blocks.line({named(QString("Group_%1").arg(b), box), named(QString("Order_%1").arg(b), order)});
    }
    form.add(explained);
}

QToolButton* ExportTemplateDialog::browseButton(const Action& browse) {
    auto* button = new QToolButton;
    button->setText("...");
    connect(button, &QToolButton::clicked, this, [this, button, browse] { bindings().edit(button, browse); });
    return button;
}

QToolButton* ExportTemplateDialog::orderButton(int group, int index, const std::function<int()>& order) {
    // The number of a chosen entry; a click moves the entry behind the others.
    auto* button = new QToolButton;
    button->setMinimumWidth(32);
    connect(button, &QToolButton::clicked, this, [this, button, group, index] {
        bindings().edit(button, [this, group, index] {
            if (group > 0) actualTab_ = group - 1;
            moveToEnd(draft_, group, index);
        });
    });
    bindings().watch(button, [button, order] {
        button->setText(QString::number(std::max(order(), 0)));
        // Offered for every chosen entry: on the last one, or while Auto keeps list order, a click leaves
        // the order as it is.
        button->setEnabled(order() > 0);
    });
    return button;
}

void ExportTemplateDialog::addItemTabs(Form form) {
    tabs_ = named("Selection_Tabs", form.tabs());
    for (int b = 0; b < exportBlockCount; ++b) {
        Form page = form.page(tabs_, QString(blockNames[b]));
        const int group = b + 1;
        page.check("Auto", autoOrder_[group]).named(QString("OrdAuto_%1").arg(group));
        page.heading(Strings(32439));  // Order
        const int rows = static_cast<int>(blockRowLabels(static_cast<ExportBlock>(b)).size());
        QList<Form> halves = page.columns({1, 1});
        for (int i = 0; i < rows; ++i) {
            QCheckBox* box = bindings().check(itemCaption(b, i),
                                              {[this, b, i] { return draft_.items[b](i) > 0; },
                                               [this, group, i](bool on) { clickEntry(group, i, on); }});
            QToolButton* order = orderButton(group, i, [this, b, i] { return int(draft_.items[b](i)); });
            halves[i < (rows + 1) / 2 ? 0 : 1].line({named(QString("Group_%1_%2").arg(group).arg(i), box),
                                                     named(QString("Order_%1_%2").arg(group).arg(i), order)});
            bindings().showIf(box, [this, group, i] { return offered(group, i); });
            bindings().showIf(order, [this, group, i] { return offered(group, i); });
        }
        if (b == static_cast<int>(ExportBlock::HeatBalance))
            page.group(Strings(27707))
                .radios(  // Unit: as the others, or the share of the losses
                    {}, draft_.HeatBalance_Option, {Option(0, Strings(32443)), Option(1, Strings(32444))});
    }
    // A block's tab shows while the block is chosen, and the tabs while any block is. After a change the
    // tab of the item last clicked is current again, or the first chosen block's while that one is hidden;
    // a tab the user chooses stays until then.
    bindings().watch(tabs_, [this] {
        int first = -1;
        for (int b = 0; b < exportBlockCount; ++b) {
            tabs_->setTabVisible(b, draft_.blockOrder(b) > 0);
            if (first < 0 && draft_.blockOrder(b) > 0) first = b;
        }
        tabs_->setVisible(first >= 0);
        if (choosingTab_ || first < 0) return;
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(tabs_->isTabVisible(actualTab_) ? actualTab_ : first);
    });
    QPushButton* all =
        bindings().button(Strings(32445), [this] { setAllOnTab(true); });  // Tick all on this tab
    QPushButton* none =
        bindings().button(Strings(32446), [this] { setAllOnTab(false); });  // Untick all on this tab
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        choosingTab_ = true;
        bindings().refresh();
        choosingTab_ = false;
    });
    form.line({all, none});
}

void ExportTemplateDialog::addMenus() {
    QMenu* file = addMenu(Strings(23232));  // File
    addEntry(file, Strings(32447),          // New empty template
             [this] { newTemplate(); });
    addEntry(file, Strings(32448),  // Open a template
             [this] { loadTemplate(); })
        ->setObjectName("MNULoad");
    addEntry(file, Strings(10042), [this] { saveTemplate(false); });
    addEntry(file, Strings(32449),  // Save as
             [this] { saveTemplate(true); })
        ->setObjectName("MNUSaveAs");
    file->addSeparator();
    addEntry(file, Strings(32450), [] {});  // Save and close, which has no command of its own
    addEntry(file, Strings(23233),          // Exit
             [this] { reject(); });
    addMenu(Strings(32451));  // Earlier templates, with no entries of its own
    previewEntry_ = addEntry(Strings(32452), [this] { togglePreview(); });  // Preview
}

void ExportTemplateDialog::clickEntry(int group, int index, bool chosen) {
    if (group > 0 && index >= entryCount(draft_, group)) {
        // One box per row: a box beyond the template's items adds them.
        ExportItems& items = draft_.items[group - 1];
        for (int i = items(-1); i <= index; ++i) items(i) = 0;
        items(-1) = static_cast<std::int16_t>(index + 1);
    }
    if (chosen)
        AddToOrder(draft_, group, index, autoOn(group));
    else
        RemoveFromOrder(draft_, group, index, 0, autoOn(group));
    if (group > 0) actualTab_ = group - 1;
    if (autoOrder_[0]) SetAutoOrder(draft_, 0);
}

bool ExportTemplateDialog::offered(int group, int index) const {
    // The template says how many items a tab has. The heat production has a row more than a new template
    // counts, and that last row keeps a box of its own.
    const int count = entryCount(draft_, group);
    const int rows = static_cast<int>(blockRowLabels(static_cast<ExportBlock>(group - 1)).size());
    const bool lastHeatRow = group == static_cast<int>(ExportBlock::BoughtEnergy) + 1 && index == rows - 1 &&
                             count == exportItemCounts[group - 1];
    return index < count || lastHeatRow;
}

void ExportTemplateDialog::moveToEnd(ExcelResults_Class& layout, int group, int index) const {
    AddToOrder(layout, group, index, autoOn(group));
    if (autoOrder_[0]) SetAutoOrder(layout, 0);
}

void ExportTemplateDialog::setAllOnTab(bool chosen) {
    const int group = tabs_->currentIndex() + 1;
    if (group < 1) return;  // no tab
    const int rows = static_cast<int>(blockRowLabels(static_cast<ExportBlock>(group - 1)).size());
    for (int i = 0; i < rows; ++i) {
        if (!offered(group, i)) continue;
        const bool now = i < entryCount(draft_, group) && draft_.items[group - 1](i) > 0;
        if (now != chosen) clickEntry(group, i, chosen);
    }
}

QString ExportTemplateDialog::explanation() const {
    const QString columns = Strings(draft_.DayAndNightValue != 0 ? 32454 : 32455);  // 3 columns, 1 column
    if (draft_.KeepExcelOpen == 0) return Strings(32456).arg(columns);  // The data goes to the clipboard
    return Strings(32457).arg(columns);                                 // A new sheet opens with the data
}

void ExportTemplateDialog::handBack() { session_.exportTemplate.CopyOf(draft_); }

bool ExportTemplateDialog::confirm() {
    handBack();
    session_.resultsQuick = session_.exportTemplate.FastRun == 1;
    return true;
}

void ExportTemplateDialog::closeEvent(QCloseEvent* event) {
    // However the window closes, the main menu's fast mark follows the template's fast run.
    session_.resultsQuick = session_.exportTemplate.FastRun == 1;
    Dialog::reject();
    event->accept();
}

void ExportTemplateDialog::reject() {
    const QString changed = draft_.Different(session_.exportTemplate);
    if (changed != "EQUAL" && !Prompts(this, Strings(32458))  // Close: changed values are not saved
                                   .withoutIcon()
                                   .askYesNo(Strings(32459).arg(changed)))
        return;
    session_.resultsQuick = session_.exportTemplate.FastRun == 1;
    Dialog::reject();
}

void ExportTemplateDialog::noWorkbook() {
    // Cancel stops an export that is under way.
    if (Prompts(this, Strings(32432)).withoutIcon().choose(Strings(32433), {"OK", "Cancel"}) !=
        0)  // No Excel file chosen
        draft_.Break_Local = -1;
}

void ExportTemplateDialog::exportOnce() {
    handBack();
    Workspace& workspace = session_.workspace();
    const Run* run = workspace.run();
    if (!run) {
        prompts().warn(Strings(24500));  // Nothing to export
        return Dialog::reject();
    }
    ExcelResults_Class layout = draft_;
    layout.Test = 0;
    Sheet sheet;
    sheet.name = "Sheet1";  // a new workbook's first sheet
    Prompts messages(this);
    Export(layout, sheet, {*run, *run->inputs, workspace.projectPath()}, 1, 1, &messages);
    if (layout.KeepExcelOpen == 1)
        exportWorkbook(this, workspace, {sheet});
    else
        QApplication::clipboard()->setText(sheet.tabSeparated(lastRowOf(sheet), lastColumnOf(sheet)));
    Dialog::reject();
}

void ExportTemplateDialog::browse(bool workbook) {
    // The dialog opens in the file's folder, with no filter, ending or name of its own. The templates'
    // dialogs set no folder and open where this one last opened.
    startFolder_ = folderPart(workbook ? draft_.Exceldok : draft_.QH5Fil);
    const QString chosen = prompts().fileToSave(startFolder_, {}, {});
    if (chosen.isEmpty()) return;
    rememberFolder(chosen);
    draft_.SetProjektFiles(workbook ? "Exceldok" : "QH5Fil", chosen);
}

void ExportTemplateDialog::newTemplate() {
    if (!Prompts(this, Strings(32460)).withoutIcon().askYesNo(Strings(32461))) return;
    draft_.reset();
    renumberChosen(draft_);
}

void ExportTemplateDialog::loadTemplate() {
    const QString path = prompts().fileToOpen(startFolder_, {});
    if (path.isEmpty()) return;
    rememberFolder(path);
    draft_.load(readLines(path));
    // The two files share the project file's folder.
    draft_.SetProjektFiles("QH5Fil", draft_.QH5Fil);
    renumberChosen(draft_);
}

void ExportTemplateDialog::saveTemplate(bool askName) {
    QString path;
    if (askName) {
        path = prompts().fileToSave(startFolder_, {}, {});
        if (path.isEmpty()) return;  // nothing written
        rememberFolder(path);
    }
    writeLines(workingTemplateFile(), draft_.Save());
    if (askName) writeLines(path, draft_.Save());
}

void ExportTemplateDialog::rememberFolder(const QString& path) {
    // Later file dialogs start where this file was chosen.
    session_.workspace().settings().folders(FileKind::Project).SetDir(path);
}

void ExportTemplateDialog::togglePreview() {
    const bool open = pages_->currentIndex() == 0;
    previewEntry_->setText(Strings(open ? 32453 : 32452));  // Close the preview, preview
    if (open) showPreview();
    pages_->setCurrentIndex(open ? 1 : 0);
}

void ExportTemplateDialog::showPreview() {
    Workspace& workspace = session_.workspace();
    const Run* run = workspace.run();
    ExcelResults_Class layout = draft_;
    layout.Test = 1;
    Sheet grid;
    Prompts messages(this);
    if (run) Export(layout, grid, {*run, *run->inputs, workspace.projectPath()}, 1, 1, &messages);
    const bool portrait = layout.Orientation == "Portrait";
    const int rows = std::min(250, portrait ? CountRows(layout) : CountCols(layout, 1));
    const int columns = std::min(250, portrait ? CountCols(layout, 1) : CountRows(layout));
    preview_->clear();
    preview_->setRowCount(rows);
    preview_->setColumnCount(columns);
    for (const auto& [place, cell] : grid.cells) {
        const QString text =
            std::holds_alternative<QString>(cell.value)
                ? std::get<QString>(cell.value)
                : formatNumber(std::get<double>(cell.value),
                               cell.format.isEmpty() ? QStringView(u"0") : QStringView(cell.format));
        preview_->setItem(place.first - 1, place.second - 1, new QTableWidgetItem(text));
    }
    preview_->resizeColumnsToContents();
}
