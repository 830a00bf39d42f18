#include "ui/reports/report_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include "climate/climate_folders.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/reports/definition_file.h"
#include "exchange/reports/report_reception.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/library/libraries.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"
#include "ui/reports/report_panels.h"
#include "ui/reports/report_pictures.h"
#include "ui/reports/variable_panels.h"

using namespace Qt::StringLiterals;

namespace {

/// An empty picture beside the definition, shown when the window opens; a press of the right button hides it.
class RightPressHides : public QFrame {
public:
    RightPressHides() {
        setObjectName(u"Picture2"_s);
        setFrameShape(QFrame::Box);
        setFixedSize(32, 32);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) hide();
        QFrame::mousePressEvent(event);
    }
};

}  // namespace

ReportWindow::ReportWindow(Workspace& workspace, ReportHost host, QWidget* parent)
    : QDialog(parent),
      session_(std::make_unique<ReportSession>(workspace)),
      told_(std::make_unique<Prompts>(this)),
      host_(std::move(host)) {
    setWindowTitle(Strings(4321));  // Report generator
    session_->catalogue.sources().messages = told_.get();
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar;
    layout->setMenuBar(menus);
    QMenu* files = menus->addMenu(Strings(30355));  // Files
    saveEntry_ = files->addAction(Strings(30356),   // Save the report instruction file
                                  QKeySequence(u"Ctrl+S"_s), this, [this] { saveDefinition(); });
    files->addAction(Strings(30357) /* Properties */, this, [this] { showProperties(); });
    QMenu* commands = menus->addMenu(Strings(30358));  // Commands
    commands->addAction(Strings(30359) /* Variables */, this, [this] { showVariables(); });
    commands->addAction(Strings(30360) /* Simulation files */, this, [this] { showSimulationFiles(); });
    commands->addSeparator();
    generateEntry_ = commands->addAction(Strings(30361) /* Generate the word file */, this,
                                         [this] { GenerateWordReport(); });
    pages_ = new QStackedWidget;
    layout->addWidget(pages_);
    buildStartPage();
    buildDefinitionPage();
    // Until a definition is read the template's box and the save folder show their own names.
    session_->definition.TempletFileName = u"TempletFileName"_s;
    session_->definition.SaveArea = u"SaveArea"_s;
    // The value memory starts with the open project's values in the first sets.
    for (int set = 0; set <= 4; ++set) session_->values.SetDataMemory(set);
    refreshDefinitions();
    refresh();
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::showEvent(QShowEvent* event) {
    session_->chart = Chart();
    refreshDefinitions();
    diagramDel_->setEnabled(false);
    QDialog::showEvent(event);
}

void ReportWindow::buildStartPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(Strings(30362)), 0, 0);
    definitions_ = new QListWidget;
    definitions_->setMinimumSize(300, 220);
    grid->addWidget(definitions_, 1, 0);
    // An arrow up at the list while there is a definition to choose, beside the help that says what to do.
    auto* help = new QHBoxLayout;
    arrow_ = new QLabel(u"\u2B06"_s);
    arrow_->setObjectName(u"Arrow"_s);
    help->addWidget(arrow_);
    selectHelp_ = new QLabel;
    selectHelp_->setObjectName(u"SelectHelp"_s);
    help->addWidget(selectHelp_, 1);
    grid->addLayout(help, 2, 0);
    auto* buttons = new QVBoxLayout;
    auto button = [&](const QString& caption, auto action) {
        auto* b = new QPushButton(caption);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
        return b;
    };
    button(Strings(30363) /* New */, [this] { newDefinition(); });
    edit_ = button(Strings(30364) /* Edit */, [this] { pages_->setCurrentIndex(1); });
    generate_ = button(Strings(30365) /* Generate */, [this] { GenerateWordReport(); });
    button(Strings(30119), [this] { reject(); });  // Cancel
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1, 2, 1);
    auto* side = new QVBoxLayout;
    for (QLabel*& label : InstLabel) {
        label = new QLabel;
        label->setWordWrap(true);
        side->addWidget(label);
    }
    selectedReport_ = new QWidget;
    selectedReport_->setObjectName(u"SelectedReport"_s);
    auto* selected = new QVBoxLayout(selectedReport_);
    selected->setContentsMargins(0, 0, 0, 0);
    auto* compare = new QGroupBox(Strings(30366));
    auto* rows = new QGridLayout(compare);
    for (int i = 0; i < 6; ++i) {
        refFileLabels_[i] = new QLabel(QString::number(i + 1));
        // The boxes show the files that the definition holds; a path typed there would be shown but not read.
        refFiles_[i] = new QLineEdit;
        refFiles_[i]->setObjectName(u"RefFile"_s + QString::number(i));
        refFiles_[i]->setReadOnly(true);
        refFiles_[i]->setMinimumWidth(320);
        refFileGet_[i] = new QPushButton(u"..."_s);
        refFileGet_[i]->setObjectName(u"RefFileGet"_s + QString::number(i));
        refFileGet_[i]->setAccessibleName(Strings(30366) + u' ' + QString::number(i + 1));
        rows->addWidget(refFileLabels_[i], i, 0);
        rows->addWidget(refFiles_[i], i, 1);
        rows->addWidget(refFileGet_[i], i, 2);
        connect(refFileGet_[i], &QPushButton::clicked, this, [this, i] {
            const QString path = chooseProjectFile(*session_, this);
            QStringList& files = session_->definition.RefFiles;
            // The further files are one list as long as their count, so it has no place beyond its end to
            // keep a file in; the rows beyond the count are hidden.
            if (path.isEmpty() || i >= files.size()) return;
            files[i] = path;
            refFiles_[i]->setText(path);
        });
    }
    selected->addWidget(compare);
    auto* referenceFrame = new QGroupBox(Strings(30367));
    auto* reference = new QHBoxLayout(referenceFrame);
    // The frame's box, which the window neither fills nor reads: "..." chooses the definition's reference.
    referenceFile_ = new QLineEdit;
    referenceFile_->setObjectName(u"ReferenceFile1"_s);
    referenceFile_->setReadOnly(true);
    reference->addWidget(referenceFile_);
    auto* chooseReference = new QPushButton(u"..."_s);
    chooseReference->setObjectName(u"Command1"_s);
    chooseReference->setAccessibleName(Strings(30396));  // Reference file
    reference->addWidget(chooseReference);
    // The frame's own pair of options, which the window neither sets nor reads.
    auto* current = new QRadioButton(Strings(30395));  // Current
    current->setObjectName(u"RefFileOption2"_s);
    auto* ownFile = new QRadioButton;
    ownFile->setObjectName(u"RefFileOption3"_s);
    ownFile->setAccessibleName(Strings(30396));  // Reference file
    reference->addWidget(current);
    reference->addWidget(ownFile);
    connect(chooseReference, &QPushButton::clicked, this, [this] {
        const QString path = chooseProjectFile(*session_, this);
        if (path.isEmpty()) return;
        session_->definition.ReferenceFile = path;
        Prompts(this).withoutIcon().inform(session_->dialogFolder);  // where the dialog opened
    });
    selected->addWidget(referenceFrame);
    side->addWidget(selectedReport_);
    side->addStretch();
    grid->addLayout(side, 0, 2, 3, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(2, 340);
    connect(definitions_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { selectDefinition(item->text()); });
    pages_->addWidget(page);
}

