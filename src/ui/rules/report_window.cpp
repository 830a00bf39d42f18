#include "ui/rules/report_window.h"

#include <QGroupBox>

#include "core/texts.h"
#include "printing/rules/rule_report.h"
#include "results/rules/rule_texts.h"
#include "results/run.h"
#include "ui/kit/open_once.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/rules/commands.h"
#include "ui/rules/requirements_window.h"

namespace {

QWidget* verdictBox(const ReportVerdict& verdict, int index) {
    auto* box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    setColours(box, {}, verdictTint(verdict.met));

    const QString number = QString::number(index);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 5, 8, 5);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, 360);
    grid->setColumnMinimumWidth(1, 120);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(3, 1);
    grid->addWidget(headingLabel(verdict.title), 0, 0);
    grid->addWidget(named("actual" + number, headingLabel(verdict.actual)), 0, 1, Qt::AlignRight);
    grid->addWidget(named("limit" + number, plainLabel(verdict.limit)), 1, 1, Qt::AlignRight | Qt::AlignTop);
    if (verdict.verdictIsCaption) {
        QLabel* outcome = named("verdict" + number, plainLabel(verdict.verdict));
        outcome->setWordWrap(true);
        setColours(outcome, captionColour(verdict.met));
        grid->addWidget(outcome, 1, 0, Qt::AlignTop);
    } else {
        grid->addWidget(plainLabel(verdict.limitCaption), 1, 0, Qt::AlignTop);
        QLabel* outcome = named("verdict" + number, headingLabel(verdict.verdict));
        setColours(outcome, verdictColour(verdict.met));
        grid->addWidget(outcome, 0, 3);
    }
    grid->addWidget(noteLabel(verdict.explanations.join('\n')), 1, 3);
    return box;
}

QWidget* sumBox(const ReportSum& sum) {
    auto* box = new QGroupBox(sum.title);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(plainLabel(unitOf(Requirement::Energy)), row++, 2, Qt::AlignRight);
    for (const ReportLine& line : sum.lines) {
        const auto label = line.isResult() ? headingLabel : plainLabel;
        grid->addWidget(label(line.sign), row, 0, Qt::AlignHCenter | Qt::AlignTop);
        grid->addWidget(label(line.caption), row, 1);
        grid->addWidget(label(line.value), row++, 2, Qt::AlignRight | Qt::AlignTop);
    }
    grid->setRowStretch(row++, 1);
    if (!sum.notes.isEmpty()) grid->addWidget(noteLabel(sum.notes.join('\n')), row, 0, 1, 3);
    return box;
}

QWidget* reportView(const RuleReport& report) {
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins({});
    column->addWidget(named("HEADER", headingLabel(report.heading)));
    column->addWidget(named("SEC_HEADER", plainLabel(report.subheading)));
    if (!report.notice.isEmpty()) {
        QLabel* notice = named("BENINFO", headingLabel(report.notice));
        if (report.noticeIsWarning) setColours(notice, verdictColour(false));
        column->addWidget(notice);
    }
    for (int index = 0; index < report.verdicts.size(); ++index)
        column->addWidget(verdictBox(report.verdicts[index], index));
    auto* sums = new QHBoxLayout;
    for (const ReportSum& sum : report.sums) sums->addWidget(sumBox(sum), 1);
    column->addLayout(sums, 1);
    if (!report.solarElectricity.isEmpty()) column->addWidget(plainLabel(report.solarElectricity));
    view->setMinimumWidth(1100);
    return view;
}

}  // namespace

RuleReportWindow::RuleReportWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(7450), parent, Buttons::Close), workspace_(workspace) {  // Specific energy use
    auto* holder = new QWidget;
    place_ = new QVBoxLayout(holder);
    place_->setContentsMargins({});
    form().add(holder, 1);
    form().note(Strings(19233));  // An earlier version is under Help, Program management
    FillData();

    QPushButton* printButton = addPrintButton(
        *this, workspace, [this](PrintJob& job) { printRuleReport(job, ruleReport(*check())); });
    addButton(Strings(314) + "…",
              [this] {  // Settings
                  editRuleSettings(this, workspace_);
                  FillData();
              })
        ->setObjectName("ShowSetting");
    QPushButton* table = addButton(Strings(19230), [this] {  // BBR requirements
        showOnceBeside<RequirementsWindow>(this, [this] { return new RequirementsWindow(*check(), this); });
    });
    addButton(Strings(19231), [this] { showRulesWebPage(this); });  // Boverket's page on BBR
    for (QPushButton* button : {printButton, table}) bindings().enableIf(button, [this] { return check(); });
}

const RuleCheck* RuleReportWindow::check() const {
    const Run* run = workspace_.run();
    return run && run->ruleCheck ? &*run->ruleCheck : nullptr;
}

void RuleReportWindow::FillData() {
    delete report_;
    report_ = check() ? reportView(ruleReport(*check())) : noteLabel(Strings(19232));  // There is no result
    place_->addWidget(report_);
    if (!isVisible()) return;
    report_->show();
    resize(width(), std::max(height(), heightForWidth(width())));
}
