/*
 * Works out how warm a facade's surface gets in the sun and in the shade, and what the difference
 * saves through the wall, and shows both in a window without buttons of its own. The controls
 * write to one set of inputs, and nine text boxes read their contents back through results(). That
 * method calls surfaceResults() again only when the inputs or the climate year differ from those
 * of the stored answer. The mean wind follows a path of its own: it is stored at the opening and
 * at each choice of list.
 */
#include "ui/facade/surface_temperature_dialog.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "ui/facade/facade_controls.h"
#include "ui/kit/list_view.h"

namespace {

// The position in this array is also the offset into the results, so reordering it would put
// values in the wrong boxes.
constexpr std::int16_t exposures[] = {1, 0, -1};  // windward, side, leeward

// Rounds by way of the text, so that a difference agrees with the figures on screen: 20.006 and
// 15.004 show as 20.01 and 15.00 and differ by 5.01, not 5.002.
double shownValue(double value) { return TextToValue(formatFixed(value, 2)); }

}  // namespace

// The library counts from 1 and the list from 0, so entry i stands in row i − 1; surfaceResults()
// adds the 1 back.
QStringList surfaceListNames(const FacadeMaterials_Class& library, SurfaceList list) {
    QStringList names;
    switch (list) {
        case SurfaceList::Materials:
            for (int i = 1; i <= library.MaterialsNrOf(); ++i) names.append(library.Material(i).Name_Swe);
            break;
        case SurfaceList::Emissivities:
            for (int i = 1; i <= library.Emissivity_Coefficients_NrOf(); ++i)
                names.append(library.Emissivity(i).Name_Swe);
            break;
        case SurfaceList::MoistureCurves:
            for (int i = 1; i <= library.Moisture_Coefficients_NrOf(); ++i)
                names.append(library.Moisture(i).Name_Swe);
            break;
    }
    return names;
}

SurfaceResults surfaceResults(const CalcSheildTemp_Class& model, const SurfaceTemperatureInputs& inputs,
                              const SVEBY16_ClimateClass* year) {
    SurfaceResults results;
    const auto material = static_cast<std::int16_t>(inputs.row + 1);
    // For a year only places 6 to 8 are filled; the six temperatures stay empty texts. The
    // division by 1000 turns 12340 into "12.34 kWh/m2".
    if (inputs.yearly) {
        for (int e = 0; e < 3; ++e)
            results[6 + e] = formatFixed(model.CalcSurfaceTemp_Year(year, material, inputs.indoor,
                                                                    inputs.uValue, exposures[e]) /
                                             1000,
                                         2) +
                             " kWh/m2";
        return results;
    }
    for (int e = 0; e < 3; ++e) {
        const double sunlit = model.CalcSurfaceTemp(inputs.radiation, inputs.outdoor, material, inputs.indoor,
                                                    inputs.uValue, inputs.wind, exposures[e]);
        // Only the radiation differs from the sunlit call, so the difference between the two is
        // the sun's share alone.
        const double shaded = model.CalcSurfaceTemp(0, inputs.outdoor, material, inputs.indoor, inputs.uValue,
                                                    inputs.wind, exposures[e]);
        results[e] = formatFixed(sunlit, 2);
        // The shaded results run backwards: windward (e = 0) goes to place 5, leeward (e = 2) to
        // place 3.
        results[5 - e] = formatFixed(shaded, 2);
        // The saving of the temperatures as shown.
        results[6 + e] = formatFixed(inputs.uValue * (shownValue(sunlit) - shownValue(shaded)), 2);
    }
    return results;
}

