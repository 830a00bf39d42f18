/*
 * Builds the bytes of a project file for a chosen version code and remembers which value went
 * where, so that tests can check what the reader makes of them. All the work happens in the
 * constructor of Builder, which runs the sections in file order; they append to one BinaryWriter
 * and compare the version code with the thresholds at which values joined the format. Running
 * counters supply most numbers and flags, so an inserted call changes the values after it but not
 * the names they are filed under. Larger records come from projectWithRecords() and are written by
 * the program's own write functions.
 */
#include "laid_out_file.h"

#include "core/binary_filing.h"
#include "core/number_format.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/library/energy_catalogue_file.h"
#include "support/records/block_bytes.h"
#include "varied_records.h"

const PrimEnergyData& catalogue() {
    // Loaded at the first call and kept until the program ends, so the reference stays valid and
    // the tests share one catalogue.
    static const PrimEnergyData shipped = shippedEnergyCatalogue();
    return shipped;
}

namespace {

constexpr int roomTypes = 2;

// Needed only while its constructor runs: the results stay in the LaidOutFile it was handed. Later
// sections repeat values that earlier ones filed, so the sections cannot change places.
class Builder {
public:
    Builder(const LayoutChoices& choices, LaidOutFile& out)
        : choices_(choices), v(choices.version), file_(choices.version), out_(out) {
        firstBlock();
        laterFirstBlock();
        if (v >= 200401) extendedBlock();
        // middle() returns at the first step that is too new for the version, and tail() still
        // runs after it.
        middle();
        tail();
        out.bytes = file_.bytes();
    }

private:
    /// Files `count` values under each of the blank-separated names.
    template <class Make>
    void each(const char* names, int count, Make make) {
        // All values of one name come before the next name: "a b" with a count of 2 gives a, a, b,
        // b. A name used again in a later section has its values appended, so its index runs on.
        for (const QString& name : QString(names).split(' '))
            for (int i = 0; i < count; ++i) out_.values[name.toStdString() + day_].push_back(make());
    }
    // The comma operator writes first and then hands the value back, so that each() files exactly
    // what was written.
    float real(float value) { return file_(value), value; }
    float word(int value) { return file_(static_cast<std::int16_t>(value)), static_cast<float>(value); }
    // Half the seed picks a bit of the running flag number, and an odd seed inverts it. With seed
    // 4 that is bit 2: flags 1 to 3 are clear and 4 to 7 set, and seed 5 gives the opposite.
    bool nextFlag() { return (++flags_ >> choices_.flagSeed / 2 & 1) != choices_.flagSeed % 2; }

    void reals(const char* names, int count = 1) {
        // The numbers run 0.25, 0.5, 0.75 and so on. Quarters of this size are exact in a float,
        // so tests can compare them with plain equality.
        each(names, count, [&] { return real(static_cast<float>(++reals_) / 4); });
    }
    void flags(const char* names, int count = 1) {
        // The names are split here already because the lambda needs the single name under which it
        // notes the place; each() then gets one name at a time.
        for (const QString& name : QString(names).split(' '))
            each(name.toUtf8().constData(), count, [&] {
                // Noted before the write, so the place is that of the flag's first byte.
                out_.flagPlaces[name.toStdString() + day_].push_back(file_.position());
                return word(nextFlag() ? choices_.on : 0);
            });
    }
    void truths(const char* names, int count = 1) {
        for (const QString& name : QString(names).split(' '))
            each(name.toUtf8().constData(), count, [&] {
                out_.flagPlaces[name.toStdString() + day_].push_back(file_.position());
                // Filed as 0 or 1 whatever number `truth` puts in the file, so a test can compare
                // the filed value with a bool.
                const bool set = nextFlag();
                word(set ? choices_.truth : 0);
                return static_cast<float>(set);
            });
    }
    void realFlags(const char* names, int count = 1) {
        for (const QString& name : QString(names).split(' '))
            each(name.toUtf8().constData(), count, [&] {
                // Kept apart from flagPlaces because these flags take four bytes and the others
                // two.
                out_.realFlagPlaces[name.toStdString() + day_].push_back(file_.position());
                return real(nextFlag() ? choices_.realOn : 0);
            });
    }
    void words(std::initializer_list<int> values) {
        for (int value : values) word(value);
    }
    void fixedReals(std::initializer_list<float> values) {
        for (float value : values) real(value);
    }
    void zeros(int bytes) { file_.raw(QByteArray(bytes, 0)); }
    void text(const QString& value) { file_(value); }
    // Writes a value a second time without filing it again, so the indexes under its name stay as
    // they are. The name must already have been filed for the current day type, or at() throws.
    void again(const char* name, int index = 0) { real(out_(name + day_, index)); }
    void flagAgain(const char* name) { word(static_cast<int>(out_(name + day_))); }
    // Unlike real(), this notes the place, so the tests that damage one mark after another reach
    // the value.
    void mark(float value) {
        out_.marks.push_back(file_.position());
        real(value);
    }
    void version() { mark(static_cast<float>(v)); }
    template <class... Arguments>
    void block(const Arguments&... arguments) {
        write(file_, arguments...);
    }

