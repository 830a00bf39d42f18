#include "printing/economy/economy_sheet.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"

namespace {

constexpr double twips = 1440 / 2.54;  // a centimetre
/// The object block ends here, and the rule under its title with it: beyond, it would cross the page frame.
constexpr double objectBlockWidth = 9975;

/// Draws in the twips of the layout, from the top left corner of a block.
struct Block {
    const Canvas& canvas;
    QPointF origin;  ///< cm

    QPointF at(double x, double y) const { return origin + QPointF(x, y) / twips; }
    void label(double x, double y, const QString& text, double size = 8.25, bool bold = true) const {
        canvas.text(at(x, y + 120), text, {.size = size, .bold = bold});
    }
    /// A value whose right edge stands just before its unit.
    void value(double unitX, double y, const QString& text) const {
        canvas.text(at(unitX - 60, y + 120), text,
                    {.size = 8.25, .align = Qt::AlignRight | Qt::AlignVCenter});
    }
    void band(double y, double height, QColor colour, double x = 45, double width = 7095) const {
        canvas.box({at(x, y), at(x + width, y + height)}, {.colour = colour});
    }
    void line(double x1, double x2, double y) const { canvas.line(at(x1, y), at(x2, y), {.width = 0.7}); }
};

QString money(float value) { return numberText(value); }
QString twoDecimals(float value) { return formatFixed(value, 2); }

/// The four value columns: energy, price, cost a year and real change, each with its unit.
struct RowValues {
    QString energy, price, cost, change;
};

void costRow(const Block& b, double y, const QString& label, const RowValues& values) {
    b.label(0, y, label);
    if (!values.energy.isNull()) {
        b.value(1920, y, values.energy), b.label(1920, y, "MWh");
        b.value(3480, y, values.price), b.label(3480, y, Strings(-6));
    }
    b.value(5640, y, values.cost), b.label(5640, y, Strings(-7) + Strings(711));
    b.value(6840, y, values.change), b.label(6840, y, "%");
}

QColor bandColour(bool colour, QColor coloured) { return colour ? coloured : QColor(Qt::white); }

void bands(const Block& b, bool colour, double top, bool cooling, double blockHeight) {
    b.band(top, 360, bandColour(colour, {255, 192, 128}));
    b.band(top + 360, 360, bandColour(colour, {128, 255, 128}));
    if (cooling) b.band(top + 720, 360, bandColour(colour, {128, 255, 255}));
    b.band(top, 1440, bandColour(colour, {255, 255, 192}), 4320, 1815);
    b.band(top + 1560, blockHeight - top - 1700, bandColour(colour, {255, 255, 192}), 4320, 1815);
}

struct ObjectValues {
    QString title;
    Array<RowValues, CostRows> rows;
    QString opCost, opNuValue, interest, investment, period, total, comment;
};

void objectBlock(const Block& b, const ObjectValues& v, bool colour, bool cooling) {
    bands(b, colour, 720, cooling, 3975);
    // The title stands above the line under it, which would otherwise run through it.
    b.label(0, -240, v.title, 12);
    b.line(840, objectBlockWidth, 120);
    b.label(1800, 360, Strings(717));  // Energy price
    b.label(4680, 360, Strings(716));  // Cost
    // Real change, on two lines so that it ends before the comments
    const QString change = Strings(786);
    const qsizetype blank = change.indexOf(' ');
    b.label(6120, 240, change.left(blank));
    if (blank >= 0) b.label(6120, 480, change.mid(blank + 1));
    costRow(b, 720, Strings(722), v.rows(CostRow::Heat));
    costRow(b, 1080, Strings(715), v.rows(CostRow::Electricity));
    if (cooling) costRow(b, 1440, Strings(713), v.rows(CostRow::Cooling));
    RowValues maintenance = v.rows(CostRow::Maintenance);
    maintenance.energy = QString();
    costRow(b, 1800, {}, maintenance);
    b.label(2040, 1800, Strings(712));  // Other maintenance
    b.line(3600, 6720, 2160);
    b.label(2160, 2280, Strings(766)), b.value(5640, 2280, v.opCost),
        b.label(5640, 2280, Strings(-7) + Strings(711));
    b.label(1920, 2640, Strings(710)), b.value(5640, 2640, v.opNuValue), b.label(5640, 2640, Strings(-5));
    // The rate and the period stand a row below the present value of the running costs, their values after
    // the longest of their labels ("Calculation period"), and the investment and the total present value
    // after the period's unit: placed higher or further left, each of these runs into its neighbour.
    b.label(0, 3000, Strings(770)), b.value(2100, 3000, v.interest), b.label(2100, 3000, "%");  // Rate
    b.label(2700, 3000, Strings(721)), b.value(5640, 3000, v.investment), b.label(5640, 3000, Strings(-5));
    b.label(0, 3360, Strings(719)), b.value(2100, 3360, v.period), b.label(2100, 3360, Strings(-4));
    b.line(3480, 6720, 3300);
    b.label(2700, 3360, Strings(707)), b.value(5640, 3360, v.total), b.label(5640, 3360, Strings(-5));
    // Neither the preset of a new project nor that of a template or an older file is a comment of its own.
    if (!v.comment.isEmpty() && v.comment != Strings(1275) && v.comment != Strings(723)) {
        b.canvas.box({b.at(7320, 360), b.at(7320 + 2535, 360 + 3375)}, {.colour = Qt::white}, {.width = 0.7});
        b.label(7560, 240 - 120, Strings(787));  // Comments
        b.canvas.paragraph({b.at(7440, 480), b.at(7440 + 2295, 480 + 3135)}, v.comment, {.size = 8});
    }
}

ObjectValues buildingValues(const EconomyPage& page) {
    const EconomyInputs& in = page.building;
    const EconomyComparison& f = page.figures;
    ObjectValues v{.title = Strings(705)};  // Current object
    for (CostRow row : EnergyCostRows{})
        v.rows(row) = {numberText(f.energyMWh(row)), typedText(in.EnergyCost(row)), money(f.costs(row)),
                       typedText(in.Energiprisökning(row))};
    v.rows(CostRow::Maintenance) = {
        {}, {}, typedText(in.kostnadt), typedText(in.Energiprisökning(CostRow::Maintenance))};
    v.opCost = money(f.opCost), v.opNuValue = money(f.opNuValue), v.interest = typedText(in.Kalkylränta);
    v.investment = typedText(in.InvestCost), v.period = typedText(in.Kalkylperiod), v.total = money(f.total);
    v.comment = in.Comment;
    return v;
}

ObjectValues referenceValues(const EconomyPage& page) {
    const EconomyReferenceInputs& ref = page.reference;
    const EconomyComparison& f = page.figures;
    const Array<float, EnergyCostRows> energies{ref.värmemängd, ref.elmängd, ref.kylmängd};
    ObjectValues v{.title = Strings(728)};  // Reference object
    for (CostRow row : EnergyCostRows{})
        v.rows(row) = {twoDecimals(energies(row)), twoDecimals(ref.pris(row)), money(f.refCosts(row)),
                       twoDecimals(ref.ökning(row))};
    v.rows(CostRow::Maintenance) = {
        {}, {}, twoDecimals(ref.Pv_EkoRefMaintenance), twoDecimals(ref.ökning(CostRow::Maintenance))};
    v.opCost = money(f.refOpCost), v.opNuValue = money(f.refOpNuValue), v.interest = twoDecimals(ref.Ränta);
    v.investment = twoDecimals(ref.Pv_EkoRefInvestment), v.period = twoDecimals(ref.Period);
    v.total = money(f.refTotal), v.comment = ref.Comment;
    return v;
}

void resultBlock(const Block& b, const ObjectValues& ref, const ObjectValues& own, const EconomyPage& page,
                 bool cooling) {
    bands(b, page.colour, 840, cooling, 4695);
    b.label(0, -120, Strings(741), 12);  // RESULT = Reference object - Current object
    b.line(720, 9960, 240 + 120);
    b.label(1320, 600, Strings(779)), b.label(4440, 600, Strings(782)), b.label(6360, 600, Strings(780));
    // The reference's side is what the window holds of it: its adopted energies, prices and yearly costs.
    const EconomyReferenceInputs& held = page.reference;
    const Array<float, EnergyCostRows> energies{held.värmemängd, held.elmängd, held.kylmängd};
    const auto difference = [&](CostRow row) {
        const RowValues& o = own.rows(row);
        if (row == CostRow::Maintenance)
            return RowValues{{},
                             {},
                             SubString(held.Pv_EkoRefMaintenance, o.cost, 2),
                             SubString(held.ökning(row), o.change, 2)};
        return RowValues{SubString(energies(row), o.energy, 2), SubString(held.pris(row), o.price, 2),
                         SubString(held.Kost(row), o.cost, 2), SubString(held.ökning(row), o.change, 2)};
    };
    costRow(b, 840, Strings(722), difference(CostRow::Heat));
    costRow(b, 1200, Strings(715), difference(CostRow::Electricity));
    if (cooling) costRow(b, 1560, Strings(713), difference(CostRow::Cooling));
    costRow(b, 1920, Strings(712), difference(CostRow::Maintenance));
    b.line(3600, 6720, 2280);
    const EconomyComparison& f = page.figures;
    b.label(0, 2400, Strings(784)), b.value(5640, 2400, SubString(ref.opCost, own.opCost, 2));
    b.label(5640, 2400, Strings(-5));
    b.label(0, 2760, Strings(783)), b.value(5640, 2760, SubString(ref.opNuValue, own.opNuValue, 2));
    b.label(5640, 2760, Strings(-5));
    b.label(2400, 3120, Strings(781)), b.value(5640, 3120, money(f.diffInvestment)),
        b.label(5640, 3120, Strings(-5));
    b.line(3480, 6720, 3400);
    b.label(2400, 3480, Strings(7125));  // Result
    b.value(5640, 3480, money(f.diffTotal)), b.label(5640, 3480, Strings(-5));
    // The rate's and the period's differences stand below the rest, their values after their labels: beside
    // the investment and the result, at the labels' own height, they would run into them.
    b.label(0, 3840, Strings(777)), b.value(3480, 3840, SubString(held.Ränta, own.interest, 2));  // rate
    b.label(3480, 3840, "%");
    b.label(0, 4200, Strings(778)), b.value(3480, 4200, SubString(held.Period, own.period, 2));  // period
    b.label(3480, 4200, Strings(-4));
    b.canvas.box({b.at(7560, 2760), b.at(7560 + 1935, 2760 + 1095)}, {.colour = Qt::white}, {.width = 0.7});
    b.label(7680, 2640 - 120, Strings(736));  // Payback time
    b.value(8760, 3360, f.payOff ? numberText(*f.payOff) : "-"), b.label(8760, 3360, Strings(-4));
    b.label(4320, 4080, Strings(776));  // (+) = saving (-) = higher cost
}

}  // namespace