SurfaceTemperatureDialog::SurfaceTemperatureDialog(
    std::function<std::shared_ptr<const SVEBY16_ClimateClass>()> year, QWidget* parent)
    : Dialog("CalcSheildTemp", parent, Buttons::None), year_(std::move(year)) {
    // Must come before the first call of year_ below, since calling an empty std::function throws.
    if (!year_) year_ = [] { return std::shared_ptr<const SVEBY16_ClimateClass>(); };  // no hourly climate
    setObjectName("CalcSheildTemp");
    averageWind_ = CalcSheildTemp_Class::CalcAverageWind_Year(year_().get());
    QList<Form> top = form().columns({1, 0, 0});
    top[0]
        .radios({},
                Bound<int>([this] { return static_cast<int>(inputs_.list); },
                           [this](int chosen) {
                               // A choice of list loads the window again, the mean wind of the site's
                               // year as it stands with it.
                               inputs_.list = static_cast<SurfaceList>(chosen);
                               // The lists can differ in length, so a row kept from the old one
                               // might not exist in the new.
                               inputs_.row = 0;
                               averageWind_ = CalcSheildTemp_Class::CalcAverageWind_Year(year_().get());
                           }),
                {{0, Strings(30196)}, {1, Strings(30197)}, {2, Strings(30198)}},  // Base, surface, moisture
                Qt::Horizontal)
        .named("Basmaterial");
    top[0]
        .add(listBox(boundList(
                 bindings(), {{}},
                 [this] {
                     QList<QStringList> rows;
                     for (const QString& name : surfaceListNames(Physic.Material, inputs_.list))
                         rows.append({name});
                     return rows;
                 },
                 inputs_.row)),
             1)
        .named("List1");
    top[1].number(Strings(30200), inputs_.outdoor).named("OutDoorTemp0");
    top[1].number(Strings(30201), inputs_.indoor).named("OutDoorTemp1");
    top[1].number(Strings(25048) /* U-value */, inputs_.uValue).named("OutDoorTemp2");
    top[1].number(Strings(30202), inputs_.wind).named("OutDoorTemp3");
    top[1].number(Strings(30203), inputs_.radiation).named("OutDoorTemp4");
    top[2]
        .radios({}, inputs_.yearly, {{0, Strings(30204)}, {1, Strings(30205)}})  // Power, energy of a year
        .named("Option1");
    top[2]
        .note([this] { return Strings(30206).arg(formatFixed(averageWind_, 2)); })  // The mean wind
        .named("Label2");

    QList<Form> groups = form().columns({1, 1});
    // Each result stands in a box that can be typed over, but nothing reads what is typed there.
    const auto result = [this](int box) {
        // Captures the box number by value, because the getter outlives this constructor. What is
        // typed is dropped by the empty setter.
        return Bound<QString>([this, box] { return results()[box]; }, [](const QString&) {});
    };
    // The sunlit and the shaded facade, windward, at the side and leeward
    Form sunlit = groups[0].group(Strings(30207));
    sunlit.text(Strings(30209), result(0)).named("ResText0");
    sunlit.text(Strings(30210), result(1)).named("ResText1");
    sunlit.text(Strings(30211), result(2)).named("ResText2");
    Form shaded = groups[0].group(Strings(30208));
    // Boxes 5, 4, 3 from the top, matching the reversed order in which the shaded results are
    // stored.
    shaded.text(Strings(30209), result(5)).named("ResText5");
    shaded.text(Strings(30210), result(4)).named("ResText4");
    shaded.text(Strings(30211), result(3)).named("ResText3");
    // The power that the sun's heating of the facade amounts to
    Form saving = groups[1].group(Strings(30212));
    // Beside the sunlit rows, windward, at the side and leeward.
    saving.text({}, result(6)).named("ResText6");
    saving.text({}, result(7)).named("ResText7");
    saving.text({}, result(8)).named("ResText8");
}

const SurfaceResults& SurfaceTemperatureDialog::results() {
    std::shared_ptr<const SVEBY16_ClimateClass> year = year_();
    // The years are compared by pointer, so a new year object brings new results but a change
    // inside the same object does not. Holding shownYear_ also keeps the old address from being
    // reused by a new year.
    if (!shown_ || shown_->first != inputs_ || year != shownYear_) {
        shown_.emplace(inputs_, surfaceResults(Physic, inputs_, year.get()));
        // Moved only after the calculation, which still needs the pointer.
        shownYear_ = std::move(year);
    }
    return shown_->second;
}
