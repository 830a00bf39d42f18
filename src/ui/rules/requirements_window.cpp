#include "ui/rules/requirements_window.h"

#include <QTreeWidget>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/rules/energy_carriers.h"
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

QString sumText(float base, const QList<float>& additions, float limit) {
    QString text = numberText(base);
    for (float addition : additions) text += " + " + formatFixed(addition, 2);
    return additions.isEmpty() ? text : text + " = " + formatFixed(limit, 2);
}

QTreeWidget* textList(Bindings& bindings, int title, int firstText, int count, int& current) {
    QList<QStringList> rows;
    for (int index = 0; index < count; ++index) rows << QStringList{Strings(firstText + index)};
    QTreeWidget* list =
        boundList(bindings, {{Strings(title)}}, rows,
                  {[&current] { return current; }, [&current](int row) { current = std::max(row, 0); }});
    list->setFixedSize(460, 34 + 22 * count);
    return list;
}

}  // namespace

RequirementsWindow::RequirementsWindow(const RuleCheck& check, QWidget* parent)
    : Dialog(Strings(19323), parent, Buttons::Close),  // BBR requirements for BBR 25
      trial_{.Version = 25,
             .Primärenergifaktor_Ort = check.settings.Primärenergifaktor_Ort,
             .NormalStorlek = true,
             .NormalStorlek_Auto = false,
             .Luftflöde_Typ = RuleAirFlow::Own,
             .Luftflöde_Eget = check.Luftflöde_ÄrVärde},
      basis_{.area = check.TotalArea, .designFlow = check.Luftflöde_DVUT_ÄrVärde} {
    const BuildingCategory category = categoryOf(check.edition(), check.settings.Byggnads_Index);
    const bool normal = check.settings.NormalStorlek;
    type_ = static_cast<int>(category == BuildingCategory::Flats   ? Flats
                             : category == BuildingCategory::House ? (normal ? House : SmallHouse)
                                                                   : (normal ? Premises : SmallPremises));
    const auto side = form().columns({0, 1});
    addLists(side[0]);
    addTrial(side[1]);
}

void RequirementsWindow::addLists(Form side) {
    side.add(textList(bindings(), 19324, typeNames, 5, type_)).named("Byggnadstyp_List");  // Building type
    side.add(textList(bindings(), 19204, demandNames, 4, demand_)).named("Krav_List");     // Requirement
    Form factors = side.group(Strings(19325), 1);  // Energy carrier, primary-energy factor (PEi)
    // Each carrier with the symbol of its factor: electricity, district heating, district cooling, biofuel,
    // oil, gas
    const QString symbols[]{"PEel", "PEfjv", "PEkyl", "PEbio", "PEolja", "PEgas"};
    for (int carrier : Range<1, 6>{})
        factors.figure(carrierName(carrier) + " (" + symbols[carrier - 1] + ')',
                       formatFixed(standardPrimärenergifaktor(carrier), 1));
}

void RequirementsWindow::addTrial(Form side) {
    Form text = side.group([this] { return Strings(demandNames + demand_); }, 1);
    text.heading([this] { return Strings(demandUnits + demand_); });
    QWidget* wording =
        text.note([this] { return BBRTEXT(Type{type_}, Demand{demand_}); }).named("BBRTEXT").control();
    wording->setMinimumSize(600, 250);
    static_cast<QLabel*>(wording)->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Form trial = side.group(Strings(19326));  // Try other values
    trial.number("Atemp", basis_.area, {.unit = "m²", .decimals = 1, .min = 0}).named("Atemp");
    trial.number("Fgeo", trial_.Primärenergifaktor_Ort, {.decimals = 2, .min = 0.5, .max = 2}).named("Fgeo");
    trial.number("qmedel", trial_.Luftflöde_Eget, {.unit = "l/s·m²", .decimals = 3, .min = 0})
        .named("qmedel");
    trial.number("q", basis_.designFlow, {.unit = "l/s·m²", .decimals = 3, .min = 0}).named("q");
    trial.heading([this] { return limitLine(); }).named("limit");
    trial
        .note([this] {  // The flow counts up to 1.00 l/s·m²
            const bool capped = Demand{demand_} == Energy && trial_.Luftflöde_Eget > largestCountedFlow;
            return capped ? Strings(19150) : QString();
        })
        .named("countedFlow");
}

QString RequirementsWindow::limitLine() const {
    const Type type{type_};
    const Demand demand{demand_};
    if (isSmall(type) && demand <= Power) return Strings(19111);  // No requirement
    if (demand == Leakage && !isSmall(type)) return "-";

    BBR_Class settings = trial_;
    settings.Byggnads_Index = type <= SmallHouse ? 0 : type == Flats ? 1 : 2;
    settings.NormalStorlek = !isSmall(type);
    const RuleCheck check = ruleLimits(settings, basis_);
    const QString unit = ' ' + Strings(demandUnits + demand_);
    if (demand == Energy) {
        const auto additions = type == House ? QList<float>{} : QList<float>{check.TillLägg_Flöde_Energi};
        return sumText(check.SpecifikEnergi_Max_UtanTillägg, additions, check.SpecifikEnergi_Max) + unit;
    }
    if (demand == Power) {
        constexpr float mildestBase = 4.5f;
        QList<float> additions{check.Effekt_MaxInstallerad_UtanTillägg - mildestBase,
                               check.TillLägg_Area_Effekt};
        if (type != House) additions << check.TillLägg_Flöde_Effekt;
        return sumText(mildestBase, additions, check.Effekt_MaxInstallerad) + unit;
    }
    const QString stated = baseText(type, demand);
    const QString applied = numberText(check.UM_Max);
    if (demand == Leakage || QString(stated).replace(',', '.').toFloat() == check.UM_Max)
        return stated + unit;
    return stated + unit + ' ' + Strings(19327).arg(applied);  // (the check uses %1)
}
