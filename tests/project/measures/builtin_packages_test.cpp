/*
 * Fills the built-in measure packages and checks what they hold. The helper filled makes a fresh
 * package for one code and one building, and tests that run over every package take the codes from
 * one shared list. The filled packages are compared with expected values, sent through a block and
 * a file and back, and costed and described on the default buildings. SetTest1 and SET_NNE are
 * checked as fills on top of a package that already has contents. Decimal sign and language are
 * settings outside the package, and scoped objects change them for the rest of a test.
 */
#include "project/measures/builtin_packages.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "platform/files.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/measures/measure_description.h"
#include "project/measures/measure_package_file.h"
#include "project/measures/measure_types.h"
#include "project/project.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/records/block_bytes.h"

namespace {

// The initialiser of sign runs before the constructor body, so it catches the sign in force before
// the comma replaces it, and the destructor puts that sign back. Declare the object ahead of the
// first fill whose numbers are compared as text.
struct DecimalComma {
    DecimalComma() { setDecimalSign(','); }
    ~DecimalComma() { setDecimalSign(sign); }
    QChar sign = decimalSign();
};

// A refused code is reported by name but does not stop the test, since EXPECT_TRUE is not fatal;
// the caller then goes on with the package as the failed fill left it.
TotalAnalysClass filled(const QString& code, const Building& building = {}) {
    TotalAnalysClass package;
    EXPECT_TRUE(fillBuiltInPackage(package, code, building)) << code.toStdString();
    return package;
}

const QStringList codes{"¤SBN", "¤SBA", "¤SKN", "¤SKA", "¤SSN", "¤SSA"};

}  // namespace

TEST(BuiltInPackages, HoldTheirMeasuresAndGroups) {
    const DecimalComma comma;
    Building building;
    // Must be set before the fills: the package takes its solar area from the building it is
    // filled for.
    building.Bv_Roof.area = 300;
    const TotalAnalysClass offices = filled("¤SKN", building);
    // ASSERT, because the places read further down must exist; reading past the count of a const
    // package throws.
    ASSERT_EQ(offices.AntalÅtgärder(), 11);
    EXPECT_EQ(filled("¤SKA", building), offices);
    EXPECT_EQ(filled("¤SSN", building), offices);
    EXPECT_EQ(filled("¤SSA", building).AntalÅtgärder(), 10);
    const TotalAnalysClass housing = filled("¤SBN", building);
    EXPECT_EQ(housing.AntalÅtgärder(), 15);
    EXPECT_EQ(filled("¤SBA", building), housing);
    // A refused code must leave its target equal to a new package, not half filled.
    TotalAnalysClass untouched;
    EXPECT_FALSE(fillBuiltInPackage(untouched, "¤Okänd", building));
    EXPECT_EQ(untouched, TotalAnalysClass{});

    // This text and the next carry the decimal sign, so they match only while comma is alive.
    EXPECT_EQ(offices.Åtgärd(4).Data(2), "-20,00");
    EXPECT_EQ(offices.Åtgärd(9).Data(1), "1,5");
    EXPECT_EQ(offices.Åtgärd(1).HelpLine(1), Strings(31705));  // Better facade insulation
    EXPECT_EQ(offices.Åtgärd(7).HelpLine(2), Strings(31721));  // Suppliers
    EXPECT_EQ(offices.lifetimes(2).BrukstidsTid, 20);
    const MeasureGroup& recovery = offices.groups(MeasureGroupKind::Exclusion, 1);
    EXPECT_EQ(recovery, (MeasureGroup{Strings(31719), 0, 3, "0"}));
    // Membership is kept in the measures, each pointing at its exclusion group through
    // EjKombinationsIndex, so the members are found by going through all places. Here places 4 and
    // 5 belong to group 1.
    std::vector<int> members;
    for (int place = 1; place <= offices.AntalÅtgärder(); ++place)
        if (offices.Åtgärd(place).EjKombinationsIndex == 1) members.push_back(place);
    EXPECT_EQ(members, (std::vector{4, 5}));
    // A fill leaves the groups it does not name.
    EXPECT_EQ(offices.groups(MeasureGroupKind::Combination, 1).Gruppnamn, "Fasad & fönsterbyte");
    EXPECT_EQ(offices.SolarArea, 300);
    EXPECT_EQ(offices.SolarAreaRoof, 1);

    EXPECT_EQ(housing.Åtgärd(7).Data(1), "0,25");
    EXPECT_EQ(housing.Åtgärd(8).Data(6), "-2");
    // The ventilation's building-electricity measure lowers the fans' SFP by 1 kW/(m³/s), as its text says,
    // and sets no air flow of -1 l/s·m².
    const TotalAnalysÅtgärdClass& fans = housing.Åtgärd(9);
    EXPECT_EQ(fans.HelpLine(3), Strings(31740));
    EXPECT_EQ(std::tuple(fans.typ, fans.UnderTyp, fans.Data(1)), std::tuple(6, 4, QString("1")));
    // A group is compared as name, cost, cost basis and setting: 4.5 on basis 3, where the
    // exclusion group above has a cost of 0 on the same basis.
    EXPECT_EQ(housing.groups(MeasureGroupKind::Combination, 1), (MeasureGroup{Strings(31720), 4.5F, 3, "0"}));
    EXPECT_EQ(filled("¤SSA", building).Åtgärd(1).Data(1), "0,19");
}