    void firstBlock() {
        // This is the first value of the file, so marks[0] is offset 0, where tests overwrite the
        // version code.
        version();
        // The decimal sign in force goes in front of the path, as the first character of the same
        // text.
        text(decimalSign() + laidOutPath);
        reals("wallArea", 4), word(4), reals("wallHeaviness", 4), word(2), reals("wallU wallSpare", 4),
            word(4);
        reals("windowArea", 4), word(4), reals("solarFactor", 4), word(2), reals("windowU", 4), word(4);
        reals("glassShare", 4), flags("Bl_Avskuggning", 4);
        reals("Bv_Roof", 4), reals("Bv_Base Bv_Floor", 5), reals("Lv_FlyttTemp"), reals("minTemp maxTemp", 2);
        text(v >= 200401 ? "" : "Ägare"), truths("SOLBELASTNING"), reals("Bv_Totalyta ByggnadsVinkel"),
            flags("Bl_Vind");
        reals("Bv_TotalOmgivningsyta"), again("Bv_Totalyta"), word(1), truths("Pl_stdkomp", 5);
        words({1, 1}), reals("Bv_Verkningsgrad supplyLow supplyHigh"), reals("Bv_MinFlow", 2);
        reals("maxFlow Lv_MaxStoreEffekt"), flags("Pl_NoSimp"), word(2), flags("Bl_TwoFlow");
        reals("dimFlow"), reals("Bv_DFlowBreak", 2), reals("maxLoad Kv_MarkReflektion uteMax uteMin");
        reals("Bv_HygienFlow", 2), words({0, 0, 0}), flags("Bv_CoolRegen"), reals("Bv_Fantal"), word(1);
        reals("alfa", 4), flags("Bl_AC"), reals("Bv_Leaking Bv_Leakfakt Bv_Walldeep Bv_Wallsunheat");
        reals("Bv_Roofdeep Bv_Roofsunheat Bl_CoolLimit"), realFlags("nightCool"), reals("nightOn nightOff");
        truths("Partdesk", 6), reals("Bv_CoolFactor Bv_FreeCoolTemp Bv_VOLYM"), flags("Bl_VolChange");
        rooms();
        reals("Lv_InternalShade"), word(3), flags("Bv_NUTEK");
        // These are "Text 0" to "Text 9"; "Text 10" follows in extendedBlock(), from 200401.
        for (int i = 0; i < 10; ++i) text(QString("Text %1").arg(i));
        flags("Bv_NightFan Bl_FreeCool");
        if (v >= 201206) word(63), text("Göteborg"), truths("DedoVEVU_Aktiv");
        if (v >= 201602) word(2);
        if (v >= 200201) text(choices_.siteText), text("Ort"), text("Ort"), text("Ort");
        // The 4 of the oldest files is the site number that the test for 199801 expects; from
        // 200201 the site text above carries the number.
        words({v >= 200201 ? 6 : 4, 0}), fixedReals({10, 10}), file_(260102030405.0);
        flags("Bv_NightOnlyLowFlow"), reals("Bv_CoolingDimTemp");
        if (v >= 200400) flags("Bv_ShadeSame");
        reals("shade", v >= 200400 ? 30 : 6), flags("Bv_Ene_Eff Bv_A_Sam"), word(2);
        for (int user = 0; user < 2; ++user)
            text("Hiss"), reals("Antal Drifttid"), word(2), reals("userData", 4);
    }

