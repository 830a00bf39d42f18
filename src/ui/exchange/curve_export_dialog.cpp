#include "ui/exchange/curve_export_dialog.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "results/run.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"
#include "ui/results/balance/balance_detailed_day_window.h"

namespace {

/// Mean values, both working days and weekends, working days, weekends.
Options weekOptions() {
    return {Option(WeekMean, Strings(30257)), Option(BothApart, Strings(30258)),
            Option(Workdays, Strings(30259)), Option(Weekends, Strings(26001))};
}

/// The year's data, the days or a month, as the choice of what to export shows it.
QString scopeCaption(int scope) {
    return Strings(scope == 0 ? 30303 : scope == 1 ? 30304 : 26005 + scope - 2);
}

}  // namespace

CurveExportDialog::CurveExportDialog(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(991), parent, Buttons::Close),  // Export curves
      session_(session),
      choice_(session.curves) {
    buttonBox()->button(QDialogButtonBox::Close)->setText(Strings(1002));  // Cancel, with its access key
    const Workspace& workspace = session.workspace();
    catalogue_ = curveCatalogue(workspace.project());
    // What the catalogue no longer holds is left out, and the days need detailed temperatures.
    for (int& position : choice_.columns)
        if (position >= catalogue_.size()) position = 0;
    if (choice_.reference > 1) choice_.reference = 0;
    // Without detailed temperatures the remembered days scope goes as well, so it is not ticked again
    // when the next site has them.
    if (!workspace.climate().DetaljedTemp) choice_.scopes[1] = session.curves.scopes[1] = false;
    // Each opening starts from the day and the night together.
    choice_.dayParts = CurveChoice{}.dayParts;
    // The week choices are the older curve window's to remember; with the split this one shows them, a
    // negative one as the mean, and leaves them as they are.
    if (split()) {
        session.curves.referenceWeek = std::max(session.curves.referenceWeek, int(WeekMean));
        for (int& week : session.curves.weeks) week = std::max(week, int(WeekMean));
    }
    referenceWeek_ = session.curves.referenceWeek;
    choice_.weeks = session.curves.weeks;
    if (!split()) choice_.weeks.fill(NoSplit);

    QList<Form> sides = form().columns({1, 0});
    Form parts = sides[0].group(Strings(30260));  // Part of the day
    const QStringList partCaptions{Strings(26002), Strings(26003), Strings(26004), Strings(30261)};
    for (int i = 0; i < 4; ++i)
        parts.check(partCaptions[i], choice_.dayParts[i]).named(QString("DagPeriodVal_%1").arg(i));
    addColumns(sides[0]);
    addScopes(sides[1]);
    sides[1].check(Strings(30262) /* Energy */, choice_.energy).named("Energi");
    addSeparators(sides[1]);
    const auto enabled = [this] { return exportable(); };
    for (auto [output, caption] : {std::pair{0, Strings(995)}, {1, Strings(827)}, {2, Strings(30263)}}) {
        QPushButton* button = addButton(caption, [this, output] { exportTo(output); });
        button->setObjectName(QString("Export_%1").arg(output));
        bindings().enableIf(button, enabled);
    }
}

bool CurveExportDialog::split() const {
    const Run* run = session_.workspace().run();
    return run && run->Pl_DayTypeSplit;
}

bool CurveExportDialog::exportable() const {
    const bool part =
        std::find(choice_.dayParts.begin(), choice_.dayParts.end(), true) != choice_.dayParts.end();
    const bool scope = std::find(choice_.scopes.begin(), choice_.scopes.end(), true) != choice_.scopes.end();
    return choice_.chosenColumns() > 0 && part && scope && session_.workspace().run();
}

void CurveExportDialog::addColumns(Form form) {
    Options quantities;
    for (int i = 0; i < catalogue_.size(); ++i) quantities << Option(i, catalogue_[i]);
    const auto weekChoice = [this](Form column, int* week, const QString& name) {
        if (split())
            column.choice({}, *week, weekOptions()).named(name);
        else
            addClosedWeekList(column, name);
    };
    Form reference = form.group(Strings(763));  // Reference
    reference.choice({}, choice_.reference, {Option(0, Strings(1003)), Option(1, Strings(1004))})
        .named("Kolumnval0");
    // The reference, a class's temperature, is the same on working days and weekends: its week is shown as
    // it was left, and changes no value.
    weekChoice(reference, &referenceWeek_, "WeekPeriod0");
    const std::array<int, curveColumnCount> frames{1001, 1000, 999, 998, 997, 996, 996, 996};
    QList<Form> halves = form.columns({1, 1});
    for (int j = 0; j < curveColumnCount; ++j) {
        // The language files name six columns; the last two take the first one's wording with their number,
        // since three frames captioned with the sixth one's text would not tell the columns apart.
        const QString title =
            j < 6 ? Strings(frames[j])
                  : QString(Strings(1001)).replace(QRegularExpression("\\d+$"), QString::number(j + 1));
        Form column = halves[j % 2].group(title);
        column.choice({}, choice_.columns[j], quantities).named(QString("Kolumnval_%1").arg(j));
        weekChoice(column, &choice_.weeks[j], QString("WeekPeriod_%1").arg(j));
    }
}

void addClosedWeekList(Form& group, const QString& name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(true);
    list->setEditText(Strings(30264));  // No split into working days and weekends
    list->setEnabled(false);
    group.add(list);
}

