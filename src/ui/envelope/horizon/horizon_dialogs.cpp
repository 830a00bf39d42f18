#include "ui/envelope/horizon/horizon_dialogs.h"

#include <QEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/prepare/shading_factors.h"
#include "platform/error.h"
#include "printing/envelope/horizon_diagram.h"
#include "printing/envelope/horizon_sheet.h"
#include "project/envelope/horizon/horizon_input.h"
#include "project/envelope/horizon/horizon_texts.h"
#include "ui/envelope/horizon/angle_help_dialog.h"
#include "ui/envelope/horizon/horizon_part_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/list_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// Tells when a box gets the focus.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget* box, std::function<void()> entered) : QObject(box), entered_(std::move(entered)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) entered_();
        return false;
    }

private:
    std::function<void()> entered_;
};

FileChoice horizonFile(QWidget* parent, Workspace& workspace) {
    // Text file, under one title for loading and saving alike. The file is binary all the same. Both take
    // only a file that is already there: a horizon is saved over one, without a question.
    const QString filter = Strings(24888) + " (*.txt);;" + Strings(21251) + " (*.*)";  // Textfil; Alla filer
    FileType type{filter, "txt"};
    type.existingOnly = true;
    return {parent, workspace.settings().folders, std::move(type), Strings(21285)};
}

/// The questions before the detailed horizon is replaced.
Prompts replacing(QWidget* parent) { return Prompts(parent, Strings(21284)); }  // Simplified

}  // namespace

HorizonDialog::HorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent,
                             const QString& print)
    : DraftDialog(Strings(24880), start, parent), workspace_(workspace) {  // Horizon shading
    // Help with elevation angles: the simple dialog works the angles out as it opens the help, the detailed
    // one shows the captions as they were left.
    addButton(Strings(21240), [this] {
        AngleHelpDialog(this, angleHelp_, updatesAngleHelp_).exec();
    })->setObjectName("angleHelp");
    addPrintButton(
        *this, workspace,
        [this](PrintJob& job) { printHorizon(job, horizon(), workspace_.climate().Latitude, coarse_); },
        print);
}

// The factors are worked out at once, without a progress bar or a stop button: nothing waits in a loop for
// a press.
void HorizonDialog::compute() { computeShadingFactors(horizon(), workspace_.climate().Latitude); }

SimpleHorizonDialog::SimpleHorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent)
    : HorizonDialog(start, workspace, parent, Strings(24889)) {  // Skriv Ut
    setCaptions(Strings(21214), Strings(21239));                 // &Ok, &Avbryt
    updatesAngleHelp_ = true;
    prepareSimpleHorizon(horizon());
    const Bound<double> angle{
        [this] { return horizon().Parts.front().TopAngleHigh; },
        [this](double typed) { setSimpleHorizonAngle(horizon(), static_cast<float>(typed)); }};
    form()
        .number(Strings(21203), angle, {.unit = Strings(21213)})  // Angle of the horizon
        .named("Hights")
        .help(Strings(21204));
    addButton(Strings(21205),
              [this] {  // Use a detailed horizon
                  if (!bindings().confirmFields()) return;
                  horizon().WorkingMode = HorizonMode::Detailed;
                  switchesKind_ = true;
                  accept();
              })
        ->setObjectName("Detalj");
}

bool SimpleHorizonDialog::confirm() {
    // The detailed dialog goes on with the horizon as it stands, uncalculated.
    if (!switchesKind_) compute();
    return true;
}

