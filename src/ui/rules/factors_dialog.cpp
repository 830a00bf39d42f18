/*
 * Edits a set of primary-energy factors, with one number field for each energy carrier and a tick
 * for the standard set. The fields show what Primärenergifaktor() gives, while edits are written
 * to the table behind TAL(). An edited field and the OK both copy the shown factors into that
 * table first, so that it agrees with the screen.
 */
#include "ui/rules/factors_dialog.h"

#include "core/texts.h"
#include "project/rules/energy_carriers.h"

namespace {

// With the 22 carriers named below this is 11: carrier numbers up to 11 go in the left column,
// higher ones in the right.
constexpr int rowsPerColumn = EnergyCarriers::size / 2;

/// The rows' names, in capitals and the same in every language.
QString factorRowName(int carrier) {
    static const char* const names[] = {"EL",
                                        "FJÄRRVÄRME",
                                        "FJÄRRKYLA",
                                        "BIOBRÄNSLE",
                                        "OLJA",
                                        "GAS",
                                        "GASOL",
                                        "NATURGAS",
                                        "STADSGAS",
                                        "PELLETS (LUFTTORKAD, 1TON=1,5M³)",
                                        "FLIS, STJÄLPT MÅTT LUFTTORKAT (30%)",
                                        "FLIS, STJÄLPT MÅTT FÄRSK (50%)",
                                        "TORV, FUKTHALT 50% (LUFTTORKAT)",
                                        "KÄRNBRÄNSLE",
                                        "ELDNINGSOLJA (E1)",
                                        "ELDNINGSOLJA (E2)",
                                        "ELDNINGSOLJA (E3)",
                                        "ELDNINGSOLJA (E4)",
                                        "ELDNINGSOLJA (E5)",
                                        "STENKOL",
                                        "KOKS",
                                        "VED"};
    // Catches a missing or extra name, but not a wrong order: the names must follow the carrier
    // numbers.
    static_assert(std::size(names) == EnergyCarriers::size);
    return QString(names[carrier - EnergyCarriers::first]);
}

/// Makes the stored factors those that hold.
void storeShownFactors(PE_Faktorer_Class& factors) {
    for (int carrier : energyCarriers) factors.TAL(carrier) = Primärenergifaktor(factors, carrier);
}

/// The other factors stay as they are shown. The set is the standard one only when all of it is.
void setFactor(PE_Faktorer_Class& factors, int edited, float value) {
    // Has to come before the edited value is written, because it writes the entry of every
    // carrier, the edited one included.
    storeShownFactors(factors);
    factors.TAL(edited) = value;
    // Assumed standard until one carrier differs, so typing back the only deviating value sets the
    // tick again.
    factors.UseStandard = true;
    for (int carrier : energyCarriers)
        if (factors.TAL(carrier) != standardPrimärenergifaktor(carrier)) factors.UseStandard = false;
}

}  // namespace

PE_Faktor_Form::PE_Faktor_Form(const PE_Faktorer_Class& factors, QWidget* parent)
    : DraftDialog(Strings(19250), factors, parent) {                       // Primary-energy factors
    setCaptions(Strings(23226), Strings(23222));                           // Ok, Cancel
    form().check(Strings(19251), draft().UseStandard).named("STD_Check");  // Use Boverket's factors
    auto side = form().group(Strings(19252)).columns({1, 1});              // Factor of each fuel
    for (int carrier : energyCarriers)
        side[carrier > rowsPerColumn]
            .number(factorRowName(carrier),
                    {[this, carrier] { return Primärenergifaktor(draft(), carrier); },
                     [this, carrier](double value) { setFactor(draft(), carrier, value); }})
            .named(QString("PE_Tal%1").arg(carrier));
}

// Runs without any edit too, and never refuses the OK.
bool PE_Faktor_Form::confirm() {
    storeShownFactors(draft());
    return true;
}