TEST(BuiltInPackages, GiveEveryMeasureATypeOfTheCatalogue) {
    Building building;
    building.Bv_Roof.area = 200;
    for (const QString& code : codes) {
        const TotalAnalysClass package = filled(code, building);
        for (const TotalAnalysÅtgärdClass& measure : package.measures) {
            // Subtypes are numbered from 1 up to the catalogue's count. For a type with a count of
            // 0 the two bounds cannot both hold, so such a type fails here whatever its subtype.
            EXPECT_GE(measure.UnderTyp, 1) << measure.Namn.toStdString();
            EXPECT_LE(measure.UnderTyp, ÅtgärdsSubTypAntal(measure.typ)) << measure.Namn.toStdString();
            // Only the tighter envelope, district cooling and the property's lighting come without a cost.
            const bool free = measure.Namn == Strings(31711) || measure.Namn == Strings(31715) ||
                              measure.Namn == Strings(31702);
            // The flag free adds 1 to the sum, so a free measure passes at cost 0 (0 + 1 > 0),
            // while one not named above needs a cost of its own.
            EXPECT_GT(measure.kostnad + free, 0) << measure.Namn.toStdString();
        }
    }
    // The solar cells cost 4500 kr for each m² of the roof, in thousands.
    const TotalAnalysClass offices = filled("¤SKN", building);
    EXPECT_EQ(offices.Åtgärd(10).Namn, Strings(31704));  // Solar cells
    // 200 m² at 4500 kr is 900 000 kr, held as 900 in thousands.
    EXPECT_EQ(offices.Åtgärd(10).kostnad, 900);
    EXPECT_EQ(offices.Åtgärd(10).KostnadSort, 1);
}

TEST(BuiltInPackages, ComeBackFromThePackageFile) {
    const QString path = freshFolder() + "/paket.tot";
    for (const QString& code : codes) {
        TotalAnalysClass package = filled(code);
        EXPECT_EQ(readBlock<TotalAnalysClass>(blockBytes(package)), package) << code.toStdString();
        // Each package overwrites the file of the one before.
        saveMeasurePackage(package, path);
        package.SparaMall_filnamn = path;
        // Loading notes the path in SparaMall_filnamn, so the expected package is given the same
        // path after it has been saved; otherwise the two would differ in that field.
        EXPECT_EQ(loadMeasurePackage(path), package) << code.toStdString();
    }
    for (TotalAnalysClass package : {TotalAnalysClass{}, TotalAnalysClass{}}) {
        SetTest1(package);
        EXPECT_EQ(readBlock<TotalAnalysClass>(blockBytes(package)), package);
        // Fills the package that SetTest1 has already filled, so the second round trip covers one
        // fill on top of another.
        SET_NNE(package, 1);
        EXPECT_EQ(readBlock<TotalAnalysClass>(blockBytes(package)), package);
    }
}