DetailedHorizonDialog::DetailedHorizonDialog(const HorizonDraft& start, Workspace& workspace, QWidget* parent)
    : HorizonDialog(start, workspace, parent, Strings(21208)) {  // Skriv ut
    setCaptions(Strings(24372), Strings(24581));                 // ok, avbryt
    // Any mode but the simple one is a detailed horizon, and stays as it is.
    if (horizon().WorkingMode == HorizonMode::Simple) horizon().WorkingMode = HorizonMode::Detailed;
    // The diagram shows the parts as they stand; the factors stay as they are until they are calculated.
    horizon().rebuildSkyView();
    QList<Form> column = form().columns({0, 1});
    addPartList(column[0].group({}, 1));
    QTabWidget* tabs = column[1].tabs();
    addDiagrams(column[1].page(tabs, Strings(21231)));     // Horizon and sun paths
    addFactorTable(column[1].page(tabs, Strings(21232)));  // Shading factors
    // Beside the tabs, so that it stands whichever is open.
    const Bound<bool> manual{[this] { return horizon().Manual; },
                             [this](bool typed) {
                                 horizon().Manual = typed;
                                 horizon().EditData = true;
                             }};
    column[1].check(Strings(21266), manual).named("Manual");  // Type the factors by hand

    addButton(Strings(21260), [this] { load(); })->setObjectName("Load");        // Read from file
    addButton(Strings(21261), [this] { save(); })->setObjectName("Save");        // Save to file
    addButton(Strings(21262), [this] { simplify(); })->setObjectName("Detalj");  // Use a simple horizon
    QPushButton* simulate = addButton(Strings(21209), [this] { calculate(); });  // Beräkna
    simulate->setObjectName("Simulate");
    // Factors typed by hand are not calculated.
    bindings().showIf(simulate, [this] { return !horizon().Manual; });
}

void DetailedHorizonDialog::calculate() {
    refill([this] { compute(); });
}

QStringList DetailedHorizonDialog::focusColumnTexts() {
    QStringList texts;
    if (!focusColumn_) return texts;
    const YearPeriod period = *focusColumn_ < 2 ? YearPeriod::Winter : YearPeriod::Summer;
    const Radiation kind = *focusColumn_ % 2 == 0 ? Radiation::Diffuse : Radiation::Direct;
    for (Direction direction : directions)
        texts << formatNumber(horizon().Factors(kind, direction, period), u"0.0000");
    return texts;
}

void DetailedHorizonDialog::refill(const std::function<void()>& change) {
    // Once a box of a column has had the focus, any change of that column's figures turns to factors typed
    // by hand, those that a calculation or a file brings too.
    const QStringList before = focusColumnTexts();
    change();
    if (focusColumnTexts() != before) {
        horizon().Manual = true;
        horizon().EditData = true;
    }
}

bool DetailedHorizonDialog::confirm() {
    if (switchesKind_ || horizon().Actual) return true;
    // Your changes are not calculated. Do you want to calculate?
    const Answer answer = Prompts(this, Strings(20802)).withoutIcon().askYesNoCancel(Strings(20801));
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes) calculate();
    return true;
}

void DetailedHorizonDialog::addPartList(Form form) {
    const auto rows = [this] {
        QList<QStringList> lines;
        for (const ShadingFactorData& part : horizon().Parts) lines << QStringList{partListText(part)};
        return lines;
    };
    // A click offers the change of the part, and its removal unless it is the base part; a double click
    // offers both.
    const Bound<int> chosen{[this] { return selected_; },
                            [this](int row) {
                                selected_ = row;
                                bothShown_ = false;
                            }};
    QTreeWidget* list = boundList(bindings(), {{}}, rows, chosen, [this] { bothShown_ = selected_ >= 0; });
    list->setMinimumWidth(330);
    form.add(list, 1).named("PointList");

    QPushButton* add = bindings().button(Strings(21202), [this] { addPart(); });
    QPushButton* change = bindings().button(Strings(21206), [this] { changePart(); });
    QPushButton* remove = bindings().button(Strings(21207), [this] { deletePart(); });
    bindings().showIf(change, [this] { return selected_ >= 0; });
    bindings().showIf(remove, [this] { return selected_ > 0 || bothShown_; });
    // How to build the horizon; which part to click
    form.line({add, helpButton(Strings(21263)), change, remove, helpButton(Strings(24882))});
    add->setObjectName("Add");
    change->setObjectName("Change");
    remove->setObjectName("Del");
    form.note([this] {
            return selected_ <= 0 ? BaseDescription(horizon()) : PointDescription(horizon(), selected_);
        })
        .control()
        ->setMinimumHeight(fontMetrics().lineSpacing() * 6);
    // Part 0's edges as the horizon was loaded: GAV(0) to GAV(4), then GLV(0). Nothing reads them back.
    Form base = form.group();
    const QList<std::pair<QString, QString>> boxes{{Strings(21286), "GAV0"}, {Strings(21248), "GAV1"},
                                                   {Strings(21287), "GAV2"},  // Shading; angle; opacity
                                                   {Strings(21288), "GAV3"}, {{}, "GAV4"},  // Reflection
                                                   {Strings(21289), "GLV0"}};               // Lower angle
    for (const auto& [label, name] : boxes) {
        auto* box = new QLineEdit;
        box->setObjectName(name);
        base.add(label, box);
        baseBoxes_ << box;
    }
    showBasePart();
    QWidget* manualMode = form.note(Strings(21264)).control();  // Manual mode
    manualMode->setObjectName("ManualMode");
    bindings().showIf(manualMode, [this] { return horizon().Manual; });
}

