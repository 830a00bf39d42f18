#include "ui/rules/requirements_window.h"

#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"

namespace {

using Type = RequirementsWindow::Type;
using Demand = RequirementsWindow::Demand;
using enum Type;
using enum Demand;

// The first of the texts that follow each other in the order of the enums
constexpr int typeNames = 19300;
constexpr int demandNames = 19305;
constexpr int demandUnits = 19310;

bool isSmall(Type type) { return type == SmallHouse || type == SmallPremises; }

/// The limit itself, as the rule text gives it. The rules' own words are Swedish whatever the language.
QString baseText(Type type, Demand demand) {
    if (demand == MeanUValue) return isSmall(type) ? "0,33" : type == Premises ? "0,6" : "0,4";
    if (demand == Leakage) return isSmall(type) ? "0,6" : Strings(19315);  // The envelope shall be …
    if (isSmall(type)) return "Inget krav";
    if (demand == Power) return Strings(19316);  // 4,5 + 1,7 * (Fgeo - 1)
    return type == House ? "90" : type == Flats ? "85" : "80";
}

QString BBRTEXT(Type type, Demand demand) {
    QStringList paragraphs{baseText(type, demand)};
    if (demand == Power && !isSmall(type))  // the addition for area; the premises' with its note number
        paragraphs << Strings(19317) + (type == Premises ? " (3)" : "");
    // The additions for air flow
    if (type == Flats && demand <= Power) paragraphs << Strings(demand == Energy ? 19318 : 19319);
    if (type == Premises && demand <= Power) paragraphs << Strings(demand == Energy ? 19320 : 19321);
    if (demand == Energy && !isSmall(type)) paragraphs << Strings(19322);  // EPpet = …
    return paragraphs.join("\n\n");
}

/// A list without a head: its caption stands over it.
QTreeWidget* textList(Bindings& bindings, int firstText, int count, int& current) {
    QList<QStringList> rows;
    for (int index = 0; index < count; ++index) rows << QStringList{Strings(firstText + index)};
    QTreeWidget* list =
        boundList(bindings, {{}}, rows,
                  {[&current] { return current; }, [&current](int row) { current = std::max(row, 0); }});
    list->setFixedSize(460, 8 + 22 * count);
    return list;
}

}  // namespace

RequirementsWindow::RequirementsWindow(const RuleCheck& check, float heatingSeasonFlow, QWidget* parent)
    : Dialog("BBR krav för BBR25", parent, Buttons::None),  // closed by its close box
      Atemp_(check.TotalArea),
      // The factor as the check counts it: the site's own where the settings ask for it.
      Fgeo_(check.settings.Primärenergifaktor_Ort),
      qmedel_(heatingSeasonFlow),
      q_(check.settings.Luftflöde_DVUT_Eget) {
    setModal(false);  // a scratch calculation beside the report
    const auto side = form().columns({0, 1});
    addLists(side[0]);
    addTrial(side[1]);
}

void RequirementsWindow::addLists(Form side) {
    side.note("Byggnadstyp").named("Label1");
    side.add(textList(bindings(), typeNames, 5, type_)).named("Byggnadstyp_List");
    side.note("Krav").named("Label2");
    side.add(textList(bindings(), demandNames, 4, demand_)).named("Krav_List");
    // The weighting factors of the 2017 rules as they stand, whatever the carriers' own factors are.
    auto* names =
        new QLabel(QStringList{"Energibärare Primärenergifaktor(PEi)", "El(PEel)", "Fjärrvärme(PEfjv)",
                               "Fjärrkyla(PEkyl)", "Biobränsle(PEbio)", "Olja(PEolja)", "Gas(PEgas)"}
                       .join('\n'));
    auto* values = new QLabel(QStringList{"", "1,6", "1,0", "1,0", "1,0", "1,0", "1,0"}.join('\n'));
    names->setObjectName("Label6_0");
    values->setObjectName("Label6_1");
    side.line({names, values});
}

void RequirementsWindow::addTrial(Form side) {
    QLabel* heading = headingLabel();
    QFont large = heading->font();
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * 1.25);
    else
        large.setPixelSize(large.pixelSize() * 5 / 4);
    heading->setFont(large);
    bindings().watch(heading, [this, heading] { heading->setText(Strings(demandNames + demand_)); });
    side.add(heading).named("Label5");
    QWidget* wording = side.note([this] { return BBRTEXT(Type{type_}, Demand{demand_}); }).control();
    wording->setMinimumSize(600, 250);
    static_cast<QLabel*>(wording)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wording->setObjectName("Label3");
    auto* unit = new QLabel;
    QFont plainLarge = large;
    plainLarge.setBold(false);
    unit->setFont(plainLarge);
    bindings().watch(unit, [this, unit] { unit->setText(Strings(demandUnits + demand_)); });
    side.add(unit).named("Label4");

    side.headings({"Atemp", "Fgeo", "qmedel", "q"});
    QList<QWidget*> inputs;
    const auto input = [&](const char* name, double& value) {
        NumberField* field =
            bindings().number({[&value] { return value; }, [&value](double v) { value = v; }}, {});
        field->setObjectName(name);
        inputs << field;
    };
    input("Atemp", Atemp_);
    input("Fgeo", Fgeo_);
    input("qmedel", qmedel_);
    input("q", q_);
    side.cells({}, inputs);
    side.heading([this] { return limitLine(); }).named("limit");
}

QString RequirementsWindow::limitLine() const {
    const Type type{type_};
    const Demand demand{demand_};
    const QString unit = ' ' + Strings(demandUnits + demand_);
    const auto two = [](double value) { return formatFixed(value, 2); };
    if (isSmall(type) && demand <= Power) return "Inget krav";
    switch (demand) {
        case Energy: {
            if (type == House) return "90" + unit;
            // 45.5 is the addition for 1.00 l/s·m², the most that premises count.
            double addition = std::max(70 * (qmedel_ - 0.35), 0.0);
            if (type == Premises) addition = std::min(addition, 45.5);
            const int base = type == Flats ? 85 : 80;
            return QString::number(base) + " + " + two(addition) + " = " + two(base + addition) + unit;
        }
        case Power: {
            // The flow's addition at the design winter temperature is in the rule's text, not in this line.
            const double g = std::max(Fgeo_ - 1, 0.0);
            const double b = 1.7 * g;
            const double c = Atemp_ > 130 ? (0.025 + 0.02 * g) * (Atemp_ - 130) : 0;
            return "4,5 + " + two(b) + " + " + two(c) + " = " + two(4.5 + b + c) + unit;
        }
        case MeanUValue: return QString(isSmall(type) ? "0,33" : type == Premises ? "0,6" : "0,4") + unit;
        case Leakage: return isSmall(type) ? "0,6" + unit : QString("-");
    }
    return {};
}
