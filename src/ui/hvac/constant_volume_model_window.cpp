/*
 * Compares the constant-air-volume model with what the run itself found, one row per class of
 * outdoor temperature. The constructor builds the table and, when the run has more than one day
 * type, a choice between them; both it and the choice fill the table through showDayType, which
 * turns a whole day type into texts before it touches the table. The window holds the run by
 * reference, so the run has to outlive it.
 */
#include "ui/hvac/constant_volume_model_window.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <cstdlib>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/ventilation/constant_air_volume/cav_from_run.h"
#include "engine/ventilation/constant_air_volume/cav_model.h"
#include "platform/error.h"
#include "ui/kit/workspace.h"

namespace {

using enum DayPart;

/// The columns, each a quantity under the model that gives it.
enum Column { Outdoor, ModelDay, ModelNight, ModelCase, RunDay, RunNight, RunMode, Lowest, Highest, Forced };

/// A longer caption on two lines, broken at the blank nearest its middle, so that the columns stay narrow.
QString onTwoLines(QString text) {
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    // A text of up to 12 characters stays on one line, as does one without blanks, where best is
    // still -1. "Indoor temperature day" has 22 characters and blanks at 6 and 18; 6 is nearer to
    // 11, so the break comes after "Indoor".
    if (text.size() > 12 && best > 0) text[best] = '\n';
    return text;
}

/// The model, the quantity and its unit, one above the other.
QString heading(int group, int quantity, bool degrees = true) {
    return onTwoLines(Strings(group)) + '\n' + onTwoLines(Strings(quantity)) + '\n' + (degrees ? "°C" : "");
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

ConstantVolumeModelWindow::ConstantVolumeModelWindow(const Run& run, QWidget* parent)
    : Dialog(Strings(450), parent, Buttons::Close),
      run_(run),
      table_(new QTableWidget) {  // Constant air volume
    setObjectName("ConstantVolumeModel");
    const std::span<const DayType> types = run.calculatedDayTypes();
    if (types.size() > 1) {
        Options options;
        for (DayType type : types) options << Option(type, Strings(type == DayType::Workday ? 7578 : 7579));
        form()
            .choice(Strings(16112),
                    Bound<int>([this] { return static_cast<int>(dayType_); },  // Day type
                               [this](int type) {
                                   // The error of a class that cannot be computed ends here as a
                                   // warning; dayType_ and the table still belong to the day type
                                   // shown before.
                                   try {
                                       showDayType(static_cast<DayType>(type));
                                   } catch (const Error& error) {
                                       prompts().warn(error.message());
                                   }
                               }),
                    options)
            .named("DayType");
    }
    const int cav = 450, computed = 19205;  // Constant air volume; Calculated
    // Forced is the last column, so this makes ten. The labels below and the texts of a row in
    // showDayType meet their columns by position alone and have to keep the order of the enum.
    table_->setColumnCount(Forced + 1);
    table_->setHorizontalHeaderLabels(
        {onTwoLines(Strings(5466)) + "\n°C",  // Outdoor temperature
         heading(cav, 457), heading(cav, 458), heading(cav, 17802, false), heading(computed, 457),
         heading(computed, 458), heading(computed, 17802, false),  // Indoor temperature day, night; Mode
         heading(cav, 456), heading(cav, 451),                     // Lowest, highest indoor temperature
         heading(cav, 21, false)});                                // Active night cooling
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setObjectName("Classes");
    form().add(table_, 1);
    showDayType(types.empty() ? DayType::Workday : types.front());
}

void ConstantVolumeModelWindow::showDayType(DayType dayType) {
    // All classes first, so that a class the model cannot compute leaves the table as it was.
    cav::Model model = cav::cavModelOf(run_, dayType);
    const SystemTables& system = run_.day(dayType).system;
    QList<QList<QString>> rows;
    for (int c : run_.statistics.classes()) {
        cav::computeRunClass(model, run_, dayType, c);
        const cav::Building& b = model.b;
        // The averages in b carry no class index and belong to the class just computed, so they
        // are read before the next one. A class is half a degree: c = -7 shows as -3.5.
        rows.append(
            {formatFixed(c / 2.0, 1), formatFixed(b.AverageTempDay, 2), formatFixed(b.AverageTempNight, 2),
             formatFixed(model.tables.caseCode(c), 0), formatFixed(system.Lv_ClassIndoorTemp(Day, c), 2),
             formatFixed(system.Lv_ClassIndoorTemp(Night, c), 2),
             QString::number(static_cast<int>(system.operatingMode(c))), formatFixed(b.IndoorTempMin(c), 2),
             formatFixed(b.IndoorTempMax(c), 2), model.tables.forcedNightCooling(c) == 1 ? "×" : ""});
    }
    // Changed only after the last class has been computed, so that the choice, which reads it,
    // agrees with the table.
    dayType_ = dayType;
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            table_->setItem(row, column, cell(rows[row][column]));
    refresh();
    // As wide as all its columns, as far as the screen allows.
    const int frame = 2 * table_->frameWidth();
    // Measured after the filling, since the columns size themselves to their contents. Columns of
    // 900 pixels, a scroll bar of 15 and a frame of 2 give 917; a sum beyond 1300 is held at 1300.
    table_->setMinimumSize(std::min(table_->horizontalHeader()->length() +
                                        table_->verticalScrollBar()->sizeHint().width() + frame,
                                    1300),
                           480);
}

void showConstantVolumeModel(QWidget* parent, Workspace& workspace) {
    const Run* run = workspace.run();
    if (!run) return;
    ConstantVolumeModelWindow(*run, parent).exec();
}