void DetailedHorizonDialog::showBasePart() {
    const ShadingFactorData& base = horizon().Parts.front();
    const QStringList shown{numberText(base.TopAngleLow),
                            numberText(base.OpacTopAngleLow),
                            {},
                            numberText(base.OpacBottomAngleLow),
                            {},
                            numberText(base.BottomAngleLow)};
    for (int i = 0; i < baseBoxes_.size(); ++i) baseBoxes_[i]->setText(shown[i]);
}

QWidget* DetailedHorizonDialog::factorDiagrams() {
    return boundDrawing(bindings(), [this](const Canvas& canvas) { drawShadingFactors(canvas, horizon()); },
                        {760, 210});
}

void DetailedHorizonDialog::addDiagrams(Form page) {
    page.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) {
                              drawHorizonDiagram(canvas, horizon(), workspace_.climate().Latitude, coarse_);
                          },
                          {760, 300}),
             3);
    // Picking a facade direction calculates the factors again; which one is picked does not matter.
    const Bound<int> direction{[this] { return viewedDirection_; },
                               [this](int picked) {
                                   viewedDirection_ = picked;
                                   calculate();
                               }};
    page.radios({}, direction,
                {{0, Strings(21244)},
                 {1, Strings(21245)},
                 {2, Strings(21246)},
                 {3, Strings(21249)},
                 {4, Strings(21250)}},
                Qt::Horizontal)  // Horizontal, south, west, east, north
        .named("DirSt")
        .help(Strings(21263));  // How to build the horizon
    page.add(factorDiagrams(), 2);
    page.check(Strings(21265), coarse_).named("Coarse");  // Draw the sky coarsely
    // Unticked at every opening, whatever the horizon holds
    const Bound<bool> outside{[this] { return outsideShading_; },
                              [this](bool ticked) { horizon().DLL = outsideShading_ = ticked; }};
    page.check(QString("Check1"), outside).named("Check1");  // its caption in every language
}

void DetailedHorizonDialog::addFactorTable(Form page) {
    // Diffuse and direct in winter, and in summer
    page.headings({Strings(21268), Strings(21269), Strings(21270), Strings(21271)},
                  Strings(21283));  // Facade direction
    for (Direction direction : directions) {
        QList<Bound<double>> factors;
        for (YearPeriod period : {YearPeriod::Winter, YearPeriod::Summer})
            for (Radiation kind : {Radiation::Diffuse, Radiation::Direct})
                factors << Bound<double>{[=, this] { return horizon().Factors(kind, direction, period); },
                                         [=, this](double typed) {
                                             typeShadingFactor(horizon(), kind, direction, period,
                                                               static_cast<float>(typed));
                                         }};
        const int number = static_cast<int>(direction);
        Row row =
            page.numbers(Strings(21272 + number), factors, {.decimals = 4, .keepZeros = true})  // The surface
                .named(QString("ShFak%1_").arg(number));
        for (int column = 0; column < 4; ++column)
            if (auto* box = findChild<QWidget*>(QString("ShFak%1_%2").arg(number).arg(column)))
                new FocusWatch(box, [this, column] { focusColumn_ = column; });
        if (!draft().protection) continue;
        QPushButton* transfer =
            bindings().button(Strings(21277), [this, direction] {  // Use as solar protection
                if (bindings().confirmFields())
                    copyToSolarProtection(horizon(), direction, *draft().protection);
            });
        transfer->setObjectName(QString("PutToTheProgram%1").arg(number));
        row.append(transfer);
    }
    page.add(factorDiagrams(), 1);
}