    // Each room type has three kinds with four values per name. Lv_Load 17 is therefore 12 + 4 +
    // 1: the second room type, its second kind, the second value. The weekend calls this again and
    // files under its own names.
    void rooms() {
        mark(9998), word(1), real(roomTypes);
        for (int room = 1; room <= roomTypes; ++room) {
            real(static_cast<float>(room * 30)), text(QString("Rum %1").arg(room));
            for (int kind = 1; kind <= 3; ++kind) flags("differs"), reals("Lv_Load Lv_SamEne Lv_SamEff", 4);
        }
        mark(9999);
    }

    void hotWaterRecord() {
        // Older files hold only the start of the record. left(1000) gives the whole record as long
        // as it is no longer than that.
        file_.raw(blockBytes(records_.hotWaterRecord).left(v < 200201 ? 114 : v < 200999 ? 118 : 1000));
    }

    void hotWaterModel() {
        // The one caller has already returned for versions below 201201, so the values written one
        // by one are for 201201 alone.
        if (v > 201201) return block(records_.hotWaterModel);
        word(1), reals("HotWatertemp"), word(0), real(30), word(0), real(40), reals("Volume tankUA"), word(1);
        reals("tapFlow", 2), reals("HeatBalance", 3), word(1), reals("DimEffekt"), word(0);
        reals("VarmWaterRecy", 9), word(3), reals("ToIndoor");
    }

    /// Older files have a catalogue of 26 measure types, with 26 names each, before the lifetime classes.
    void measurePackage() {
        QByteArray bytes = blockBytes(records_.measurePackage);
        TotalAnalysClass other = records_.measurePackage;
        // Flipping one field in a copy shows where the record has to be cut: the first byte that
        // differs between the two is where that field stands. The place follows the record if
        // fields before it change.
        other.DrawBruksLines = !other.DrawBruksLines;
        const qsizetype lifetimes = std::ranges::mismatch(bytes, blockBytes(other)).in1 - bytes.begin();
        file_.raw(bytes.left(lifetimes));
        // From 201400 the loop does not run and the two parts join up to the unbroken record.
        // Before that, each type has a number, one name and two zero bytes for each of its 25
        // other names.
        for (int type = 0; v < 201400 && type < 26; ++type) word(type), text("Typ"), zeros(2 * 25);
        file_.raw(bytes.mid(lifetimes));
    }

    void designPower() {
        flags("DiffDay"), word(2), reals("DUT_Eg DUT_EgA", 4), word(2), reals("DUTEff", 4), word(256 + 6);
        reals("DUTEffA", 4), flags("Fixed"), reals("I_Temp"), flags("I_Temp_Qh Sort"), word(7),
            flags("TempType");
        reals("UA"), flags("UA_Qh"), word(1), reals("EUT_Eg", 4), word(1), reals("EUTEff", 4), word(9);
        reals("EUTEffA", 4);
    }

    /// The texts say the same as the numbers before them, the first of them in l/s.
    void typedFlows() {
        const auto typed = [&](float flow, int unit) { text(numberText(flow)), word(unit); };
        typed(3, 1);
        // The total area is filed once for both day types, so its name gets no suffix, while the
        // flows are those of the current day type.
        typed(out_("maxFlow" + day_) * out_("Bv_Totalyta"), 3);
        typed(out_("Bv_MinFlow" + day_), 0);
        for (int i = 0; i < 4; ++i) typed(out_("Bv_HygienFlow" + day_, i % 2), 0);
        // Seven entries stand before these, numbered from 0, so `entry` is the place in the list.
        // The units run from 6 to 11.
        for (int entry = 7; entry <= 12; ++entry) typed(static_cast<float>(entry), entry - 1);
    }