TEST(BuiltInPackages, FurtherFillsLeaveGroupsAndSolarArea) {
    TotalAnalysClass package;
    package.measures.resize(25);
    // Starting from 25 places shows that the fill sets the count itself: it has to cut the list to
    // 2, not just write over the first places.
    SetTest1(package);
    ASSERT_EQ(package.AntalÅtgärder(), 2);
    EXPECT_EQ(package.Åtgärd(2).Data(1), "0,3");
    EXPECT_EQ(package.Åtgärd(2).Data(2), "0");
    EXPECT_EQ(package.Åtgärd(2).Data(4), "4");
    EXPECT_EQ(package.SolarArea, TotalAnalysClass{}.SolarArea);
    EXPECT_EQ(package.groups, TotalAnalysClass{}.groups);

    // The same package again, so this time the list has to grow, from 2 to 15.
    SET_NNE(package, 2);
    ASSERT_EQ(package.AntalÅtgärder(), 15);
    EXPECT_EQ(package.Åtgärd(8).Namn, "Solvärme");
    // Type 0 lies outside the catalogue, whose types start at 1, yet the place has a name and a
    // lifetime class.
    EXPECT_EQ(package.Åtgärd(8).typ, 0);
    EXPECT_EQ(package.Åtgärd(8).Brukstid, 2);
    SET_NNE(package, 1);
    EXPECT_EQ(package.Åtgärd(1).typ, 2);
    // Goes through numberText because this test does not fix the decimal sign.
    EXPECT_EQ(package.Åtgärd(1).Data(1), numberText(0.18));
}

TEST(BuiltInPackages, CostAndDescribeOnEveryDefaultBuilding) {
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    for (const DefaultBuilding kind : {DefaultBuilding::General, DefaultBuilding::Office,
                                       DefaultBuilding::Apartments, DefaultBuilding::School}) {
        const Project project = NewProject(kind, catalogue);
        for (const QString& code : codes) {
            const TotalAnalysClass package = filled(code, project.building);
            const MeasureScene scene{.building = project.building};
            for (const TotalAnalysÅtgärdClass& measure : package.measures) {
                const float investment = TotalKostnad(measure, scene);
                EXPECT_TRUE(std::isfinite(investment));
                // Ties the amount to the entered cost in both directions: a cost above 0 must meet
                // an area or factor above 0 on every default building, and a cost of 0 must not
                // turn into an amount.
                EXPECT_EQ(investment > 0, measure.kostnad > 0) << measure.Namn.toStdString();
                EXPECT_GT(CalcArea(measure, scene), 0) << measure.Namn.toStdString();
                const QString text =
                    NicePrint(measure, {.package = package, .costs = scene, .loads = project.loads});
                // The phrase stands in a description when the type has no parameter text, as type
                // 17 shows in the next test.
                EXPECT_FALSE(text.contains("Odefinierad första")) << text.toStdString();
                EXPECT_TRUE(text.startsWith(QString("Åtgärd nr %1 : ").arg(measure.nr)));
            }
        }
    }
}