bool DetailedHorizonDialog::editPart(const QString& description, ShadingFactorData& part, bool isBase) {
    HorizonPartDialog editor(description, part, isBase, angleHelp_, this);
    const bool confirmed = editor.editInto(part);
    editorShowed_ = editor.draft();
    return confirmed;
}

void DetailedHorizonDialog::addPart() {
    if (horizon().Parts.size() >= ShadingFactor::maxParts)
        throw Error(Strings(21279).arg(ShadingFactor::maxParts));  // At most %1 parts
    const int number = horizon().NrOfPart() + 1;
    // The sector and the upper angles start at 0; the rest stays as the editor showed it last.
    ShadingFactorData part = editorShowed_;
    part.Name = Strings(7596);  // New part
    part.AngleLow = part.AngleHigh = part.TopAngleLow = part.TopAngleHigh = 0;
    const QString description = Strings(7595) + ' ' + QString::number(number);  // Add part no.
    if (editPart(description, part, false) && horizon().AddPart(part)) partDone();
}

void DetailedHorizonDialog::changePart() {
    ShadingFactorData& part = horizon().Parts[selected_];
    if (editPart(Strings(21257).arg(selected_), part, selected_ == 0)) {  // Change part
        horizon().EditData = true;
        horizon().Actual = false;
        partDone();
    }
}

void DetailedHorizonDialog::deletePart() {
    // The part is shown as it stands, and its OK removes it. The base part stays, but the horizon counts as
    // edited all the same.
    ShadingFactorData shown = horizon().Parts[selected_];
    if (!editPart(Strings(24881).arg(selected_), shown, selected_ == 0)) return;  // Remove part
    if (!horizon().DelPart(selected_)) {
        horizon().EditData = true;
        horizon().Actual = false;
    }
    partDone();
}

void DetailedHorizonDialog::partDone() {
    selected_ = -1;
    bothShown_ = false;
    calculate();
}

void DetailedHorizonDialog::load() {
    if (!replacing(this).withoutIcon().askYesNo(Strings(21281))) return;  // The present data will be lost.
    horizonFile(this, workspace_).load([this](const QString& path) {
        // The climate files' dialog, too, starts next in the folder the user went to, if its entry allows
        // that.
        workspace_.settings().folders.remember(FileKind::Climate, path);
        // The file's horizon replaces the whole one edited, its kind too: one saved from a simple horizon
        // is taken as a simple one at OK.
        refill([&] { horizon() = loadHorizon(path); });
        horizon().rebuildSkyView();  // the factors stay as the file has them
        showBasePart();
        selected_ = -1;
        bothShown_ = false;
    });
}

void DetailedHorizonDialog::save() {
    if (!bindings().confirmFields()) return;
    horizonFile(this, workspace_).save([this](const QString& path) { saveHorizon(path, horizon()); });
}

void DetailedHorizonDialog::simplify() {
    if (!replacing(this).withoutIcon().askYesNo(Strings(21282))) return;  // The detailed data will be lost.
    // The horizon is stored reset, and the simple dialog goes on from there.
    horizon().reset();
    horizon().WorkingMode = HorizonMode::Simple;
    switchesKind_ = true;
    selected_ = -1;
    refresh();  // whatever the fields held is gone
    accept();
}