void ReportWindow::buildDefinitionPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* templateFrame = new QGroupBox(Strings(30368));
    auto* templ = new QGridLayout(templateFrame);
    templateName_ = new QLineEdit;
    templateName_->setObjectName(u"TempletFileName"_s);
    templateName_->setMinimumWidth(380);
    templ->addWidget(templateName_, 0, 0);
    auto* browse = new QPushButton(u"..."_s);
    browse->setAccessibleName(Strings(30368));
    templ->addWidget(browse, 0, 1);
    auto* editInWord = new QPushButton(Strings(30369));
    templ->addWidget(editInWord, 0, 2);
    grid->addWidget(templateFrame, 0, 0, 1, 2);
    auto* reportFrame = new QGroupBox(Strings(30370));
    auto* report = new QGridLayout(reportFrame);
    report->addWidget(new QLabel(Strings(30371)), 0, 0);
    reportName_ = new QLineEdit;
    report->addWidget(reportName_, 0, 1, 1, 2);
    report->addWidget(new QLabel(Strings(30372)), 1, 0);
    saveArea_ = new QLabel;
    saveArea_->setObjectName(u"SaveArea"_s);
    saveArea_->setMinimumWidth(240);
    report->addWidget(saveArea_, 1, 1);
    auto* changeDir = new QPushButton(u"..."_s);
    changeDir->setAccessibleName(Strings(30373));
    report->addWidget(changeDir, 1, 2);
    report->setColumnStretch(1, 1);
    saveReport_ = new QCheckBox(Strings(30374));
    report->addWidget(saveReport_, 2, 0, 1, 3);
    grid->addWidget(reportFrame, 1, 0, 1, 2);
    auto* diagramFrame = new QGroupBox(Strings(30375));
    auto* diagramGrid = new QGridLayout(diagramFrame);
    diagrams_ = new QListWidget;
    diagrams_->setObjectName(u"DiagramList"_s);
    diagrams_->setMinimumHeight(120);
    diagramGrid->addWidget(diagrams_, 0, 0, 4, 1);
    auto* add = new QPushButton(Strings(30945));    // Add
    diagramDel_ = new QPushButton(Strings(22452));  // Del
    diagramDel_->setObjectName(u"DiagramListDel"_s);
    auto* editButton = new QPushButton(Strings(30364));
    diagramGrid->addWidget(add, 0, 1);
    diagramGrid->addWidget(diagramDel_, 1, 1);
    diagramGrid->addWidget(editButton, 2, 1);
    auto* showChart = new QPushButton(u"CHART"_s);  // given no command
    showChart->setObjectName(u"ShowChart"_s);
    diagramGrid->addWidget(showChart, 3, 1);
    grid->addWidget(diagramFrame, 2, 0);
    auto* side = new QVBoxLayout;
    auto* equations = new QPushButton(u"+"_s);
    // The button shows "+" only; a screen reader names it.
    equations->setAccessibleName(Strings(30376));  // Equations
    side->addWidget(equations);
    side->addWidget(new RightPressHides);
    side->addStretch();
    grid->addLayout(side, 2, 1);
    auto* descriptionFrame = new QGroupBox;
    auto* describe = new QVBoxLayout(descriptionFrame);
    description_ = new QLabel;
    description_->setObjectName(u"Description"_s);
    description_->setWordWrap(true);
    description_->setMinimumHeight(48);
    describe->addWidget(description_);
    grid->addWidget(descriptionFrame, 3, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 2);

    connect(browse, &QPushButton::clicked, this, [this] { chooseTemplate(); });
    connect(editInWord, &QPushButton::clicked, this, [this] {
        if (host_.open && !session_->templatePath().isEmpty()) host_.open(session_->templatePath());
    });
    connect(templateName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        session_->definition.TempletFileName = text;
        refresh();
    });
    connect(reportName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        session_->definition.ReportName = text;
        refresh();
    });
    connect(changeDir, &QPushButton::clicked, this, [this] {
        const QString folder = Prompts(this).folder(session_->definition.SaveArea);
        unlockEditing();
        if (folder.isEmpty()) return;
        session_->definition.SaveArea = folder;
        refresh();
    });
    connect(saveReport_, &QCheckBox::clicked, this, [this](bool on) {
        session_->definition.SaveReport = on ? 1 : 0;
        refresh();
    });
    connect(diagrams_, &QListWidget::itemClicked, this, [this] { diagramDel_->setEnabled(true); });
    connect(add, &QPushButton::clicked, this, [this] { editDiagram(0); });
    connect(editButton, &QPushButton::clicked, this, [this] {
        const int row = diagrams_->currentRow();
        if (row < 0)
            Prompts(this).withoutIcon().inform(Strings(30377));
        else
            editDiagram(row + 1);
    });
    connect(diagramDel_, &QPushButton::clicked, this, [this] {
        const int row = diagrams_->currentRow();
        auto& list = session_->definition.diagrams;
        if (row < 0 || row >= int(list.size())) return;
        if (!Prompts(this, Strings(30843))  // Delete
                 .withoutIcon()
                 .askYesNo(Strings(30378) + diagrams_->item(row)->text()))
            return;
        list.erase(list.begin() + row);
        refresh();
        diagrams_->setCurrentRow(-1);
        diagramDel_->setEnabled(false);
    });
    connect(equations, &QPushButton::clicked, this, [this] {
        EquationDialog(*session_, 1, this, false).exec();
        refresh();
    });
    pages_->addWidget(page);
}