void CurveExportDialog::addScopes(Form form) {
    Form scopes = form.group(Strings(30265));  // Scope
    const bool days = session_.workspace().climate().DetaljedTemp != nullptr;
    QList<QWidget*> boxes;
    for (int i = 0; i < curveScopeCount; ++i) {
        const QString caption = i == 1 && !days ? Strings(30266) /* Not available */ : scopeCaption(i);
        Row row = scopes.check(caption, choice_.scopes[i]).named(QString("Omfang_%1").arg(i));
        boxes << row.control();
        // Only the box is greyed: its preview is offered, and tells that the site has no days.
        if (i == 1 && !days) row.control()->setEnabled(false);
        QPushButton* look = bindings().button(
            Strings(30267) /* preview */, [this, i] { preview(i); },
            // Like the exports, a preview waits for a calculation, whose tables it shows.
            [this] { return choice_.chosenColumns() > 0 && session_.workspace().run(); });
        row.append(named(QString("PreShow_%1").arg(i), look));
    }
    // The boxes are made as wide as the widest, so that their preview buttons stand in a column.
    bindings().watch(scopes.widget(), [boxes] { matchWidths(boxes); });
    scopes
        .button([this] { return Strings(allMonths_ ? 30268 : 30269); },  // Clear or choose all months
                [this] {
                    allMonths_ = !allMonths_;
                    for (int i = 2; i < curveScopeCount; ++i) choice_.scopes[i] = allMonths_;
                })
        .named("SetAll");
}

void CurveExportDialog::addSeparators(Form form) {
    Options options{Option(0, Strings(994)), Option(1, Strings(993))};  // Tab, Space
    const QStringList signs{",", ";", ":", ".", "-", "/"};
    for (int i = 0; i < signs.size(); ++i) options << Option(i + 2, signs[i]);
    options << Option(8, QString());             // the character typed beside it
    Form separators = form.group(Strings(992));  // Separator
    separators.radios({}, separator_, options, Qt::Horizontal).named("ValAvTEck");
    // The own character can be typed whatever is chosen; it counts once its option is chosen.
    separators.text({}, ownSeparator_).named("ValAvTEckT");
}

QString CurveExportDialog::separator() const {
    static const QStringList signs{"\t", " ", ",", ";", ":", ".", "-", "/"};
    if (separator_ < 8) return signs[separator_];
    return ownSeparator_.left(1);
}

void CurveExportDialog::exportTo(int output) {
    Workspace& workspace = session_.workspace();
    const Run* run = workspace.run();
    if (!run) return;
    QApplication::clipboard()->clear();  // whatever the output
    QString path;
    if (output == 1) {
        // Save the export as
        path = Prompts(this, Strings(831))
                   .fileToSave(workspace.settings().folders.DirName(FileKind::Project) + "/*.txt",
                               Strings(829), "txt");
        if (path.isEmpty()) return reject();  // nothing written and nothing remembered
    }
    bool noDays = false;
    const QList<CurveRecord> records =
        curveRecords(*run, workspace.project(), workspace.climate(), choice_, &noDays);
    if (noDays) prompts().withoutIcon().inform(Strings(30271));  // No detailed temperatures for the site
    if (output == 0) {
        QApplication::clipboard()->setText(curveText(records, separator(), "\n"));
    } else if (output == 1) {
        writeFile(path, toAnsi(curveText(records, separator(), "\r\n")));
    } else {
        exportWorkbook(this, workspace, {curveSheet(records)});
    }
    // The columns, the reference, the scopes and the energies stay for the next time; the day parts and
    // the weeks do not.
    session_.curves.columns = choice_.columns;
    session_.curves.reference = choice_.reference;
    session_.curves.scopes = choice_.scopes;
    session_.curves.energy = choice_.energy;
    accept();
}

void CurveExportDialog::preview(int scope) {
    Workspace& workspace = session_.workspace();
    const Run* run = workspace.run();
    if (!run) return;
    const CurvePreview curves = curvePreview(*run, workspace.project(), workspace.climate(), choice_, scope);
    // Without detailed temperatures the days have no records: after saying so, the window shows their
    // headings over empty days.
    const bool noDays = scope == 1 && !workspace.climate().DetaljedTemp;
    if (noDays) prompts().withoutIcon().inform(Strings(30271));  // No detailed temperatures for the site
    if (curves.headings.isEmpty() || (!noDays && curves.series.first().isEmpty()))
        return Prompts(this, Strings(30272)).inform(Strings(30273));  // No output chosen
    ShowDetailedDay window(workspace, this);
    fillWithCurves(window, curves, scope);
    window.exec();
}

void fillWithCurves(ShowDetailedDay& window, const CurvePreview& curves, int scope) {
    // A column for each class or day; a row for each exported column, the day's first and the night's after,
    // each group led by its reference.
    DetailedDayMatrix& matrix = window.matrix();
    // The days run over x 1 to 365: the last day, the new year's first, is left out of the picture.
    const auto lines = static_cast<int>(scope == 1 ? 365 : curves.series.value(0).size());
    const auto rows = static_cast<int>(curves.headings.size());
    matrix.XStart = 0;
    matrix.XStop = static_cast<std::int16_t>(lines);
    matrix.YStop = static_cast<std::int16_t>(rows - 1);
    for (int y = 1; y <= rows; ++y) {
        matrix.Headermatrix(0, y, curves.headings[y - 1]);
        const QList<double> values = curves.series.value(y - 1);
        for (int x = 1; x <= lines && x <= values.size(); ++x)
            matrix.DataMatrix(0, x, y, static_cast<float>(values[x - 1]));
    }
    // The window keeps its words in every language.
    window.setPlaceCaption(scope == 1 ? "Vald dagnr" : "Vald temperatur");
    window.setFootnote(scope == 0 ? "Hela året" : scope == 1 ? "Hela året i dagar" : scopeCaption(scope));
}