    void laterFirstBlock() {
        if (v >= 199901) {
            mark(9932), reals("Lv_BörTemp", 2), words({1, 5}), flags("Bl_ACnight");
            hotWaterRecord(), designPower(), block(records_.schedules, DayType::Workday, roomTypes);
        }
        if (v >= 200701) version(), typedFlows();
        if (v >= 200002) reals("Lv_extrem", 10);
        // The file order is not that of the array: the six numbers are entries 1, 2, 3, 4, 0 and
        // 5, which read back as 10, 0, 0, 13, 14, 15.
        if (v >= 200600) words({0, 0, 13, 14, 10, 15});  // the two kinds that no input uses are 0 once saved
        // Stands just before a repeat of the version code, so a reader that does not allow for it
        // finds the wrong value there.
        if (choices_.extraNumber) word(1);
        version();
        if (v >= 200201) {
            flags("limitCooling"), reals("Bv_MaxCoolingPower");
            for (int facade = 0; facade < 4; ++facade)
                reals("Bv_PortArea Bv_PortUVal"), facade < 2 ? flags("Bv_PortFlag") : words({1});
            reals("economy", 11), flags("locks", 4), text("Rad 1</br>Rad 2");
            // The index of "reference" runs on over the flag: 0 to 2 stand before it and 3 to 15
            // after it.
            reals("reference", 3), flags("Cool"), reals("reference", 13), flags("locks", 4), text("Referens");
            word(1), reals("airing", 6);
            reals("IndoorTempMin"), flags("IndoorTempMinSet"), reals("IndoorTempStart"), words({5, 1});
            reals("MaxInAirTemp"), flags("MaxInAirTempSet"), reals("MaxTempUte MinInAirTemp");
            flags("MinInAirTempSet"), reals("MinTempUte"), realFlags("UseCoolingset");
        }
        version();
    }

    void fanLaw() {
        reals("Bv_SFP_ZeroFlow Bv_SFP_Exponent"), word(3);
        reals("Bv_Sfp_HygDay Bv_SFP_HygNight Bv_InAirProtected heatingIn heatingExhaust");
    }

    void extendedBlock() {
        // The index goes on from the four roof values of firstBlock(): 4 to 6 here, then 7 for the
        // flag and 8 for the last.
        reals("Bv_Roof", 3), realFlags("Bv_Roof"), reals("Bv_Roof Bv_Leaking2"), text("Text 10");
        flags("Bl_beskriv", 11), word(0), reals("localCooling", 8 * roomTypes), version();
        file_(1, 2, 3, 1, 1), version(), block(records_.graphicModel), version(), word(4);
        for (int run = 1; run <= 12; ++run)
            text(QString("Körning %1").arg(run)), text("a.qh5"), reals("run", 12);
        // real(v) writes the code without noting a mark, so the tests that damage the marks pass
        // this repeat by.
        version(), block(records_.adjacentArea), version(), block(records_.HeatingSystem), real(v);
        if (v >= 201010) version();
        block(records_.thermalBridges, surfacePartsOf(records_.building)), version();
        flags("Bv_UseAdvancedSystem"), fanLaw(), version();
        text("Firma"), word(21), text("Firma"), words({22, 23}), version();
    }

    void details() {
        for (int duct = 0; duct < 2; ++duct) zeros(4), reals("friction", 3), zeros(12);
        zeros(4), reals("fanEfficiency", 2), fixedReals({0, 2}), zeros(8);
        zeros(4), reals("fanEfficiency", 2), fixedReals({1, 1}), zeros(8);
        zeros(4), reals("sensor"), zeros(16), realFlags("airingOn"), zeros(4), reals("naturalAiring", 6);
    }

    void recoveryCurve() { reals("recovery", 8), realFlags("advanced limit"), again("limit"); }

    void specialAir() {
        flags("Bv_SpecialInairI", 4), reals("special", 6), zeros(8), reals("special", 2), zeros(8);
    }