void ReportWindow::refreshDefinitions() {
    definitions_->clear();
    definitionPaths_.clear();
    QStringList names;
    for (const QString& folder : {session_->reportFolder(), ReportSession::shippedFolder()})
        for (const QString& file : listFiles(folder, u"*.QH5Report"_s)) {
            const QString name = QFileInfo(file).completeBaseName();
            if (names.contains(name)) continue;
            names << name;
            definitionPaths_ << resolvePath(folder, file);
        }
    definitions_->addItems(names);
    arrow_->setVisible(!names.isEmpty());
    selectHelp_->show();
    selectHelp_->setText(Strings(names.isEmpty() ? 30379 : 30380));  // Add a new one, or choose one
}

void ReportWindow::selectDefinition(const QString& name) {
    ReportSession& s = *session_;
    s.follow();
    s.definition.MyReportFile = name;
    arrow_->hide();
    selectHelp_->hide();
    s.values.SetDataMemory(0);
    s.values.ValueText(0, 0) = u"Present"_s;
    s.values.ValueText(0, 1) = u"Present ref"_s;
    for (int set = 2; set <= 4; ++set) s.values.SetDataMemory(set, u"unset"_s);
    const qsizetype index = definitions_->findItems(name, Qt::MatchExactly).isEmpty()
                                ? -1
                                : definitions_->row(definitions_->findItems(name, Qt::MatchExactly).first());
    const QString path = index >= 0 ? definitionPaths_.value(index) : QString();
    for (QLabel* label : InstLabel) label->show();
    if (path.isEmpty() || !fileExists(path)) {
        InstLabel[0]->setText(Strings(30381));
        InstLabel[1]->hide();
        InstLabel[2]->setText(Strings(30382));
        InstLabel[3]->setText(s.definition.TempletFileName);
        edit_->setEnabled(false);
        generate_->setEnabled(false);
        selectedReport_->hide();
        return;
    }
    setWindowTitle(Strings(4321) + u':' + name);
    InstLabel[0]->setText(Strings(30383));
    InstLabel[1]->setText(name);
    edit_->setEnabled(true);
    generate_->setEnabled(true);
    try {
        s.SplitSign = OpenFile(path, s.definition);
        s.definitionFolder = folderPart(path);
        // The file's sign is chosen as a click on its row would: a name that holds it is told.
        const QString place = placeOfSign(s.definition, s.SplitSign);
        s.saveAllowed = place.isEmpty();
        if (!place.isEmpty())
            Prompts(this, place).withoutIcon().inform(Strings(31794));  // The sign is in a variable name
    } catch (const std::exception& error) {
        Prompts(this).warn(QString::fromUtf8(error.what()));
    }
    const int further = int(s.definition.RefFiles.size());
    // With no further files the panel goes only when the open project is the reference; otherwise it stays
    // as the last choice left it.
    if (further > 0)
        selectedReport_->show();
    else if (s.definition.RefFileOption == 1)
        selectedReport_->hide();
    for (int i = 0; i < 6; ++i) {
        refFiles_[i]->setText(s.definition.RefFiles.value(i));
        refFiles_[i]->setVisible(i < further);
        refFileLabels_[i]->setVisible(i < further);
        refFileGet_[i]->setVisible(i < further);
    }
    if (s.definition.SaveReport == 1) {
        InstLabel[2]->setText(Strings(30384));
        InstLabel[3]->setText(reportPath());
    } else {
        InstLabel[2]->setText(Strings(30385));  // Save it from the word processor
        InstLabel[3]->hide();
    }
    refresh();
}

