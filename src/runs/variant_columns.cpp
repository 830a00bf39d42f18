/*
 * Writes a project as the rows of one sheet column and reads such a column back into a project.
 * One walk, visitRows, ties each row number to its label, unit and project field; Writer turns a
 * field into a cell value and Reader takes a cell into a field. Rows 3 to 107 go through that walk
 * in both directions. The room-type count, the loads and the heat file name are handled separately
 * on reading, so their row numbers stand in two places. Column letters are converted at the end.
 */
#include "runs/variant_columns.h"

#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "project/project.h"

namespace {

/// A value kept as a whole number of the sheet, within bounds: the enums, and the flags that it shows as
/// whole numbers.
template <class Value>
struct Whole {
    // Points into the project, so the binding must not outlive it.
    Value* value;
    // Both bounds are inclusive and are applied when a cell is read; writing does not check them.
    int lowest;
    int highest;
};

/// A flag that the sheet shows as a number, 1 or 0.
template <class Flag>
struct RealFlag {
    Flag* flag;
};

// Marks a row that has its place in the sheet but no field behind it: it is written empty, and on
// reading any content is accepted, even an error.
struct NoValue {};

template <class T>
Whole<T> whole(T& value, int lowest, int highest) {
    // T is deduced together with const, so a read-only project gives a Whole of a const type,
    // which can be written out but not assigned to.
    return {&value, lowest, highest};
}
template <class T>
RealFlag<T> realFlag(T& flag) {
    return {&flag};
}

QString facadeText(int f) { return Strings(336 + f); }  // South, East, West, North

/// Calls `visit(row, label, unit, value)` for each data row in order, the value being a float, a Whole, a
/// RealFlag, a bool, a QString or NoValue, const where `P` is. `roomType` is that of rows 109 to 123.
template <class P, class Visit>
void visitRows(P& project, DayType day, int roomType, Visit&& visit) {
    // References deduced with auto take on the constness of P, which lets the same walk serve
    // writing and reading.
    auto& building = project.building;
    auto& control = project.control(day);
    const QString blank = " ";
    // Visits four consecutive rows in the order of the facade values; `of` picks the field that
    // belongs to each facade.
    const auto perFacade = [&](int first, const QString& what, const QString& unit, auto&& of) {
        for (int f = 0; f < 4; ++f)
            visit(first + f, what + blank + facadeText(f), unit, of(static_cast<Facade>(f)));
    };
    auto& walls = building.walls.Bv_Wall;
    auto& windows = building.windows.Bv_Window;
    // The lambdas that hand out plain fields must return auto&. Without it they would return a
    // copy, and a cell read from the sheet would be stored in that copy and lost.
    perFacade(
        3, Strings(1927) + blank + Strings(1961), "m²", [&](Facade f) -> auto& { return walls(f).area; });
    // Row 7 is bound to the south wall alone; the heaviness of the other three facades has no row
    // of its own.
    visit(7, Strings(1927) + blank + Strings(1945), "-", walls(Facade::South).heaviness);
    perFacade(
        8, Strings(1927) + blank + Strings(1934),
        "W/m²°C", [&](Facade f) -> auto& { return walls(f).uValue; });
    perFacade(
        12, Strings(2008) + blank + Strings(2029), "m²", [&](Facade f) -> auto& { return windows(f).area; });
    perFacade(
        16, Strings(2008) + blank + Strings(2018),
        "%", [&](Facade f) -> auto& { return windows(f).glassShare; });
    perFacade(
        20, Strings(2008) + blank + Strings(855),
        "-", [&](Facade f) -> auto& { return windows(f).solarFactor; });
    perFacade(
        24, Strings(2008) + blank + Strings(1934),
        "W/m²°C", [&](Facade f) -> auto& { return windows(f).uValue; });
    // Returning by value is right here, because the RealFlag itself holds the pointer to the flag.
    perFacade(28, Strings(2008) + blank + Strings(2504), "-",
              [&](Facade f) { return realFlag(building.windows.Bl_Avskuggning(f)); });
    visit(32, Strings(2008) + blank + Strings(3425), "-", building.windows.Lv_InternalShade);
    visit(33, Strings(1917) + blank + Strings(350), "m²", building.Bv_Floor.areaPerStorey);
    visit(34, Strings(1917) + blank + Strings(378), "-", building.Bv_Floor.activeDepth);
    visit(35, Strings(1917) + blank + Strings(355), "-", building.Bv_Floor.aboveGround);
    auto& roof = building.Bv_Roof;
    visit(36, Strings(1858) + blank + Strings(341), "m²", roof.area);
    visit(37, Strings(1858) + blank + Strings(343), "-", roof.heaviness);
    visit(38, Strings(1858) + blank + Strings(347), "W/m²°C", roof.uValue);
    visit(39, Strings(1858) + blank + Strings(3624), "m²", roof.windows.area);
    visit(40, Strings(1858) + blank + Strings(2018), "%", roof.windows.glassShare);
    visit(41, Strings(1858) + blank + Strings(855), "-", roof.windows.solarFactor);
    visit(42, Strings(1858) + blank + Strings(3425), "-", roof.windowCurtains);
    visit(43, Strings(1858) + blank + Strings(2504), "-", realFlag(roof.windowsShaded));
    visit(44, Strings(1858) + blank + Strings(349), "-", roof.windows.uValue);
    visit(45, Strings(1904) + blank + Strings(363), "m²", building.Bv_Base.area);
    visit(46, Strings(1904) + blank + Strings(358), "W/m²°C", building.Bv_Base.uValue);
    visit(47, Strings(1904) + blank + Strings(361), "°C", building.Bv_Base.groundTemp);
    perFacade(
        48, Strings(1885) + blank + Strings(1888),
        "m²", [&](Facade f) -> auto& { return building.doors.Bv_PortArea(f); });
    perFacade(
        52, Strings(1885) + blank + Strings(1889),
        "W/m²°C", [&](Facade f) -> auto& { return building.doors.Bv_PortUVal(f); });
    visit(56, Strings(372), "m³", building.Bv_VOLYM);
    visit(57, Strings(368), "-", building.Lv_MaxStoreEffekt);
    visit(58, Strings(365) + " 1", "1/h", building.leakage.Bv_Leaking);
    visit(59, Strings(365) + " 2", "1/h", building.leakage.Bv_Leaking2);
    visit(60, Strings(376), "m²", building.Bv_Totalyta);
    visit(61, Strings(373), "grader", building.Omgivning.ByggnadsVinkel);
    // Keeps its row so that the numbers after it stay in step with the sheet.
    visit(62, "Attic", "-", NoValue{});
    visit(63, Strings(3350), "-", whole(control.Bv_Systemval, 0, 6));
    auto& setPoints = control.setPoints;
    // Rows 64 to 66 hold the day values of the set points; the night values are not part of the
    // column.
    visit(64, Strings(3525), "-", setPoints.Lv_MaxTillatenTemp(DayPart::Day));
    visit(65, Strings(3338), "-", setPoints.Lv_BörTemp(DayPart::Day));
    visit(66, Strings(3339), "-", setPoints.Lv_MinTillatenTemp(DayPart::Day));
    visit(67, "Hyg exist", "-", whole(control.flows.Bv_HygienExist, -32768, 32767));
    visit(68, Strings(3480), "-", NoValue{});
    auto& flows = control.flows;
    // Thirteen inputs fill rows 69 to 81 with their values, and the next loop fills rows 82 to 94
    // with their units in the same order.
    for (int i = 0; i <= 12; ++i)
        visit(69 + i, QString("FlowExcData(%1)").arg(i), "-",
              flows.Bv_FlowExcData(static_cast<FlowInput>(i)));
    for (int i = 0; i <= 12; ++i)
        visit(82 + i, QString("FlowExcSort(%1)").arg(i), "-",
              whole(flows.Bv_FlowExcSort(static_cast<FlowInput>(i)), static_cast<int>(airFlowUnits.first),
                    static_cast<int>(airFlowUnits.last)));
    visit(95, "Bv_DiffrentInAirTempValue(USERDAY_I)", "-", control.supplyAir.Bv_DiffrentInAirTempValue);
    visit(96, "Bv_DiffrentInAirTemp(0,USERDAY_I)", "-", control.supplyAir.Bv_DiffrentInAirTemp.DemandTemp);
    auto& fans = control.fans;
    visit(97, "Bv_SFP_ZeroFlow(USERDAY_I)", "-", fans.Bv_SFP_ZeroFlow);
    visit(98, "Bv_SFP_ExponentType(USERDAY_I)", "-", whole(fans.Bv_SFP_ExponentType, 0, 3));
    visit(99, "Bv_SFP_Exponent(USERDAY_I)", "-", fans.Bv_SFP_Exponent);
    visit(100, "Bv_Sfp_HygDay(USERDAY_I)", "-", fans.Bv_Sfp_HygDay);
    visit(101, "Bv_SFP_HygNight(USERDAY_I)", "-", fans.Bv_SFP_HygNight);
    const int lastUnit = static_cast<int>(airFlowUnits.last);
    // Rows 102 and 103 are bound to unit fields that rows 82 to 94 already cover, but here 0 is
    // the lowest value accepted.
    visit(102, "Bv_FlowExcSort (0)", "-", whole(flows.Bv_FlowExcSort(FlowInput::Reference), 0, lastUnit));
    visit(103, "Bv_FlowExcSort (1)", "-", whole(flows.Bv_FlowExcSort(FlowInput::Max), 0, lastUnit));
    visit(104, "Bv_Maxflow", "-", NoValue{});
    visit(105, "Bv_FlowExcData (1)", "-", flows.Bv_FlowExcData(FlowInput::Max));
    visit(106, "Bv_HygienFlow (1)", "-", flows.Bv_HygienFlow(DayPart::Day));
    visit(107, "Bv_HygienFlow (2)", "-", flows.Bv_HygienFlow(DayPart::Night));
    // Below 1 the walk ends at row 107. That is the case for a project without room types, and
    // readVariantColumn passes 0 on purpose to take the loads itself.
    if (roomType < 1) return;
    auto& room = project.loads.roomType(roomType);
    const QString n = QString::number(roomType);
    for (int j = 1; j <= 3; ++j) {
        auto& load = room.load(day, static_cast<LoadKind>(j));
        // Each load kind takes five rows: the first ones are 109, 114 and 119, and the last kind
        // ends at 123.
        const int first = 109 + 5 * (j - 1);
        const QString of = QString("Lv_Load(USERDAY_I,%1, ").arg(j);
        visit(first, QString("LI_Different_in_Year(USERDAY_I,%1, %2)").arg(j).arg(n), "-",
              whole(load.LI_Different_in_Year, -32768, 32767));
        visit(first + 1, of + "day, summer," + n + ")", "W/m²", load.Lv_Load(DayPart::Day, Season::Summer));
        visit(first + 2, of + "night, summer," + n + ")", "W/m²",
              load.Lv_Load(DayPart::Night, Season::Summer));
        visit(first + 3, of + "day, winter," + n + ")", "W/m²", load.Lv_Load(DayPart::Day, Season::Winter));
        visit(first + 4, of + "night, winter," + n + ")", "W/m²",
              load.Lv_Load(DayPart::Night, Season::Winter));
    }
}

/// The value written of each kind of binding.
struct Writer {
    InputValue operator()(const float& value) const { return value; }
    InputValue operator()(const bool& value) const { return value; }
    InputValue operator()(const QString& value) const { return value; }
    InputValue operator()(NoValue) const { return {}; }
    template <class T>
    InputValue operator()(const Whole<T>& binding) const {
        // A bool bound as a whole number is written as -1 or 0, unlike a RealFlag, which gives 1
        // or 0. The const has to be stripped first, since a read-only project yields a const bool.
        if constexpr (std::is_same_v<std::remove_const_t<T>, bool>)
            return static_cast<std::int16_t>(*binding.value ? -1 : 0);
        else
            return static_cast<std::int16_t>(*binding.value);
    }
    template <class T>
    InputValue operator()(const RealFlag<T>& binding) const {
        return *binding.flag ? 1.0F : 0.0F;
    }
};

/// The cell as a number, as an automation value converts to one; nothing where it cannot.
std::optional<double> numberOf(const InputCell& cell) {
    // A blank cell counts as 0 and a true one as -1, so neither makes a numeric row fail. Text
    // counts if parseNumber can read it.
    switch (cell.kind) {
        case InputCell::Kind::Empty: return 0.0;
        case InputCell::Kind::Number: return cell.number;
        case InputCell::Kind::Truth: return cell.truth ? -1.0 : 0.0;
        case InputCell::Kind::Text: return parseNumber(cell.text);
        case InputCell::Kind::Error: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> singleOf(const InputCell& cell) {
    const auto number = numberOf(cell);
    // Refuses what single precision cannot hold, such as 1E39, before the cast, along with
    // infinities and NaN.
    if (!number || !std::isfinite(*number) || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<int> wholeOf(const InputCell& cell) {
    const auto number = numberOf(cell);
    // This first limit is coarse and also stops NaN. What passes can still round out of range:
    // 32767.5 becomes 32768 and is refused below, while -32768.4 becomes -32768 and is taken.
    if (!number || !(std::abs(*number) < 32768.5)) return std::nullopt;
    const double rounded = std::nearbyint(*number);  // halves to even, as the rounding mode stands
    if (rounded < -32768 || rounded > 32767) return std::nullopt;
    return static_cast<int>(rounded);
}

/// Takes a cell into its binding; false when it cannot be taken.
struct Reader {
    // Only a reference, so a Reader must not outlive its cell; readVariantColumn builds and uses
    // it within one expression.
    const InputCell& cell;

    bool operator()(float& value) const {
        const auto number = singleOf(cell);
        // The field is assigned only after the cell has converted, so a refused cell leaves the
        // old value standing.
        if (number) value = *number;
        return number.has_value();
    }
    // A truth cell is taken as it is; otherwise any number other than 0 means true, and a blank
    // cell means false.
    bool operator()(bool& value) const {
        if (cell.kind == InputCell::Kind::Truth) {
            value = cell.truth;
            return true;
        }
        const auto number = numberOf(cell);
        if (number) value = *number != 0;
        return number.has_value();
    }
    /// A flag that keeps its stored number while the cell leaves it as it was.
    template <KeptFlag Flag>
    bool operator()(Flag& flag) const {
        // The bool overload reads into a local copy first, so the flag is assigned only when the
        // cell could be taken.
        bool on = flag;
        if (!(*this)(on)) return false;
        flag = on;
        return true;
    }
    // Every kind but an error has a text form: a blank cell clears the text and a number is
    // spelled out by numberText.
    bool operator()(QString& value) const {
        switch (cell.kind) {
            case InputCell::Kind::Empty: value.clear(); return true;
            case InputCell::Kind::Text: value = cell.text; return true;
            case InputCell::Kind::Number: value = numberText(cell.number); return true;
            case InputCell::Kind::Truth: value = cell.truth ? "True" : "False"; return true;
            case InputCell::Kind::Error: return false;
        }
        return false;
    }
    bool operator()(NoValue) const { return true; }
    template <class T>
    bool operator()(const Whole<T>& binding) const {
        const auto number = wholeOf(cell);
        // A value outside the bounds is refused, not clamped. For the system choice in row 63,
        // with bounds 0 to 6, a cell of 6.4 rounds to 6 and is taken, while 7 makes the row fail.
        if (!number || *number < binding.lowest || *number > binding.highest) return false;
        if constexpr (std::is_same_v<T, bool>)
            *binding.value = *number != 0;
        else
            *binding.value = static_cast<T>(*number);
        return true;
    }
    template <class T>
    bool operator()(const RealFlag<T>& binding) const {
        const auto number = singleOf(cell);
        // Any value other than 0 sets the flag, so both 1 and -1 read as true.
        if (number) *binding.flag = *number != 0;
        return number.has_value();
    }
};

}  // namespace

// Gives rows 1 to 125 without gaps when the project has room types. Without them rows 109 to 123
// are left out and 110 entries remain, so an entry's position is not a substitute for its row
// number.
std::vector<InputRow> inputRows(const Project& project, DayType day) {
    std::vector<InputRow> rows{{1, "", QString(), ""}, {2, Strings(837), QString("värde"), "sort"}};
    rows[0].value = QString();
    // Passed on as the room type to show, so the load rows hold the figures of the last one.
    const int last = project.loads.Ll_Max_rumstyper();
    visitRows(project, day, last, [&](int row, const QString& label, const QString& unit, const auto& value) {
        rows.push_back({row, label, Writer()(value), unit});
    });
    // The room-type count sits among the rows of the day type, before the loads.
    const auto loads =
        std::find_if(rows.begin(), rows.end(), [](const InputRow& row) { return row.row > 107; });
    // Inserted before the first row above 107. If there are no load rows the search returns the
    // end, and row 108 still follows 107.
    rows.insert(loads, {108, "Ll_Max_rumstyper", static_cast<std::int16_t>(last), "-"});
    rows.push_back({124, plainText(Strings(5237)) + "FILE", QString("FILE"), ""});
    rows.push_back({125, "END", {}, ""});
    return rows;
}

// Fills the project in place, row by row, and stops at the first cell that cannot be taken. Rows
// taken before that stay changed, so the project is fully read only when `complete` is set; until
// then `failedRow` names the row that stopped it.
VariantReading readVariantColumn(Project& project, DayType day, const std::function<InputCell(int row)>& cell,
                                 const std::function<HeatFile(const QString&)>& look) {
    VariantReading reading;
    const auto take = [&](int row, auto&& binding) {
        // After a failure nothing more is taken and no further cell is asked for, so the first
        // failed row is the one reported.
        if (reading.failedRow) return;
        if (!Reader{cell(row)}(binding)) reading.failedRow = row;
    };
    // Rows 3 to 108 in their order; 102, 103 and 105 come after the rows that they repeat, and so decide.
    Project& target = project;
    visitRows(target, day, 0,
              [&](int row, const QString&, const QString&, auto&& binding) { take(row, binding); });
    std::int16_t roomTypes = 0;
    // The count only has to be a whole number within 16 bits. Whatever it says, the project goes
    // on with a single room type.
    take(108, whole(roomTypes, -32768, 32767));
    if (reading.failedRow) return reading;
    // Done only after the rows so far were taken. An existing first room type is kept and the
    // others dropped; an empty list gets one.
    project.loads.roomTypes.resize(1);
    RoomType& room = project.loads.roomType(1);
    for (int j = 1; j <= 3; ++j) {
        RoomLoad& load = room.load(day, static_cast<LoadKind>(j));
        // Repeats the row arithmetic of visitRows, so a change to the load rows has to be made in
        // both places.
        const int first = 109 + 5 * (j - 1);
        take(first, whole(load.LI_Different_in_Year, -32768, 32767));
        take(first + 1, load.Lv_Load(DayPart::Day, Season::Summer));
        take(first + 2, load.Lv_Load(DayPart::Night, Season::Summer));
        take(first + 3, load.Lv_Load(DayPart::Day, Season::Winter));
        take(first + 4, load.Lv_Load(DayPart::Night, Season::Winter));
        if (reading.failedRow) return reading;
        // The column has no rows for these two, so they are set to 1 throughout; otherwise the
        // values from before the reading would remain.
        load.Lv_SamEne = {1, 1, 1, 1};
        load.Lv_SamEff = {1, 1, 1, 1};
    }
    take(124, reading.heatFile);
    if (reading.failedRow) return reading;
    // The lookup comes last, so it runs only for a column whose cells were all taken.
    const HeatFile heatFile = look(reading.heatFile);
    // An unreadable heat file counts as a failure of row 124. A missing one is only noted, and the
    // reading still ends as complete.
    if (heatFile == HeatFile::Unreadable) {
        reading.failedRow = 124;
        return reading;
    }
    reading.heatFileMissing = heatFile == HeatFile::Missing;
    reading.complete = true;
    return reading;
}

// Gives 0 for an empty text, for a character outside A to Z and for a column beyond the last. "AB"
// gives 1 and then 1 * 26 + 2 = 28.
int columnNumber(const QString& letters) {
    // Every letter counts, as the sheet itself counts them: "AHR" is column 900, not "AR" (44).
    int number = 0;
    for (const QChar letter : letters.toUpper()) {
        if (letter < 'A' || letter > 'Z') return 0;
        number = number * 26 + (letter.unicode() - 'A' + 1);
        // Tested after each letter, so a long text ends here before the number can overflow.
        if (number > mostSheetColumns) return 0;
    }
    return number;
}

QString columnLetters(int number) {
    QString letters;
    // Letters run from 1 to 26 with no zero digit, hence the 1 taken off before each division: 28
    // gives B, then A, so "AB", and 26 gives "Z" alone. A number below 1 gives an empty text.
    for (; number > 0; number = (number - 1) / 26) letters.prepend(QChar('A' + (number - 1) % 26));
    return letters;
}
