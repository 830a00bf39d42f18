/*
 * Builds the dialogs that edit a report session: its simulation files, its split sign and one
 * diagram, plus the list of received simulations. The dialogs keep a reference to the caller's
 * ReportSession, which must therefore outlive them. The simulation files and split sign panels
 * write each change into the session as it is made, so their Ok just closes them. The diagram
 * dialog fills a draft and puts it into the definition when confirm() accepts, though the typed
 * name reaches the session at once. Its list comes from the chart definitions in the report
 * folder.
 */
#include "ui/reports/report_panels.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/reports/report_diagrams.h"
#include "platform/code_page.h"
#include "platform/paths.h"
#include "ui/charts/chart_editor.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"
#include "ui/reports/report_pictures.h"

using namespace Qt::StringLiterals;

// These names serve both as list texts in the diagram dialog and as the stored NameGraph, so a
// changed pattern would leave stored charts unfound in prepare().
QStringList chartDefinitionFiles(const QString& folder) { return listFiles(folder, u"*.QH5ReportDiagram"_s); }

// Simulation files

void showReceived(const QStringList& lines, QWidget* parent, bool wait) {
    // One builder for both ways of showing, so the waiting and the non-waiting list look the same.
    const auto make = [&] {
        auto* view = new QDialog(parent);
        view->setObjectName(u"ReceivedData"_s);
        view->setWindowTitle(Strings(30393));  // Receive data
        auto* layout = new QVBoxLayout(view);
        auto* list = new QListWidget;
        list->setObjectName(u"LoadviewList"_s);
        list->addItems(lines);
        list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 60);
        layout->addWidget(list);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
        buttons->button(QDialogButtonBox::Ok)->setText(Strings(23226));  // Ok
        QObject::connect(buttons, &QDialogButtonBox::accepted, view, &QDialog::accept);
        layout->addWidget(buttons);
        return view;
    };
    // Tells this list from other dialogs beside the same parent by the object name that the
    // builder sets; the two names must stay equal.
    const auto received = [](const QDialog& open) { return open.objectName() == u"ReceivedData"_s; };
    if (wait) {
        // The view has a parent, which would keep it until the parent itself goes. The pointer
        // deletes it as soon as the user closes it, so repeated receptions leave no hidden dialogs
        // behind.
        const std::unique_ptr<QDialog> view(make());
        view->exec();
        return;
    }
    // Beside its opener; what was received since takes the place of an earlier view.
    if (auto* earlier = windowBeside<QDialog>(parent, received)) earlier->close();
    showBeside<QDialog>(parent, make, received);
}