void ReportWindow::newDefinition() {
    ReportDefinition& d = session_->definition;
    d.MyReportFile = u"NewFile"_s;
    d.TempletFileName.clear();
    d.diagrams.clear();
    d.variables.clear();
    d.Multireport = 0;
    session_->definitionFolder.clear();
    pages_->setCurrentIndex(1);
    refresh();
}

void ReportWindow::refresh() {
    const ReportDefinition& d = session_->definition;
    if (templateName_->text() != d.TempletFileName) templateName_->setText(d.TempletFileName);
    if (reportName_->text() != d.ReportName) reportName_->setText(d.ReportName);
    saveArea_->setText(d.SaveArea);
    saveReport_->setChecked(d.SaveReport == 1);
    const int row = diagrams_->currentRow();
    diagrams_->clear();
    for (const ReportDiagram& g : d.diagrams) diagrams_->addItem(g.MallNameGraph + u" - "_s + g.NameGraph);
    diagrams_->setCurrentRow(std::min(row, diagrams_->count() - 1));
    // "Generate the word file" follows the template's name when that changes; closing a panel gives it back.
    if (templateChecked_ != session_->templatePath()) {
        templateChecked_ = session_->templatePath();
        generateEntry_->setEnabled(fileExists(*templateChecked_));
    }
    saveEntry_->setEnabled(session_->saveAllowed);
    Describe();
}

