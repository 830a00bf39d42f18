/*
 * Reads or writes the building's use with one set of templates: `Filer` decides the direction, so
 * the order of the statements is the order of the values in the file, and moving one changes the
 * layout both ways. Room types are counted only in `roomTypeRecords`; the local cooling and person
 * counts loop over the list as it stands, so on reading they must come after it. The operating
 * periods have a short and a long form that share the helpers for one choice and one month.
 */
#pragma once

// The field lists of the building's use.

#include <vector>

#include "core/filing_steps.h"
#include "project/loads/extra_electricity.h"
#include "project/loads/internal_loads.h"
#include "project/loads/operating_periods.h"
#include "project/loads/standard_input.h"

// The season runs outermost and the day part innermost, though the index takes the part first.
template <class Filer>
void loadValueFields(Filer& file, Filed<Filer, LoadValues> values) {
    for (Season season : seasons)
        for (DayPart part : dayParts) file(values(part, season));
}

/// The room types with the loads of one day type.
template <class Filer>
void roomTypeRecords(Filer& file, Filed<Filer, InternalLoads> loads, DayType dayType) {
    fileFlags(file, loads.Ll_diff_area_m2);
    // The count travels as a float. On writing it is the list's size; on reading `bounded`
    // replaces it, and the list takes that length before the loop runs.
    auto count = static_cast<float>(loads.roomTypes.size());
    file.bounded(count, 0, InternalLoads::maxRoomTypes, "number of room types");
    if constexpr (Filer::reading) loads.roomTypes.resize(static_cast<std::size_t>(count));
    for (auto& room : loads.roomTypes) {
        // Area and name belong to the room, not to the day type, so they are filed again with each
        // day type and the last one read stands.
        file(room.Lv_diff_area, room.Ps_Typename);
        for (auto& load : room.day(dayType).kind) {
            fileFlags(file, load.LI_Different_in_Year);
            for (auto* values : {&load.Lv_Load, &load.Lv_SamEne, &load.Lv_SamEff})
                loadValueFields(file, *values);
        }
    }
}

/// The same between their two check words.
template <class Filer>
void roomTypeFields(Filer& file, Filed<Filer, InternalLoads> loads, DayType dayType) {
    file.checkWord(9998.0F);
    roomTypeRecords(file, loads, dayType);
    file.checkWord(9999.0F);
}

template <class Filer>
void localCoolingFields(Filer& file, Filed<Filer, InternalLoads> loads) {
    for (auto& room : loads.roomTypes) {
        // Only the workday's unit is filed.
        auto& unit = room.day(DayType::Workday).localCooling;
        loadValueFields(file, unit.electricPower);
        loadValueFields(file, unit.coolingPower);
    }
}

template <class Filer>
void personCountFields(Filer& file, Filed<Filer, InternalLoads> loads) {
    // The day types run innermost here: their counts for one season and day part stand side by
    // side.
    for (auto& room : loads.roomTypes)
        for (Season season : seasons)
            for (DayPart part : dayParts)
                for (auto& day : room.day) file(day.persons(part, season));
    fileFlags(file, loads.Lv_PersonAntal);
}

template <class Filer>
void extraElectricityFields(Filer& file, Filed<Filer, std::vector<ExtraElUser>> users) {
    listLength(file, users, ExtraElUser::maxCount, "number of electricity users");
    for (auto& user : users) {
        // A kind of data beyond the dialog's three is kept: the user's power then stands as stored.
        file(user.Beskriv, user.Antal, user.Drifttid, user.typ);
        file(user.Data_1, user.Data_2, user.Data_3, user.Effekt);
    }
}

template <class Filer>
void standardInputFields(Filer& file, Filed<Filer, StandardInputChoices> choices) {
    file(choices.Pl_SchablonNorm);
    fileChoice(file, choices.Pl_SchablonKälla, 0, 4);
    file(choices.Bv_AntalLägenheter, choices.Lv_PersonDagAndel);
}

/// One element of MonthDistrub_Control.
template <class Filer>
void operatingChoiceField(Filer& file, Filed<Filer, OperatingChoices> choices, int element) {
    // Rows start at the third element: element 5 is row 2. The result means nothing for elements 1
    // and 2, which are taken first.
    const auto row = static_cast<OperatingRow>(element - 3);
    if (element == 1)
        fileStrictFlag(file, choices.inUse);
    else if (element == 2)
        fileChoice(file, choices.input, OperatingInput::NeverSet, OperatingInput::Days);
    else if (OperatingRows::contains(row))
        fileChoice(file, choices.follows(row), 0, 7);
    else
        file.template spare<std::int16_t>();
}

/// One month of one row. The file has two rows more than there are uses for.
template <class Filer>
void operatingMonthFields(Filer& file, Filed<Filer, OperatingPeriods> periods, int rowNumber, int month,
                          bool withDaysAndHours) {
    const auto row = static_cast<OperatingRow>(rowNumber);
    // The spare count must equal the values filed below, 1 + 3 + 1 with days and hours and 3
    // without, or all that follows shifts.
    if (!OperatingRows::contains(row)) return file.template spare<float>(withDaysAndHours ? 5 : 3);
    auto& typed = periods.MonthDistrub_FactorsInd(row, month);
    if (withDaysAndHours) file(periods.DaysOnMonth(row, month));
    file(periods.MonthDistrub_Factors(row, month), typed.Percent, typed.Days);
    if (withDaysAndHours) file(periods.MonthPart_Factors(row, month));
}

/// The first, shorter form of the operating periods. Files hold both.
template <class Filer>
void shortOperatingPeriodFields(Filer& file, Filed<Filer, OperatingPeriods> periods) {
    fileFlags(file, periods.MonthDistrub_Site);
    for (int element : Range<1, 20>{}) operatingChoiceField(file, periods.MonthDistrub_Control, element);
    for (int row : Range<1, 10>{})
        for (int month : months) operatingMonthFields(file, periods, row, month, false);
}

// Each pass files one choice and then one row's months, but the two numbers differ by 3: pass 5
// holds the choice of row 2 beside the months of row 5. Elements above 10 stand only in the short
// form.
template <class Filer>
void operatingPeriodFields(Filer& file, Filed<Filer, OperatingPeriods> periods) {
    for (int row : Range<0, 10>{}) {
        operatingChoiceField(file, periods.MonthDistrub_Control, row);
        for (int month : yearAndMonths) operatingMonthFields(file, periods, row, month, true);
    }
}