QString typedText(float value) { return numberText(value); }

QString SubString(float value1, const QString& string2, int decimals) {
    const int count = std::abs(decimals);
    if (count > 6) return {};
    return formatFixed(double(value1) - TextToValue(string2), count);
}

QString SubString(std::int32_t value1, const QString& string2, int decimals) {
    const int count = string2.contains(decimalSign()) ? std::abs(decimals) : 0;
    if (count > 6) return {};
    return formatFixed(double(value1) - TextToValue(string2), count);
}

QString SubString(const QString& string1, const QString& string2, int decimals) {
    const QChar sign = decimalSign();
    const int count = string1.contains(sign) || string2.contains(sign) ? std::abs(decimals) : 0;
    if (count > 6) return {};
    const double first = parseNumber(string1) ? TextToValue(string1) : 0;
    return formatFixed(first - TextToValue(string2), count);
}

Printout economySheet(const EconomyPage& page) {
    return [page](PrintJob& job) {
        // Life-cycle cost, on the upper line over an empty second one.
        const Page sheet = job.newPage({.title = Strings(740), .subtitle = QString()});
        const QPointF top(2, 6);
        const ObjectValues own = buildingValues(page);
        if (!page.compare) {
            objectBlock({sheet.canvas(), top}, own, page.colour, page.buildingCooling);
            return;
        }
        const ObjectValues ref = referenceValues(page);
        objectBlock({sheet.canvas(), top}, ref, page.colour, page.referenceCooling);
        objectBlock({sheet.canvas(), top + QPointF(0, 7)}, own, page.colour, page.buildingCooling);
        resultBlock({sheet.canvas(), top + QPointF(0, 14)}, ref, own, page,
                    page.buildingCooling || page.reference.Cool);
    };
}