void ReportWindow::Describe() { description_->setText(::Describe(session_->definition)); }

void ReportWindow::chooseTemplate() {
    Adress& folders = session_->workspace.settings().folders;
    const QString path =
        Prompts(this, Strings(30386))  // Get template: a word file
            .fileToOpen(folders.DirName(FileKind::Project),
                        u"Wordfile (*.docx);;All files (*)"_s);  // the same in every language
    if (path.isEmpty()) return;
    folders.remember(FileKind::Project, path);
    session_->definition.TempletFileName = path;
    refresh();
}

void ReportWindow::saveDefinition() {
    if (!session_->saveAllowed) return;
    const QString proposal = resolvePath(session_->reportFolder(), session_->definition.MyReportFile);
    const QString path =
        // The dialog keeps its Swedish words in every language.
        Prompts(this, Strings(22901))  // Store the report instruction
            .fileToSave(proposal, Strings(30389) + u" (*.QH5Report);;Alla filer (*)"_s, u"QH5Report"_s);
    if (path.isEmpty()) return;
    // The definitions list and later readings look in the folder chosen, whether or not the writing succeeds.
    session_->workspace.settings().folders.remember(FileKind::Reports, path);
    try {
        // The template's name is written as it stands, a relative one relative.
        SaveFile(session_->definition, session_->SplitSign, path);
        session_->dialogFolder = session_->reportFolder();
    } catch (const std::exception& error) {
        Prompts(this).warn(QString::fromUtf8(error.what()));
    }
}

void ReportWindow::showVariables() {
    VariableListDialog list(*session_, this);
    list.exec();
    // Closing a variable's choice leaves the definition's page in view, wherever the list was opened from.
    if (list.choiceWasOpened()) {
        unlockEditing();
        pages_->setCurrentIndex(1);
    }
    refresh();
}

// Closing the diagram panel, a variable's choice or the folder picker gives the definition's controls back,
// "Del" of the diagrams and "Generate the word file" among them, whether or not a diagram is chosen or the
// template is there; a press with none chosen deletes nothing, and a missing template stops the run with a
// warning.
void ReportWindow::unlockEditing() {
    diagramDel_->setEnabled(true);
    generateEntry_->setEnabled(true);
}

void ReportWindow::showSimulationFiles() {
    SimulationFilesDialog(
        *session_, [this] { return receiveData() ? lastReception_ : QStringList(); }, this)
        .exec();
    refresh();
}

void ReportWindow::showProperties() {
    PropertiesDialog(*session_, this).exec();
    refresh();
}

void ReportWindow::editDiagram(int diagram) {
    const bool stored = DiagramDialog(*session_, diagram, this).exec() == QDialog::Accepted;
    unlockEditing();
    pages_->setCurrentIndex(1);
    refresh();
    if (stored) diagrams_->setCurrentRow(-1);  // the list is filled anew: "Edit" waits for a choice
}

bool ReportWindow::receiveData() {
    ReportSession& s = *session_;
    Prompts prompts(this);
    // The list of received simulations starts empty, so a reception that the user stops shows none of the
    // last one's.
    lastReception_.clear();
    if (host_.unsaved && host_.unsaved()) {
        if (!Prompts(this, Strings(30390))
                 .withoutIcon()
                 .askYesNo(Strings(30391))) {              // Save the project first?
            prompts.withoutIcon().inform(Strings(30392));  // No data were read
            return false;
        }
        // The files are read apart from the open project, which stays as it is whether or not it was saved.
        if (host_.save) host_.save();
    }
    s.follow();
    const QStringList paths = filesToReceive(s.definition);
    const PrimEnergyData& energy = s.workspace.libraries().EnergyCatalogue;
    const ClimateFolders folders = climateFolders(s.workspace.settings().folders);
    const ProgramSettings settings = s.workspace.settings();
    std::vector<ReceivedSimulation> simulations;
    QStringList failures;
    // The files are calculated apart from the window, which stays responsive meanwhile. None of them becomes
    // the open project, so the main window neither shows them nor needs to be put back or aside afterwards,
    // and no backup is taken that a note of the step could name; a file that fails is told by its path.
    QEventLoop waiting;
    QThread* worker = QThread::create([&] {
        simulations = loadSimulations(
            paths, [&](const QString& path) { return loadSimulation(path, energy, folders, settings); },
            failures);
    });
    connect(worker, &QThread::finished, &waiting, &QEventLoop::quit);
    setCursor(Qt::WaitCursor);
    worker->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    unsetCursor();
    for (const QString& failure : failures) prompts.warn(failure);
    s.values.setMessages(&prompts);
    const Reception reception =
        ::receiveData(s.definition, s.values, s.catalogue.sources(), simulations, &prompts);
    s.values.setMessages(nullptr);
    NrOfFiles = reception.NrOfFiles;
    lastReception_ = reception.loadLines;
    return true;
}

