/*
 * Lets the user pick a reference and six columns of quantity and week, try them at one outdoor
 * temperature in a test panel, and export the curves as text. The controls are bound to choice_,
 * which panelValue() and exportTo() both read, so the panel shows the same choices that an export
 * uses. The flag testPanel_ switches between the choices and the panel. The caller's remembered
 * choices are read when the window is built and get the new ones only after an export, just before
 * the window closes.
 */
#include "ui/exchange/older_curve_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/curve_export.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/exchange/curve_export_dialog.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

// The remembered choices may be null; otherwise they belong to the caller and must outlive the
// dialog, because exportTo() writes to them.
OlderCurveDialog::OlderCurveDialog(Workspace& workspace, QWidget* parent, CurveChoice* remembered)
    : Dialog(Strings(991), parent, Buttons::Close), workspace_(workspace), remembered_(remembered) {
    buttonBox()->button(QDialogButtonBox::Close)->setText(plainText(Strings(1002)));  // Cancel
    const Run* run = workspace.run();
    const bool split = run && run->Pl_DayTypeSplit;
    // Without a run, or with one that has no split by day type, the six columns stay at NoSplit:
    // remembered weeks are not taken over below, and the week lists are closed.
    choice_.weeks.fill(split ? WeekMean : NoSplit);
    const QStringList catalogue = olderCurveCatalogue(workspace.project());
    if (remembered_) {
        // A remembered position that the list no longer has (fewer supply units) leaves its column out.
        choice_.reference = remembered_->reference == 1 ? 1 : 0;
        referenceWeek_ = remembered_->referenceWeek;
        for (int i = 0; i < 6; ++i) {
            const int position = remembered_->columns[static_cast<std::size_t>(i)];
            choice_.columns[static_cast<std::size_t>(i)] = position < catalogue.size() ? position : 0;
            // Taken by reference, so a negative week becomes WeekMean in the caller's record too,
            // not just in this window.
            int& week = remembered_->weeks[static_cast<std::size_t>(i)];
            if (split && week < 0) week = WeekMean;
            if (split) choice_.weeks[static_cast<std::size_t>(i)] = week;
        }
    }
    // A column is stored as its position in the catalogue, so the option numbers must equal the
    // list positions. Position 0 stands for a column left out.
    Options quantities;
    for (int i = 0; i < catalogue.size(); ++i) quantities << Option(i, catalogue[i]);
    // Mean values, both working days and weekends, working days, weekends
    const Options weeks{Option(WeekMean, Strings(30257)), Option(BothApart, Strings(30258)),
                        Option(Workdays, Strings(30259)), Option(Weekends, Strings(26001))};

    // The test panel, once shown, covers the whole window until its own Cancel.
    Form choices = form().group();
    choices.visibleIf([this] { return !testPanel_; });
    bindings().showIf(buttonBox(), [this] { return !testPanel_; });
    QList<Form> sides = choices.columns({1, 1});
    Form reference = sides[0].group(Strings(763));  // Reference
    reference.choice({}, choice_.reference, {Option(0, Strings(1003)), Option(1, Strings(1004))});
    // The reference's week is shown as it was left, and changes no value.
    if (split)
        reference.choice({}, referenceWeek_, weeks).named("WeekPeriod0");
    else
        addClosedWeekList(reference, "WeekPeriod0");
    // The columns alternate between the sides: 1, 3 and 5 to the left, 2, 4 and 6 to the right.
    // Their captions are numbered backwards, from text 1001 for column 1 down to 996 for column 6.
    for (int i = 0; i < 6; ++i) {
        Form column = sides[i % 2].group(Strings(1001 - i));  // Column 1 to 6
        column.choice({}, choice_.columns[i], quantities).named(QString("Kolumnval_%1").arg(i));
        if (split)
            column.choice({}, choice_.weeks[i], weeks);
        else
            addClosedWeekList(column, QString("WeekPeriod_%1").arg(i));
    }
    // These numbers are indexes into the list in separator(): 0 and 1 here, 2 to 7 for the six
    // signs, and 8 for the typed one. A sign added or moved must be changed in both places.
    Options separators{Option(0, Strings(994)), Option(1, Strings(993))};  // Tab, Space
    const QStringList signs{",", ";", ":", ".", "-", "/"};
    for (int i = 0; i < signs.size(); ++i) separators << Option(i + 2, signs[i]);
    separators << Option(8, QString());  // the character typed beside it
    Form separator = sides[1].group(Strings(992));
    separator.radios({}, separator_, separators).named("ValAvTEck");
    separator.text({}, ownSeparator_);

    Form panel = form().group(Strings(30274), 1);  // Test
    panel.visibleIf([this] { return testPanel_; });
    panel.note([this] { return "Referens " + Strings(choice_.reference == 1 ? 1004 : 1003); });
    // The step buttons move by half a degree, the step in which panelValue() looks up the curves,
    // and stop at the field's own limits: from 49.8 a click on + gives 50, not 50.3.
    panel
        .number(Strings(30275) /* Outdoor temperature */, testTemperature_,
                {.unit = "°C", .decimals = 1, .min = -50, .max = 50})
        .append(bindings().button(
            "MIN", [this] { testTemperature_ = workspace_.run()->statistics.Kv_LowTemp(DayPart::WholeDay); }))
        .append(
            bindings().button("-", [this] { testTemperature_ = std::max(testTemperature_ - 0.5, -50.0); }))
        .append(bindings().button("+", [this] { testTemperature_ = std::min(testTemperature_ + 0.5, 50.0); }))
        .append(bindings().button("MAX", [this] {
            testTemperature_ = workspace_.run()->statistics.Kv_HighTemp(DayPart::WholeDay);
        }));
    // The panel's own captions read the same in every language.
    panel.button("Avbryt", [this] { testPanel_ = false; }).named("TestRefCancel");
    panel.headings({"Dag", "Natt", "Dygn"});
    // The parts are asked for as 1, 2, 0 to match the headings day, night and whole day. The
    // catalogue is captured by value because these functions are called after the constructor has
    // returned.
    for (int i = 0; i < 6; ++i)
        panel.figures([this, i, catalogue] { return catalogue.value(choice_.columns[i]); },
                      {[this, i] { return panelValue(i, 1); }, [this, i] { return panelValue(i, 2); },
                       [this, i] { return panelValue(i, 0); }});

    const auto underPanel = [this](QPushButton* button, const char* name) {
        button->setObjectName(name);
        bindings().showIf(button, [this] { return !testPanel_; });
    };
    underPanel(addButton(Strings(995), [this] { exportTo(false); }), "memory");  // To the clipboard
    underPanel(addButton(Strings(827), [this] { exportTo(true); }), "ToFile");   // To a file
    underPanel(addButton(Strings(30274), [this] { testPanel_ = true; }), "TestRefShow");
}

