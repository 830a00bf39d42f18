/*
 * Builds the building-rule report as a column of labels inside a scroll area. FillData asks
 * check() for the rule check of the workspace's current run, ruleReport turns it into texts, and
 * reportView lays these out through sumRows and verdictRows. Nothing is updated in place: the
 * constructor, showRun and the return from the settings dialog each replace the whole view.
 * Numbered object names such as sum0_1 or verdict2 identify the labels that vary with the report.
 */
#include "ui/rules/report_window.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "core/texts.h"
#include "printing/rules/rule_report.h"
#include "results/rules/rule_texts.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/rules/commands.h"
#include "ui/rules/requirements_window.h"

namespace {

const QColor requirementGround(0xF0, 0xF0, 0xF0);

// Changes a copy of the label's own font, so a heading keeps its other font attributes, and
// returns the same label so that calls can be nested.
QLabel* sized(QLabel* label, double points) {
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    return label;
}

// A result whose caption stands above its value gets an arrow; one with the caption in front keeps
// its own sign. Only lines with a sign reach this, so the arrow replaces a sign and never appears
// from nothing.
QString signOf(const ReportLine& line) {
    if (line.sign == "×") return "*";
    return line.isResult() && !line.captionBefore ? "=>" : line.sign;
}

/// A sum in rows: the captions above their values and the signs between them, the unit at the end.
QWidget* sumRows(const ReportSum& sum, int index) {
    auto* box = new QWidget;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    rows->addWidget(headingLabel(sum.title));
    // Stays null until the first line makes a grid, so a sum needs at least one line for the unit
    // to have a place.
    QGridLayout* grid = nullptr;
    int column = 0;
    // Captures by reference, so it writes to whichever grid is current and moves on one column per
    // cell. Values and signs share row 1; row 0 is kept for captions above.
    const auto cell = [&](QLabel* label, Qt::Alignment align) { grid->addWidget(label, 1, column++, align); };
    for (qsizetype i = 0; i < sum.lines.size(); ++i) {
        const ReportLine& line = sum.lines[i];
        // Each row is a grid of its own, so columns in different rows don't line up with each
        // other.
        if (!grid || (line.newRow && column > 0)) {
            // The empty column after the last cell takes the spare width and keeps the cells
            // together at the left.
            if (grid) grid->setColumnStretch(column, 1);
            grid = new QGridLayout;
            grid->setVerticalSpacing(0);
            grid->setHorizontalSpacing(10);
            rows->addLayout(grid);
            column = 0;
        }
        const bool last = i + 1 == sum.lines.size();
        const auto label = last ? headingLabel : plainLabel;
        if (line.captionBefore) cell(label(line.caption), Qt::AlignRight);
        if (!line.sign.isEmpty()) cell(plainLabel(signOf(line)), Qt::AlignCenter);
        // Leaves column as it is, so the value lands right below its caption. For an unsigned line
        // followed by one with "+": caption and value in column 0, the sign in column 1, the next
        // caption and value in column 2.
        if (!line.captionBefore)
            grid->addWidget(label(line.caption), 0, column, Qt::AlignHCenter | Qt::AlignBottom);
        cell(named(QString("sum%1_%2").arg(index).arg(i), label(line.value)), Qt::AlignCenter);
    }
    cell(plainLabel("[" + unitOf(Requirement::Energy) + "]"), Qt::AlignLeft);
    grid->setColumnStretch(column, 1);
    for (const QString& note : sum.notes) {
        QLabel* label = plainLabel(note);
        label->setWordWrap(true);
        rows->addWidget(label);
    }
    return box;
}

/// A requirement: the figure, its limit on a grey ground, the limit's explanations and the verdict.
QWidget* verdictRows(const ReportVerdict& verdict, int index) {
    auto* box = new QWidget;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(box->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    // The text column takes the spare width, which keeps figures and units at the right edge.
    grid->setColumnStretch(0, 1);
    rows->addLayout(grid);
    const QString number = QString::number(index);
    grid->addWidget(headingLabel(verdict.title), 0, 0, Qt::AlignRight);
    grid->addWidget(named("actual" + number, headingLabel(verdict.actual)), 0, 1, Qt::AlignRight);
    grid->addWidget(plainLabel(verdict.unit), 0, 2);
    // The verdict may stand in the limit caption's place; the separate verdict row further down is
    // then left out, so the name occurs once per requirement.
    QLabel* requirement = verdict.verdictIsCaption ? named("verdict" + number, plainLabel(verdict.verdict))
                                                   : plainLabel(verdict.limitCaption);
    sized(requirement, 9.75);
    requirement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    requirement->setWordWrap(true);
    setColours(requirement, verdict.verdictIsCaption ? captionColour(verdict.met) : QColor(Qt::black),
               requirementGround);
    grid->addWidget(requirement, 1, 0);
    grid->addWidget(named("limit" + number, plainLabel(verdict.limit)), 1, 1, Qt::AlignRight);
    if (verdict.required) grid->addWidget(plainLabel(verdict.unit), 1, 2);
    // The explanations wrap, so that a long one (in German, say) keeps the figures within the window.
    const auto text = [&](const QString& line) {
        if (line.trimmed().isEmpty()) return;
        QLabel* label = plainLabel(line);
        label->setWordWrap(true);
        rows->addWidget(label);
    };
    // With explanationsBefore 2 and three explanations, 0 and 1 come above the verdict and 2
    // below. value() gives an empty string past the end, which text() skips.
    for (qsizetype i = 0; i < verdict.explanationsBefore; ++i) text(verdict.explanations.value(i));
    if (!verdict.verdictIsCaption) {
        // An unmet requirement is set as a heading, so it stands out by more than its colour.
        QLabel* outcome = verdict.met ? plainLabel(verdict.verdict) : headingLabel(verdict.verdict);
        setColours(outcome, captionColour(verdict.met));
        rows->addWidget(named("verdict" + number, outcome), 0, Qt::AlignRight);
    }
    for (qsizetype i = verdict.explanationsBefore; i < verdict.explanations.size(); ++i)
        text(verdict.explanations[i]);
    return box;
}

QWidget* reportView(const RuleReport& report) {
    auto* view = new QWidget;
    view->setObjectName("PicBox");
    setColours(view, Qt::black, Qt::white);
    auto* column = new QVBoxLayout(view);
    column->setSpacing(8);
    column->addWidget(named("HEADER", sized(headingLabel(report.heading), 12)));
    column->addWidget(named("SEC_HEADER", sized(headingLabel(report.subheading), 12)));
    // Called at exactly one of two places, before or after the verdicts, as noticeAfterVerdicts
    // says.
    const auto notice = [&] {
        if (report.notice.isEmpty()) return;
        QLabel* line = named("BENINFO", sized(headingLabel(report.notice), 9.75));
        if (report.noticeIsWarning) setColours(line, Qt::red);
        column->addWidget(line, 0, Qt::AlignRight);  // like the verdicts
    };
    if (!report.noticeAfterVerdicts) notice();
    // The report must hold four sums: 0 to 2 stand above the verdicts, 3 below them.
    for (int index = 0; index < 3; ++index) column->addWidget(sumRows(report.sums[index], index));
    for (int index = 0; index < report.verdicts.size(); ++index)
        column->addWidget(verdictRows(report.verdicts[index], index));
    if (report.noticeAfterVerdicts) notice();
    column->addWidget(sumRows(report.sums[3], 3));
    column->addWidget(named("TotSolEl", plainLabel(report.solarElectricity)));
    column->addStretch();
    return view;
}

}  // namespace

RuleReportWindow::RuleReportWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(7450), parent, Buttons::Ok), workspace_(workspace) {  // Specific energy use
    setModal(false);
    setCaptions(Strings(286));  // OK, which closes it
    scroll_ = new QScrollArea;
    // The report follows the width of the window, which lets long explanations wrap; there is no
    // horizontal bar to reach anything wider.
    scroll_->setWidgetResizable(true);
    scroll_->setMinimumSize(760, 560);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form().add(scroll_, 1);
    form().note("Tidigare version av denna meny finns under Hjälp, Programhantering");
    // Needs scroll_, so it comes after the scroll area is made.
    FillData();

    addButton("Gå till boverkets hemsida om BBR", [this] { showRulesWebPage(this); });
    // Printing makes the report anew from the check at that moment, not from the labels on screen.
    // It dereferences check(), which the enabling rule below allows.
    QPushButton* printButton = addPrintButton(
        *this, workspace, [this](PrintJob& job) { printRuleReport(job, ruleReport(*check())); });
    addButton(Strings(314),
              [this] {  // Settings
                  // The primary-energy report leaves the settings open beside it, and shows the run their OK
                  // brings; the report of specific energy waits for them.
                  if (check() && check()->isPrimaryEnergy()) return showRuleSettings(this, workspace_);
                  editRuleSettings(this, workspace_);
                  FillData();
              })
        ->setObjectName("ShowSetting");
    QPushButton* table = addButton("BBR Krav", [this] {
        showBeside<RequirementsWindow>(this, [this] {
            return new RequirementsWindow(*check(), workspace_.run()->Lv_BBRFlows(FlowAverage::HeatingSeason),
                                          this);
        });
    });
    table->setObjectName("BBRKrav");
    // Both buttons dereference check() when pressed, so they are enabled only while there is one.
    // A check also implies a run, which the table's flow is read from.
    for (QPushButton* button : {printButton, table}) bindings().enableIf(button, [this] { return check(); });
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == plainText(Strings(10040))) button->setText(plainText(Strings(286)));  // OK
}

// Null without a run or when the run has no rule check. The pointer leads into the run itself, so
// callers fetch it again at each use instead of keeping it.
const RuleCheck* RuleReportWindow::check() const {
    const Run* run = workspace_.run();
    return run && run->ruleCheck ? &*run->ruleCheck : nullptr;
}

void RuleReportWindow::FillData() {
    // Read before the old view goes, so that a refill leaves the reader at the same place.
    const int scrolled = scroll_->verticalScrollBar()->value();
    QWidget* report = check() ? reportView(ruleReport(*check())) : noteLabel(Strings(19232));  // No result
    // takeWidget hands the old view over to the caller, who must delete it. At the first fill it
    // returns null and nothing is deleted.
    delete scroll_->takeWidget();
    scroll_->setWidget(report);
    scroll_->verticalScrollBar()->setValue(scrolled);
}