SimulationFilesDialog::SimulationFilesDialog(ReportSession& session, std::function<QStringList()> receive,
                                             QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(Strings(30360));  // Simulation files
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(Strings(30394)), 0, 0, 1, 2);
    auto* referenceFrame = new QGroupBox(Strings(30367));
    auto* reference = new QGridLayout(referenceFrame);
    // The button ids are the values of RefFileOption, 1 for the current object and 0 for the named
    // file, so a clicked id can be stored as it is.
    option_ = new QButtonGroup(this);
    auto* current = new QRadioButton(Strings(30395));
    auto* other = new QRadioButton;
    option_->addButton(current, 1);
    option_->addButton(other, 0);
    reference_ = new QLineEdit(session.definition.ReferenceFile);
    reference_->setMinimumWidth(380);
    auto* chooseReference = new QPushButton(u"..."_s);
    chooseReference->setObjectName(u"Command1"_s);
    chooseReference->setAccessibleName(Strings(30396));
    reference->addWidget(current, 0, 0);
    reference->addWidget(other, 1, 0);
    reference->addWidget(reference_, 1, 1);
    reference->addWidget(chooseReference, 1, 2);
    layout->addWidget(referenceFrame, 1, 0, 1, 2);
    files_ = new QListWidget;
    files_->setObjectName(u"RefFileList"_s);
    files_->setMinimumHeight(160);
    layout->addWidget(files_, 2, 0, 5, 1);
    // Puts a button in column 1, beside the file list that spans rows 2 to 6 of column 0. The
    // action is generic so that each caller can pass its own lambda.
    auto button = [&](const QString& caption, int row, auto action) {
        auto* b = new QPushButton(caption);
        connect(b, &QPushButton::clicked, this, action);
        layout->addWidget(b, row, 1);
        return b;
    };
    button(Strings(30945), 2, [this] {  // Add
        const QString path = chooseProjectFile(session_, this);
        // An empty path or a list already holding mostEntries files leaves the definition
        // unchanged.
        if (path.isEmpty() || session_.definition.RefFiles.size() >= mostEntries) return;
        session_.definition.RefFiles << path;
        refresh();
    });
    button(Strings(30843), 3, [this] {  // Delete
        // Rows match the indexes of RefFiles because refresh() rebuilds the list after each change
        // here; the row is -1 when nothing is chosen.
        const int row = files_->currentRow();
        if (row < 0 || row >= session_.definition.RefFiles.size()) return;
        if (!Prompts(this, Strings(30397))  // Delete the file reference?
                 .withoutIcon()
                 .askYesNo(Strings(30398) + session_.definition.RefFiles[row]))
            return;
        session_.definition.RefFiles.removeAt(row);
        refresh();
    });
    // Made with an empty action because the real handler needs the button's own pointer, which
    // exists only once this call has returned.
    QPushButton* read = button(Strings(30393), 4, [] {});  // Receive data
    read->setObjectName(u"ReadData"_s);
    // Grey while the files are received: a press meanwhile would start the reception again once it ends.
    connect(read, &QPushButton::clicked, this, [read, receive, this] {
        // The handler holds its own copy of the receive function, since the constructor's
        // parameter is gone by the time of a click.
        read->setEnabled(false);
        const QStringList received = receive();
        read->setEnabled(true);
        // The list waits here, so the user closes it before going on in this dialog. No lines
        // means that there is nothing to list.
        if (!received.isEmpty()) showReceived(received, this, true);
    });
    // Without a receive function the button stays grey; calling an empty std::function would
    // throw.
    read->setEnabled(bool(receive));
    // The chart last drawn for the report, shown here and put on the clipboard.
    mschart_ = new QLabel;
    mschart_->setObjectName(u"mschart"_s);
    mschart_->setFixedSize(360, 216);
    mschart_->setFrameShape(QFrame::Box);
    button(Strings(22451), 5, [this] {  // TestChart
        // The size is in points and chartPng paints two pixels to a point, so the clipboard gets a
        // picture of 720 by 432 pixels.
        const QImage picture = QImage::fromData(chartPng(session_.chart, {360, 216}));
        mschart_->setPixmap(QPixmap::fromImage(picture));
        QApplication::clipboard()->setImage(picture);
    });
    layout->addWidget(mschart_, 1, 2, 7, 1);
    multireport_ = new QCheckBox(Strings(30399));  // The report concludes several simulations
    // Any stored value but 1 shows as unticked, and is replaced by 0 or 1 only when the user
    // clicks the box.
    multireport_->setChecked(session.definition.Multireport == 1);
    connect(multireport_, &QCheckBox::clicked, this,
            [this](bool on) { session_.definition.Multireport = on ? 1 : 0; });
    layout->addWidget(multireport_, 7, 0, 1, 2);
    // Stands in the window as it was made; nothing reads it, and it is not kept with the definition.
    auto* memoryMode = new QCheckBox(Strings(26101));  // Use memory mode
    memoryMode->setObjectName(u"MemoryFace"_s);
    layout->addWidget(memoryMode, 8, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 9, 0, 1, 3);
    connect(chooseReference, &QPushButton::clicked, this, [this] {
        const QString path = chooseProjectFile(session_, this);
        if (path.isEmpty()) return;
        // Setting the text also stores the path, through the textChanged handler connected below.
        reference_->setText(path);
        Prompts(this).withoutIcon().inform(session_.dialogFolder);  // where the dialog opened
    });
    // The reference is the file named in the box, whichever option is set; the option names the diagrams'
    // bars.
    connect(reference_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.definition.ReferenceFile = text; });
    // Any value but 1 selects the file option. Only a user's click emits idClicked, so opening the
    // dialog does not alter the stored option.
    option_->button(session.definition.RefFileOption == 1 ? 1 : 0)->setChecked(true);
    connect(option_, &QButtonGroup::idClicked, this,
            [this](int id) { session_.definition.RefFileOption = id; });
    refresh();
}

