/*
 * Stores and restores the simple hot-water record through one field list that writing and reading
 * share, so both follow the same order. That order is the file format, and the version decides how
 * far down the list a file goes. A template stops before the tank and the name, while a full
 * record carries them too. Fields outside the list keep a default or are derived after reading.
 */
#include "project/loads/hot_water/hot_water_record.h"

#include <algorithm>
#include <cmath>

#include "core/binary_filing.h"
#include "core/filing_steps.h"

namespace {

constexpr int versionWithDayShare = 200201;
constexpr int versionWithName = 200999;

constexpr WrappedMonthProfile typicalFlow() {
    // Entries 1 to 12 add up to 1884, so 157 is their mean and dividing by it gives mean 1; July
    // becomes 120 / 157, about 0.76. Entries 0 and 13 repeat December and January.
    WrappedMonthProfile flow{180, 180, 180, 180, 162, 144, 132, 120, 126, 144, 162, 174, 180, 180};
    for (float& month : flow) month /= 157;
    return flow;
}

template <class Filer>
void fields(Filer& file, Filed<Filer, QVV_Class> record, int version) {
    for (DayPart part : dayPartsAndWhole) file(record.Eff(part), record.Ene(part));
    file(record.Utnytj, record.Utnytj, record.a, record.Area);
    fileFlags(file, record.AreaC);
    file(record.DimMode, record.DimType, record.Fi, record.gm, record.Lägenh);
    fileFlags(file, record.Lägenhc);
    file(record.Normfl);
    fileFlags(file, record.Normflc);
    file(record.Normflper, record.Qm);
    fileFlags(file, record.QtvvPowc);
    file(record.racp, record.sannofl);
    fileFlags(file, record.sannoflc);
    file(record.YtaPerlagenh, record.TempKallvatten, record.TempVarmvatten, record.SecV3);
    fileFlags(file, record.sorv, record.Tvvenergic);
    file(record.QVV_Type, record.Utnytj);
    fileFlags(file, record.Utnytjc);
    if (version >= versionWithDayShare) file(record.ford);
    if (version >= versionWithName)
        file(record.POwer, record.Temp1, record.Temp2, record.Volume, record.Name);
}

}  // namespace

constinit const WrappedMonthProfile QVV_Class::Profile_Flow = typicalFlow();
constinit const WrappedMonthProfile QVV_Class::Profile_Energy_UnCalc = {
    1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f, 0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};

WrappedMonthProfile Calc_TempProfile(float MaxTemp, float MinTemp) {
    WrappedMonthProfile profile;
    for (int month : Range<0, 13>{}) {
        // January gives angle 0 and so MinTemp, July half a turn and so MaxTemp; with 16 and 4,
        // April lies midway at 10.
        const double angle = (month - 1) * 3.1416 / 12 * 2;
        profile(month) = static_cast<float>((1 - std::cos(angle)) / 2 * (MaxTemp - MinTemp) + MinTemp);
    }
    return profile;
}

void write(BinaryWriter& file, const QVV_Class& record) { fields(file, record, versionWithName); }

void writeTemplateRecord(BinaryWriter& file, const QVV_Class& record) {
    fields(file, record, versionWithDayShare);
}

void readTemplateRecord(BinaryReader& file, QVV_Class& record) {
    record.ford = 41.67f;
    // The cap keeps a template of a newer version from being read on into the tank and the name,
    // which it does not hold.
    fields(file, record, std::min(file.version(), versionWithDayShare));
}

void read(BinaryReader& file, QVV_Class& record) {
    record = {};
    // Set before the fields are read, since a file below version 200201 has no share to replace
    // it.
    record.ford = 41.67f;
    record.Name = "Hotwater";
    fields(file, record, file.version());
    record.TempKallvatten_s = record.TempKallvatten_v = record.TempKallvatten;
}