namespace {

/// Whether `path` names the template file. Two names of files that do not exist are alike to QFileInfo, so a
/// template that is missing would be taken for any report that is not yet written.
bool isTemplate(const QString& path, const QString& templatePath) {
    return QFileInfo::exists(templatePath) && QFileInfo(path) == QFileInfo(templatePath);
}

}  // namespace

QString ReportWindow::reportPath() const {
    const ReportDefinition& d = session_->definition;
    const QString projectPath = session_->workspace.projectPath();
    // The name that the definition gives where it says to save under it, else one in the chosen language.
    QString name;
    if (d.SaveReport == 1 && !d.ReportName.isEmpty())
        name = QFileInfo(d.ReportName).completeBaseName();
    else  // Energy report %1, after the project
        name = Strings(20402)
                   .arg(projectPath.isEmpty() ? QString() : QFileInfo(projectPath).completeBaseName())
                   .trimmed();
    QString folder;
    if (d.SaveReport == 1 && !d.SaveArea.isEmpty())
        folder = d.SaveArea;
    else if (!projectPath.isEmpty())
        folder = folderPart(projectPath);
    else
        folder = session_->reportFolder();
    QString path = resolvePath(folder, name + u".docx"_s);
    // The template is never written.
    if (isTemplate(path, session_->templatePath())) path = resolvePath(folder, name + u" (2).docx"_s);
    return path;
}

namespace {

/// The messages of filling a report, its questions under the title "Loading files".
class FillingMessages : public Messages {
public:
    explicit FillingMessages(QWidget* parent) : plain_(parent), questions_(parent, Strings(22454)) {}
    void inform(const QString& text) override { plain_.inform(text); }
    void warn(const QString& text) override { plain_.warn(text); }
    void informPlainly(const QString& text) override { plain_.informPlainly(text); }
    bool askYesNo(const QString& question) override { return questions_.askYesNo(question); }
    bool askYesNoPlainly(const QString& question) override { return questions_.askYesNoPlainly(question); }
    Answer askYesNoCancel(const QString& question) override { return questions_.askYesNoCancel(question); }
    std::optional<int> choose(const QString& question, const QStringList& answers, int preselected) override {
        return questions_.choose(question, answers, preselected);
    }
    std::optional<int> choosePlainly(const QString& question, const QStringList& answers,
                                     int preselected) override {
        return questions_.choosePlainly(question, answers, preselected);
    }

private:
    Prompts plain_, questions_;
};

}  // namespace

QString ReportWindow::GenerateWordReport() {
    ReportSession& s = *session_;
    Prompts prompts(this);
    // The report is made also when no data were received: then it takes the open project's values.
    receiveData();
    // The simulations received stay listed beside the window while the report is made.
    showReceived(lastReception_, this, false);
    try {
        makeFolder(ProgramTempFolder());
        writeLines(resolvePath(ProgramTempFolder(), u"qh5log.log"_s),
                   generationLog(s.definition, s.values, NrOfFiles));
        // Where the report goes, as with every other export; the template itself is never written.
        const QString path = Prompts(this, Strings(30388))  // Save the report
                                 .fileToSave(reportPath(), Strings(30387) + u" (*.docx)"_s, u"docx"_s);
        if (path.isEmpty()) return {};
        if (isTemplate(path, s.templatePath()))
            throw Error(
                Strings(20403).arg(QDir::toNativeSeparators(path)));  // the template cannot be the report
        FillingMessages filling(this);
        setCursor(Qt::WaitCursor);
        fillReport(s.definition, s.values, NrOfFiles, s.templatePath(), path, s.reportFolder(), &filling,
                   &s.chart);
        unsetCursor();
        // The report is saved where the user said, so the window tells that file and no longer asks for it to
        // be saved from the word processor.
        InstLabel[2]->setText(Strings(30384));  // Saving it in the file
        InstLabel[3]->setText(path);
        InstLabel[3]->show();
        if (host_.open) host_.open(path);
        return path;
    } catch (const std::exception& error) {
        unsetCursor();
        prompts.warn(QString::fromUtf8(error.what()));
        return {};
    }
}