// Rebuilds the list from the definition, which is the one source of the files. Clearing also drops
// the current row.
void SimulationFilesDialog::refresh() {
    files_->clear();
    files_->addItems(session_.definition.RefFiles);
}

// Properties

QStringList PropertiesDialog::signList() {
    QStringList signs;
    // The row of a sign is its code minus 33, and the constructor relies on that. A semicolon,
    // code 59, reads "; (059)" and stands in row 26.
    for (int code = 33; code <= 254; ++code)
        signs << fromAnsi(QByteArray(1, char(code))) + u" ("_s +
                     QString::number(code).rightJustified(3, u'0') + u')';
    return signs;
}

PropertiesDialog::PropertiesDialog(ReportSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(Strings(30357));  // Properties
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(Strings(31793)), 0, 0);
    signs_ = new QComboBox;
    signs_->setObjectName(u"SSignList"_s);
    signs_->addItems(signList());
    // The cast to unsigned char keeps codes above 127 positive; as signed values they would give a
    // negative row and select nothing.
    signs_->setCurrentIndex(int(static_cast<unsigned char>(toAnsi(QString(session.SplitSign)).front())) - 33);
    layout->addWidget(signs_, 0, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(Strings(24372));  // ok
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 1, 0, 1, 2);
    connect(signs_, &QComboBox::activated, this, [this](int index) {
        // The entry begins with the sign itself, so its first character is enough.
        const QChar sign = signs_->itemText(index)[0];
        const QString place = placeOfSign(session_.definition, sign);
        // A sign that occurs in a name blocks saving until another choice clears it, yet the sign
        // is still taken over below.
        session_.saveAllowed = place.isEmpty();
        if (!place.isEmpty())
            Prompts(this, place).withoutIcon().inform(Strings(31794));  // The sign is in a variable name
        session_.SplitSign = sign;
    });
}

// A diagram

DiagramDialog::DiagramDialog(ReportSession& session, int diagram, QWidget* parent)
    : QDialog(parent),
      session_(session),
      diagram_(diagram),
      draft_(diagram ? session.definition.diagrams[diagram - 1] : newDiagram()) {
    setWindowTitle(Strings(diagram ? 31795 : 31796));  // Edit or add a diagram
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(Strings(31797)), 0, 0);
    graphs_ = new QListWidget;
    graphs_->setObjectName(u"Graphlist"_s);
    graphs_->setMinimumWidth(260);
    layout->addWidget(graphs_, 1, 0);
    layout->addWidget(new QLabel(Strings(31799)), 2, 0);
    // Adding keeps what the box last held; editing shows the diagram's name.
    if (diagram) session.diagramName = draft_.MallNameGraph;
    name_ = new QLineEdit(session.diagramName);
    name_->setObjectName(u"MyName"_s);
    layout->addWidget(name_, 3, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(Strings(23226));  // Ok
    // Ok waits for a chosen row. When a diagram is edited, prepare() selects its chart and so
    // enables Ok through the row handler.
    ok_->setEnabled(false);
    auto* options = buttons->addButton(Strings(31801), QDialogButtonBox::ActionRole);  // Options
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { confirm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(options, &QPushButton::clicked, this, [this] { editChart(); });
    layout->addWidget(buttons, 5, 0);
    connect(graphs_, &QListWidget::currentRowChanged, this, [this](int row) { ok_->setEnabled(row >= 0); });
    // A new name with a chart chosen enables Ok, as the variable panel's name box does; it never disables it.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Kept in the session with every change, so a name typed while adding is offered again
        // even after Cancel.
        session_.diagramName = text;
        const ReportDefinition& definition = session_.definition;
        const bool taken =
            std::ranges::any_of(definition.variables, [&](const auto& v) { return v.MallName == text; }) ||
            std::ranges::any_of(definition.diagrams, [&](const auto& d) { return d.MallNameGraph == text; });
        if (graphs_->currentRow() >= 0 && !taken) ok_->setEnabled(true);
    });
    prepare();
}