// Part 1 is day, 2 is night and anything else the whole day. A column left out, or a missing run,
// shows a dash.
QString OlderCurveDialog::panelValue(int column, int part) const {
    const Run* run = workspace_.run();
    if (!run || choice_.columns[column] == 0) return "-";
    // The curves are looked up by half degrees, so -3.2 becomes -6.4 and then -6, the value at
    // -3.0. The limits of -100 and 100 correspond to -50 and 50 degrees.
    const int c = std::clamp(roundToInt(2 * testTemperature_), -100, 100);
    const auto value = [&](DayPart p) {
        return double(
            olderCurveValue(*run, workspace_.project(), choice_, column, p, c, choice_.weeks[column]));
    };
    // The whole day is weighted from the other two, 10 parts day and 14 parts night: 2.0 by day
    // and 1.0 by night give 34 / 24, about 1.417.
    const double day = value(DayPart::Day), night = value(DayPart::Night);
    const double shown = part == 1 ? day : part == 2 ? night : (day * 10 + night * 14) / 24;
    return formatNumber(shown, u"0.000");
}

QString OlderCurveDialog::separator() const {
    static const QStringList signs{"\t", " ", ",", ";", ":", ".", "-", "/"};
    // Only the first character of the user's own separator counts, so ";;" gives ";", and an empty
    // field gives an empty separator.
    return separator_ < 8 ? signs[separator_] : ownSeparator_.left(1);
}

// The text is made first, then delivered, and only then are the choices remembered and the window
// closed. Without a run nothing happens and the window stays.
void OlderCurveDialog::exportTo(bool file) {
    const Run* run = workspace_.run();
    if (!run) return;
    const QString text = olderCurveText(*run, workspace_.project(), choice_, separator());
    if (!file) {
        QApplication::clipboard()->setText(text);
    } else {
        const QString path =
            Prompts(this, Strings(831))  // Save the export as
                .fileToSave(workspace_.settings().folders.DirName(FileKind::Project) + "/*.txt", Strings(829),
                            "txt");
        // Leaving the file dialog without a path keeps this window open, with the folder and the
        // remembered choices untouched.
        if (path.isEmpty()) return;
        writeFile(path, toAnsi(text + "\r\n"));
        // Later open and save dialogs start in the folder chosen.
        workspace_.settings().folders(FileKind::Project).Dir = folderPart(path);
    }
    // The week of the reference is copied on its own because it is not part of choice_. The
    // separator and the test temperature are not handed back. Weeks may go back as NoSplit here,
    // which the constructor allows for when it next reads them.
    if (remembered_) {
        remembered_->reference = choice_.reference;
        remembered_->referenceWeek = referenceWeek_;
        for (int i = 0; i < 6; ++i) {
            remembered_->columns[static_cast<std::size_t>(i)] = choice_.columns[static_cast<std::size_t>(i)];
            remembered_->weeks[static_cast<std::size_t>(i)] = choice_.weeks[static_cast<std::size_t>(i)];
        }
    }
    accept();
}