TEST(MeasureDescription, OfEveryTypeAndSubtype) {
    TotalAnalysClass package;
    package.measures.clear();
    // The lower limit of 1 keeps a type without subtypes in the run: with a count of 0 the inner
    // loop still goes once, as subtype 1.
    for (int typ = 1; typ <= ÅtgärdsTypAntal; ++typ)
        for (int subtype = 1; subtype <= std::max(1, ÅtgärdsSubTypAntal(typ)); ++subtype) {
            // The reference holds only until the next emplace_back, which may move the measures,
            // so it is not kept beyond this pass.
            TotalAnalysÅtgärdClass& measure = package.measures.emplace_back();
            // Taken after the new measure is added, so the numbers start at 1.
            measure.nr = static_cast<std::int16_t>(package.measures.size());
            measure.typ = static_cast<std::int16_t>(typ);
            measure.UnderTyp = static_cast<std::int16_t>(subtype);
            measure.data = {"1", "2", "3"};
        }
    const Building building;
    const InternalLoads loads;
    for (const TotalAnalysÅtgärdClass& measure : package.measures) {
        const QString text =
            NicePrint(measure, {.package = package, .costs = {.building = building}, .loads = loads});
        const QStringList lines = text.split('\n');
        // Subtype 0 asks for the name of the type itself.
        EXPECT_EQ(lines.value(1), "Typ av åtgärd : " + GetÅtgärdsTypNamn(measure.typ, 0));
        EXPECT_EQ(text.contains("Odefinierad första"), measure.typ == 17) << measure.typ;
        EXPECT_TRUE(text.contains("Den ekonomiska livslängden på åtgärden är 15 År\n"));
    }
}

// The built-in packages name and describe their measures in Swedish whatever the language, as they are filed.
TEST(BuiltInPackages, NameTheirMeasuresInSwedishInEveryLanguage) {
    Building building;
    building.Bv_Roof.area = 300;
    // Gathers the names, the three help lines and the name of group 1 of both kinds in a fixed
    // order, so that two packages can be compared as plain lists.
    const auto textsOf = [&](const TotalAnalysClass& package) {
        QStringList texts;
        for (const TotalAnalysÅtgärdClass& measure : package.measures)
            texts << measure.Namn << measure.HelpLine(1) << measure.HelpLine(2) << measure.HelpLine(3);
        for (const MeasureGroupKind kind : {MeasureGroupKind::Combination, MeasureGroupKind::Exclusion})
            texts << package.groups(kind, 1).Gruppnamn;
        return texts;
    };
    // Has to be recorded before the language is changed below; taken afterwards, the comparison
    // would set English against English and prove nothing.
    std::vector<QStringList> swedish;
    for (const QString& code : codes) swedish.push_back(textsOf(filled(code, building)));
    // Makes new packages at each call, so the names come about under the language in force at the
    // call, not at the definition.
    const auto startingNames = [] {
        QStringList names;
        // The temporary package lives through the loop because the range binds straight to its
        // data member. Reaching the measures through a function that returns a reference would not
        // keep it alive under rules before C++23.
        for (const TotalAnalysÅtgärdClass& measure : TotalAnalysClass{}.measures) names << measure.Namn;
        return names << TotalAnalysClass{}.groups(MeasureGroupKind::Combination, 1).Gruppnamn;
    };
    const QStringList starting{"Tilläggsisolering fasader", "Byte av fönster",
                               "Spara på varmvatten",       "Sänkning av luftflöde till 0,3 l/sm2",
                               "Byte av värmesystem",       "Fasad & fönsterbyte"};
    EXPECT_EQ(startingNames(), starting);

    const InEnglish english;
    EXPECT_EQ(filled("¤SKN", building).Åtgärd(1).HelpLine(1), "Bättre fasadisolering");
    EXPECT_EQ(filled("¤SSA", building).Åtgärd(1).HelpLine(2),
              "Energi i bebyggelsen - resultat från projektet BETSI");
    // Compared by position, as swedish was filled in the order of codes.
    for (int i = 0; i < codes.size(); ++i)
        EXPECT_EQ(textsOf(filled(codes[i], building)), swedish[i]) << codes[i].toStdString();
    EXPECT_EQ(startingNames(), starting);
}