void DiagramDialog::prepare() {
    QStringList charts = chartDefinitionFiles(session_.reportFolder());
    charts.prepend(Strings(31798));  // the diagram's own bars, drawn without a chart definition
    // Clearing drops the current row, which disables Ok again through the row handler if a row was
    // chosen.
    graphs_->clear();
    graphs_->addItems(charts);
    if (!diagram_) {
        draft_ = newDiagram();
        ok_->setEnabled(false);
    } else {
        // Reads the stored diagram afresh, so a name typed but not confirmed is replaced.
        draft_ = session_.definition.diagrams[diagram_ - 1];
        name_->setText(draft_.MallNameGraph);
        // An empty NameGraph stands for the own bars in row 0. If the named file is no longer in
        // the folder, no row is chosen and Ok stays disabled until the user picks one.
        const auto chosen = graphs_->findItems(draft_.NameGraph.isEmpty() ? charts.first() : draft_.NameGraph,
                                               Qt::MatchExactly);
        if (!chosen.isEmpty()) graphs_->setCurrentItem(chosen.first());
    }
}

void DiagramDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    // Files added to the folder meanwhile appear now, but the choice made so far is lost.
    prepare();
    QDialog::mouseDoubleClickEvent(event);
}

void DiagramDialog::editChart() {
    // The chart editor on the chosen chart definition, with the report's variables and values. It stands
    // beside the dialog, which stays usable; a second opening loads the chosen definition into it.
    GraphOption* editor = openBesideStoringItself<GraphOption>(
        this, [this] { return new GraphOption(session_.reportFolder(), this); });
    const int row = graphs_->currentRow();
    // Row 0 is the diagram's own bars and has no file, and -1 is no choice; in both cases the
    // editor is opened without loading a definition.
    if (row > 0) {
        Prompts prompts(this);
        const QString file = graphs_->item(row)->text();
        SetDataToGraph(session_.reportFolder(), file, editor->fileReader(), editor->graph(), editor->legend(),
                       session_.definition, session_.values, prompts);
        editor->FileToLoad = resolvePath(session_.reportFolder(), file);
    }
    editor->InitMe();
}

void DiagramDialog::confirm() {
    ReportDefinition& d = session_.definition;
    const QString name = name_->text();
    // A diagram that keeps its name skips the check, because the definition already holds that
    // name for the diagram itself.
    const bool renamed = !diagram_ || d.diagrams[diagram_ - 1].MallNameGraph != name;
    if (renamed) {
        const NameUse use = CheckMallName(d, name, 0, session_.SplitSign);
        if (use == NameUse::HasSplitSign)
            Prompts(this).withoutIcon().inform(splitSignMessage(session_.SplitSign));
        // Any result but Free keeps the dialog open with the input as it is, and the definition
        // unchanged.
        if (use != NameUse::Free) {
            Prompts(this).withoutIcon().inform(Strings(31802).arg(name));  // The name is taken
            return;
        }
    }
    draft_.MallNameGraph = name;
    // Row 0 is stored as an empty name, the counterpart of the lookup in prepare(). Ok is enabled
    // only while a row is chosen, so there is a current item here.
    draft_.NameGraph = graphs_->currentRow() == 0 ? QString() : graphs_->currentItem()->text();
    // The draft replaces the whole entry, and its other fields, such as the levels, come from the
    // copy that prepare() took. Diagram 3 is written to index 2.
    if (diagram_)
        d.diagrams[diagram_ - 1] = draft_;
    else if (int(d.diagrams.size()) < mostEntries)
        d.diagrams.push_back(draft_);
    accept();
}