    void weekend() {
        // From here until the clear() at the end, names are filed and looked up with this suffix,
        // also in the helpers shared with the working day.
        day_ = "/2";
        if (v > 201001) reals("minTemp maxTemp Lv_BörTemp");
        // The first set gives index 0 and this one index 1. Versions 201002 to 201202 have just
        // the first, so one weekend limit has to serve day and night.
        if (v > 201202) reals("minTemp maxTemp Lv_BörTemp");
        words({0, 4}), reals("Bv_Verkningsgrad supplyLow supplyHigh"), reals("Bv_MinFlow", 2),
            reals("maxFlow");
        flags("Bl_TwoFlow"), reals("dimFlow"), reals("Bv_DFlowBreak", 2), reals("maxLoad uteMax uteMin");
        reals("Bv_HygienFlow", 2), zeros(6), mark(9998), flags("Bv_CoolRegen"), reals("Bv_Fantal"), word(1);
        flags("Bl_AC"), mark(9998), realFlags("nightCool"),
            reals("nightOn nightOff Bv_CoolFactor Bv_FreeCoolTemp");
        rooms();
        word(2), flags("Bv_NightFan Bl_FreeCool Bv_NightOnlyLowFlow"), reals("Bv_CoolingDimTemp");
        if (v <= 201202)
            reals("Lv_BörTemp", 2);
        else
            again("Lv_BörTemp", 0), again("Lv_BörTemp", 1);
        words({2, 6}), flags("Bl_ACnight"), block(records_.schedules, DayType::Weekend, roomTypes), version();
        typedFlows(), reals("Lv_extrem", 10), flags("limitCooling"), reals("Bv_MaxCoolingPower"), fanLaw();
        version(), details(), truths("DemandTemp"), reals("demandValue"), recoveryCurve(), specialAir(),
            real(out_("correction", 0));  // the day types share one correction
        version();
        day_.clear();
    }

    void solarLoad() {
        reals("utilisation", 6);
        // Each row has 4 times 20 shares, so index 105 is 80 + 20 + 5: second row, second storage
        // class, sixth share.
        for (int row = 0, share = 0; row < 12; ++row) {
            reals("solarN", 3);
            for (int storage = 0; storage < 4; ++storage)
                reals("solarFactor2", 2), each("solarShare", 20, [&] { return word(++share); });
        }
    }

    void middle() {
        if (v >= 200702) details(), solarLoad(), truths("DemandTemp"), reals("demandValue");
        if (v >= 200703) recoveryCurve();
        // Every return in this function ends the section for versions without the rest, so the
        // steps must stay in rising order of version.
        if (v < 200910) return;
        word(1), flags("HVACDAY"), version(), block(records_.buildingHorizon), version();
        block(records_.collectorHorizon), version(), specialAir(), reals("correction"), weekend();
        word(2010), flags("Bv_NrFloor"), fixedReals({1, 2, 3, 4, 5});
        // The conditional covers just the first value, and the four words follow for every part.
        // Parts 1 and 2 get BV_TimePart 0 and 1.
        for (int part = 0; part < 4; ++part)
            part % 3 ? reals("BV_TimePart") : zeros(4), words({part, 1, 2, 3});
        reals("Bv_FreeSolarHeat Bv_FreePersonalHeat"), zeros(4);
        if (v <= 201002) return;
        again("minTemp"), again("minTemp", 1), again("maxTemp"), again("maxTemp", 1), reals("Bv_SFP_SV", 3);
        if (v <= 201003) return;
        reals("BBRMinne", 2), real(1), reals("BBRMinne"), fixedReals({3, 1, 2}), realFlags("legacyFlags", 3);
        reals("BBRMinne", 3), zeros(8), reals("BBR_Part", 2), words({4, 1, 2});
        if (v <= 201004) return;
        flags("Bv_PersonVariated"), flagAgain("Bv_PersonVariated"), flagAgain("Bv_PersonVariated");
        if (v > 201005) reals("airInfluence");
        if (v <= 201006) return;
        for (int day = 0; day < 2; ++day) realFlags("recoveryUse", 3), flags("Bv_VerkningsgradFull");
        if (v > 201007) operatingPeriodsAndDucts();
    }

    // Gives 1 to 7 and then starts over: element 7 gives 7, 8 gives 1 and 11 gives 4.
    static int operatingChoice(int element) {
        return element == 0 || element > 11 ? 0 : (element - 1) % 7 + 1;
    }
    // The number tells its own place: row 5, month 7, kind 1 is 500 + 7 + 0.125 = 507.125. Eighths
    // are exact in a float.
    static float monthValue(int row, int month, int kind) {
        return row > 8 ? 0 : row * 100 + month + kind / 8.0F;
    }

