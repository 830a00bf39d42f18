#include "printing/hvac/loss_sheet.h"

#include <algorithm>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/hvac/loss_diagram.h"
#include "printing/pages/print_job.h"
#include "project/project.h"

namespace {

constexpr QSizeF sheetSize = lossSheetSize;
constexpr double limitsY = 318;
constexpr double blockTop = 372, blockWidth = 248, blockHeight = 193, rowStep = 18.3;
constexpr double supplyBlockX = 27, exhaustBlockX = 320;
/// Where the printed sheet begins on the paper, and the height of its heading's line, in cm.
constexpr double sheetTop = 5, headingHeight = 0.7;

const Stroke frame{.colour = colours::axis};

/// A fan's block, in the sheet's own words, the same in every language. Each place of the motor stands on a
/// row of its own. The print selection's sheet writes only the fan's own place; the losses panel prints
/// every option as the panel shows it, the fan's own in black and the others light grey. Without a heat
/// exchanger the fan stands nowhere in particular, and the row that would say so names the heat recovery.
void drawFanBlock(const Canvas& canvas, double left, const QString& title, const FanUnit& fan, bool exchanger,
                  LossSheetOptions options) {
    canvas.box({left, blockTop, blockWidth, blockHeight}, {Qt::transparent}, frame);
    const double titleWidth = canvas.textSize(title).width() + 8;
    canvas.box({left + 10, blockTop - 8, titleWidth, 16}, {Qt::white});
    canvas.text({left + 14, blockTop}, title);
    const auto row = [&](int index) { return blockTop + 8 + rowStep * (index + 1) - rowStep / 2; };
    const double valueX = left + 137, unitX = left + 192;
    canvas.text({left + 18, row(0)}, "Motorverkningsgrad");
    canvas.text({valueX, row(0)}, numberText(fan.motorEfficiency));
    canvas.text({unitX, row(0)}, "%");
    canvas.text({left + 18, row(1)}, "fläktverkningsgrad");
    canvas.text({valueX, row(1)}, numberText(fan.fanEfficiency));
    canvas.text({unitX, row(1)}, "%");
    // The fan is mounted; Heat recovery =
    canvas.text({left + 18, row(2)}, exchanger ? Strings(5555) : Strings(5554).trimmed());
    const bool every = options == LossSheetOptions::Every;
    const TextStyle chosen{}, other{.colour = QColor(0xC0, 0xC0, 0xC0)};
    const bool before = fan.position == FanPosition::BeforeExchanger;
    if (exchanger && every) {
        canvas.text({left + 18, row(3)}, "före", before ? chosen : other);
        canvas.text({left + 73, row(3)}, "efter värmeväxlare", before ? other : chosen);
    } else if (exchanger) {
        canvas.text({left + 73, row(3)}, before ? "före" : "efter värmeväxlare");
    }
    canvas.text({left + 18, row(4)}, "Elmotor är monterad");
    const QStringList places{"i kanal", "i uppvärmt utrymme", "i ouppvärmt utrymme"};
    const int place = fan.motorPlace == MotorPlace::InDuct        ? 0
                      : fan.motorPlace == MotorPlace::HeatedSpace ? 1
                                                                  : 2;
    for (int each = 0; each < places.size(); ++each)
        if (every || each == place)
            canvas.text({left + 18, row(5 + each)}, places[each], each == place ? chosen : other);
}

/// The unit's limits that the sheet names under the supply side; an extract-air system has neither. The
/// sensor's place is the share of the losses that lie between it and the room, written without a unit.
void drawLimits(const Canvas& canvas, const LossInputs& inputs) {
    if (!inputs.hasSupplySide()) return;
    canvas.text({20, limitsY}, Strings(5533));  // Lowest allowed temperature before the heat recovery
    canvas.text({20, limitsY + rowStep}, numberText(inputs.lowLimit));
    canvas.text({111, limitsY + rowStep}, "[°C]");
    const TextStyle right{.align = Qt::AlignRight | Qt::AlignVCenter};
    canvas.text({740, limitsY}, Strings(5526), right);  // Place of the supply-air temperature sensor
    canvas.text({740, limitsY + rowStep}, numberText(inputs.details.sensorShare), right);
}

/// The share of the fans' losses that leaves to the surroundings, under its caption, on every sheet: in the
/// middle, or after a long caption of the lowest allowed temperature.
void drawSurroundings(const Canvas& canvas, const LossInputs& inputs) {
    double left = 311;
    if (inputs.hasSupplySide()) left = std::max(left, 20 + canvas.textSize(Strings(5533)).width() + 24);
    canvas.text({left, limitsY}, Strings(5534));  // Losses to the surroundings
    const float share = shareToSurroundings(inputs.details, inputs.type);
    canvas.text({left + 9, limitsY + rowStep}, formatNumber(share, u"0.0"));
    canvas.text({left + 100, limitsY + rowStep}, "[%]");
}

}  // namespace

void drawLossSheet(const Canvas& area, const LossInputs& inputs, LossSheetOptions options) {
    const Canvas canvas = area.fitted(sheetSize).scaled({0, sheetSize.width(), 0, sheetSize.height()});
    drawLossDiagram(canvas.part({0, 0, 1.0 * lossDiagramSize.width(), 1.0 * lossDiagramSize.height()}),
                    inputs);
    drawLimits(canvas, inputs);
    drawSurroundings(canvas, inputs);
    if (inputs.hasSupplySide())
        drawFanBlock(canvas, supplyBlockX, "Tilluftsfläkt", inputs.details.supplyFan, inputs.hasExchanger(),
                     options);
    drawFanBlock(canvas, exhaustBlockX, "Frånluftsfläkt", inputs.details.exhaustFan, inputs.hasExchanger(),
                 options);
}

void printVentilationLosses(PrintJob& job, const Project& project) {
    const auto inputs = [&](DayType dayType) { return lossInputsOf(project.control(dayType)); };
    if (!project.HVACDAY || inputs(DayType::Workday) == inputs(DayType::Weekend))
        return printVentilationLosses(job, inputs(DayType::Workday));
    for (DayType dayType : dayTypes) printVentilationLosses(job, inputs(dayType), nameOf(dayType));
}

void printWorkdayVentilationLosses(PrintJob& job, const Project& project) {
    printVentilationLosses(job, lossInputsOf(project.control(DayType::Workday)));
}

void printVentilationLosses(PrintJob& job, const LossInputs& inputs, const QString& dayName,
                            LossSheetOptions options) {
    const QString title = Strings(7335);  // Losses in the ventilation system
    // The title stands on the upper line, over an empty second one.
    const Page page =
        job.newPage({.title = dayName.isEmpty() ? title : title + ' ' + dayName, .subtitle = QString()});
    // The sheet, its heading first, stands 5 cm from the top of the paper, or under a form header that
    // reaches further down.
    const QRectF body = page.body();
    const double top = std::max(sheetTop, body.top());
    page.canvas().paragraph({body.left(), top, body.width(), headingHeight},
                            Strings(5525),  // Distribution of losses in the ventilation system
                            {.size = 11, .bold = true});
    const QRectF place(body.left(), top + headingHeight + 0.3, body.width(),
                       7.2 * sheetSize.height() / lossDiagramSize.height());
    page.PrintPictureBox([&](const Canvas& canvas) { drawLossSheet(canvas, inputs, options); }, sheetSize,
                         place);
}