    void operatingPeriodsAndDucts() {
        flags("MonthDistrub_Site");
        for (int element = 1; element <= 20; ++element) word(operatingChoice(element));
        for (int row = 1; row <= 10; ++row)
            for (int month = 1; month <= 12; ++month)
                for (int kind : {1, 2, 3}) real(monthValue(row, month, kind));
        if (v > 201008) words({3, 48});
        if (v <= 201009) return;
        // Both days are filed under the same names, six rows each, so index 6 * day + 3 is row 8.
        for (int day = 0; day < 2; ++day)
            for (int row = 5; row <= 10; ++row) {
                realFlags("ductOn"), reals("ductUA");
                row == 5 ? realFlags("ductsOn") : row == 7 || row == 10 ? reals("ductTemp") : zeros(4);
            }
        if (v < 201201) return;
        real(3434);
        // This table is wider than the one above but has the same number wherever row, month and
        // kind agree.
        for (int row = 0; row <= 10; ++row) {
            word(operatingChoice(row));
            for (int month = 0; month <= 12; ++month)
                for (int kind = 0; kind < 5; ++kind) real(monthValue(row, month, kind));
        }
        measurePackage(), reals("persons", 8 * roomTypes), flags("Lv_PersonAntal");
        words({2, 24}), zeros(48), hotWaterModel();
    }

    void tail() {
        if (v >= 201011) version(), truths("NoSupplyCooling", 2);
        if (v >= 201202) reals("Lv_PersonVärmeValue");
        if (v > 201203) word(0), text("Anteckning</br>rad två");
        if (v > 201204) flags("averageYear"), reals("averageTemp"), word(17);
        if (v > 201600) block(records_.groundConstructions), block(records_.passiveHouse);
        if (v > 201602) {
            block(records_.terminology), block(records_.layerMaterials), truths("Bl_WindCalc");
            for (int slot = 0; slot <= 10; ++slot) {
                // Slot 3 has a fixed number and files nothing, so from slot 4 on the "pressure"
                // index is one behind: slot 7 has index 6.
                text(""), slot == 3 ? fixedReals({2}) : slot < 9 ? reals("pressure") : zeros(4);
                slot < 4 ? words({slot == 2 ? -1 : 0}) : slot < 10 ? flags("partCounts") : zeros(2);
            }
        }
        if (v > 201603)
            file_.raw(v < 201612 ? blockBytes(records_.rules).mid(2, 244) : blockBytes(records_.rules));
        if (v > 201607) flags("Bl_LossDaySet"), reals("Lv_EnergyLoss", 32);
        if (v > 201608) flags("Bl_LossChoice Bl_LossDistrub Bl_LossActive");
        if (v > 201609) words({1, 4}), reals("apartments", 7), reals("dayShare");
        if (v > 201612) word(0), flags("Bl_CavChoice", 2);
        if (v > 201613) word(3);
        // No version check here: even a file from 1998 has this block.
        block(records_.primaryEnergyFactors);
        if (v > 201615) words({5, 6});
        if (v > 201616) flags("Bl_VvcSplit"), reals("vvc", 2);
        if (v > 201617) flags("floorInEnvelope");
        // 201701 lacks the closing values although its code is higher than 201621; 201702 has them
        // again.
        if (v < 201621 || v == 201701) return;
        words({2, 1, 0}), again("Bv_SFP_SV", 0), again("Bv_SFP_SV", 1), again("Bv_SFP_SV", 2);
        words({5, 1, 0}), reals("weekendCurve", 3);
        // 18 bytes for each day type, 36 in all. The truncation test counts on these being the
        // last bytes of the file.
        for (int day = 0; day < 2; ++day) reals("cav", 2), word(8 + day), reals("cav", 2);
    }

    const LayoutChoices choices_;
    const int v;
    BinaryWriter file_;
    LaidOutFile& out_;
    const Project& records_ = projectWithRecords();
    // Empty for the working day and for values that both day types share.
    std::string day_;
    int reals_ = 0;
    unsigned flags_ = 0;
};

}  // namespace

// The members of LaidOutFile are already constructed when this body runs, so the builder can fill
// them through the reference.
LaidOutFile::LaidOutFile(const LayoutChoices& choices) { Builder(choices, *this); }
