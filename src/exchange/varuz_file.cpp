/*
 * Turns a measure package and the results of its analysis into the element text that VARUZ reads,
 * and reads and writes text files in several character sets. varuzSteps copies the results out of
 * the analysis slots; varuzText hands them with the package to a Writer, whose section methods
 * append to one string in file order; varuzBytes encodes that string and writeVaruzFile stores it.
 * A section may open an element that a later one closes, so their order is fixed. The cell
 * functions build the same kind of entries from a table that setCellResult fills.
 */
#include "exchange/varuz_file.h"

#include <array>

#include "core/number_format.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

// Lines end in CR alone; the one LF that the writer adds itself comes at the very end, from
// varuzBytes.
constexpr QChar cr = u'\r';

// A complete Font element that callers set inside an element of their own, so they must still
// close the outer one.
const QString fontBlock =
    "<Font><FontName>Arial</><Size>12</><Italic>false</><Underline>false</><Strikeout>false</"
    "><Color>-16777216</>"
    "</Font>";

/// A value as VARUZ's other inputs give it: at most 7 significant digits, with the user's decimal sign.
QString realText(float value) { return numberText(value); }

// For indexes and counts: QString::number does not group digits, so 8500 stays 8500 whatever the
// user's settings.
QString integerText(int value) { return QString::number(value); }

/// One parameter with its four values: result, accumulated result, and the two as texts.
QString entryText(const QString& head, const QString& parameter, const std::array<float, 4>& values) {
    // `values` holds Result, Result_Acc, Text and Text_Acc in this order. The three closing tags
    // at the end shut Text_Acc, the parameter and the head; of these only the parameter is closed
    // by name.
    return "<" + head + ">" + "<" + parameter + "><Name>-</><IndexMode>2</><NoDec>2</>" + "<Result>" +
           realText(values[0]) + "</>" + "<Result_Acc>" + realText(values[1]) + "</>" + "<Text>" +
           realText(values[2]) + "</>" + "<Text_Acc>" + realText(values[3]) + "</></" + parameter + "></>" +
           cr;
}

/// The nine entries of a saving group, in their order, with the parameter names they alternate.
constexpr std::array<const char*, 9> groupEntries{"Cost",      "Energy", "Cost_After",      "Energy_After",
                                                  "PowerCost", "Power",  "PowerCost_After", "Power_After",
                                                  "PowerCost"};

// Entries at even positions are CostValue, at odd ones EnergyValue, so position 8, the second
// PowerCost, comes out as a cost like position 4. `values` must follow the order of groupEntries,
// since only the position ties a figure to its name.
QString groupText(const QString& head, const std::array<std::array<float, 4>, 9>& values) {
    QString text = "<" + head + "><Saving><Index>0</><PowerIndex>0</><InputType>0</><PowerInputType>0</>";
    for (std::size_t i = 0; i < groupEntries.size(); ++i)
        text += entryText(groupEntries[i], i % 2 == 0 ? "CostValue" : "EnergyValue", values[i]);
    return text + "</Saving></>";
}

/// The saving, result and investment of one measure record, as the package keeps them by step.
struct RecordValues {
    // A reference, not a copy: the vector has to outlive the Writer that holds these values.
    const std::vector<VaruzStep>& steps;

    // Steps missing at the end of the vector read as zeros: with steps 0 to 2 at hand, step(3)
    // gives an empty VaruzStep. Only the upper end is tested, so n must not be negative; the
    // callers count up from 0.
    VaruzStep step(int n) const { return n < std::ssize(steps) ? steps[n] : VaruzStep{}; }
    float result(int kind, int n) const { return step(n).EnergiResult(kind); }
    /// The saving of the step alone, against the step it was built on.
    float saving(int kind, int n) const { return step(n).EnergiBesparing(kind); }
};

// Builds the text in one pass. The section methods only append to out_ and do not look back, so a
// tag left open by one stays open until another writes its closing tag.
class Writer {
public:
    explicit Writer(const TotalAnalysClass& package, const std::vector<VaruzStep>& steps,
                    const VaruzStartValues& startValues)
        : package_(package), values_{steps}, start_(startValues) {}

    // Good for one call per Writer, since out_ is not cleared and a second call would append the
    // whole text again. measureRecords ends by opening Curvetype and curveTypes ends by closing
    // it, so these two must stay neighbours.
    QString text() {
        header();
        measureRecords();
        curveTypes();
        financeAndPicture();
        startBlocks();
        extraAndRentLines();
        return out_;
    }

private:
    void add(const QString& text) { out_ += text; }
    void addLine(const QString& text) { out_ += text + cr; }

    // `sorts` holds finished elements, which go out without a separator ahead of the fixed ones.
    void multiplierBlock(const QString& name, const QStringList& sorts, int area) {
        add("<" + name + ">");
        add("<Special_Multiplicator_class>");
        for (const QString& sort : sorts) add(sort);
        add("<Sort_Water_Index>0</><Enabled_1>false</><Name_1>k</><Value_1>1000</>");
        add("<Enabled_2>false</><Name_2>k</><Value_2>1000</>");
        add(QString("<Calc_Time>10</><Calc_Rent>5</><AreaOfBuilding>%1</>").arg(area));
        add("</Special_Multiplicator_class>");
        addLine("</" + name + ">");
    }

    void views() {
        add("<Finance_class_Method>3</><Reportfile>C:\\Users\\Public\\Documents\\x-report</><Currency>kr</>"
            "<View><ViewClass>");
        const QString unitScale = "<ScaleMax>1</><ScaleGrid1>0,1</><ScaleGrid2>0,1</></SubViewClass></>";
        // Each `scale` also carries the tags that close SubViewClass and the sub-view, so a new
        // entry needs them too, or the next sub-view would land inside it.
        struct SubView {
            const char* name;
            int fontSize;
            bool autoScale;
            QString scale;
        };
        const std::array<SubView, 8> subViews{{
            {"Header", 16, true, unitScale},
            {"Saving", 12, true, "<ScaleMax>600</><ScaleGrid1>100</><ScaleGrid2>50</></SubViewClass></>"},
            {"Investment", 12, true,
             "<ScaleMax>9000</><ScaleGrid1>1000</><ScaleGrid2>500</></SubViewClass></>"},
            {"BeforeAfter", 12, true, unitScale},
            {"BeforeAfterCost", 12, true,
             "<ScaleMax>1,2</><ScaleGrid1>0,1</><ScaleGrid2>0,1</></SubViewClass></>"},
            {"BeforeAfterCat", 12, false, unitScale},
            {"Property", 12, true, unitScale},
            {"PropertyCat", 12, false, unitScale},
        }};
        for (const SubView& view : subViews) {
            add(QString("<%1><SubViewClass>").arg(view.name));
            // A sub-view has two fonts: this one is the fixed block of size 12, while Stdfont
            // takes its size from the table, 16 for Header and 12 for the others.
            add("<font>" + fontBlock + "</>");
            add(QString("<Stdfont><Font><FontName>Arial</><Size>%1</><Italic>false</><Underline>false</>"
                        "<Strikeout>false</><Color>-16777216</></Font></>")
                    .arg(view.fontSize));
            add(QString("<Standard>true</><X>0</><Y>0</><ClearNotEnabled>true</><ShowEnergy>false</>"
                        "<AutoScale>%1</>")
                    .arg(view.autoScale ? "true" : "false"));
            add(view.scale);
        }
        add("</ViewClass></View>");
        add("<Property_Three>true</>");
        addLine("<BeforeAfter_Three>true</>");
    }

    // Apart from the prices and the measure count, which come from the package, the content is
    // fixed.
    void header() {
        multiplierBlock(
            "SpecialMulti",
            {"<Sort_Savingcost>kkr</><Sort_Energy>MWh</><Sort_Water>MWh</><Sort_Investment>kkr</>",
             "<Sort_Investment_Index>1</><Sort_Powercost>kkr</>",
             "<Sort_Powercost_Index>1</><Sort_Power>kW</>",
             "<Sort_Power_Index>0</><Sort_Energy_Index>2</><Sort_Savingcost_Index>1</>"},
            8500);
        multiplierBlock(
            "SpecialMulti_Water",
            {"<Sort_Savingcost>kr</><Sort_Energy>-</><Sort_Water>-</><Sort_Investment>-</>",
             "<Sort_Investment_Index>0</><Sort_Powercost>-</>", "<Sort_Powercost_Index>1</><Sort_Power>-</>",
             "<Sort_Power_Index>0</><Sort_Energy_Index>1</><Sort_Savingcost_Index>0</>"},
            1000);
        views();

        add("<CoolEnabled>false</>");
        add("<PowerEnabled>false</>");
        add("<WaterEnabled>false</>");
        add("<SplitElEnabled>true</>");
        // Prices are divided by 1000 before realText gives them the user's decimal sign: a stored
        // 850 becomes 0,85 with a decimal comma.
        add("<Price_Heat>" + realText(package_.PrisVärme / 1000) + "</>");
        add("<Price_El>" + realText(package_.PrisEl / 1000) + "</>");
        add("<Price_Cool>" + realText(package_.PrisKyla / 1000) + "</>");
        add("<Price_Water>" + realText(package_.PrisVärme / 1000) + "</>");
        add("<TextInAlineDist>false</>");
        add("<TextInAlineDist_Factor>0</>");
        add("<CurveToTexLine>false</>");
        add("<PowerPrice_Compexity>0</>");
        addLine("<PowerPrice_System>0</>");

        const int count = package_.AntalÅtgärder();
        // Runs to `count` inclusive because record 0 needs its line too: three measures give
        // indexes 0 to 3. QString::arg replaces every %1 in the string, so one argument fills all
        // four indexes.
        for (int i = 0; i <= count; ++i)
            addLine(QString("<PowerPrice_Heat[%1]>0</><PowerPrice_El[%1]>0</><PowerPrice_Cool[%1]>0</>"
                            "<PowerPrice_Water[%1]>0</>")
                        .arg(i));

        for (const char* text :
             {"<Energy_As_Input>false</>", "<DemandRent>0</>", "<InflationRate>ta.</>",
              "<EnergyPriceIncrease>0</>", "<HeatPriceIncrease>0</>", "<ElPriceIncrease>0</>",
              "<CoolPriceIncrease>0</>", "<WaterPriceIncrease>0</>", "<CostPriceIncrease>0</>"})
            add(text);
        // NoMeasures leaves out record 0, so it is one less than the number of records that
        // measureRecords writes.
        add("<NoMeasures_Part>0</><NoMeasures>" + integerText(count) + "</><DecimalSeparator>,</>");
        add("<Name>Internräntediagram</>");
        add("<Calced_LCC>Calced_LCC</>");
        add("<Type>0</>");
        add("<Text_dx0>0</>");
        add("<Text_dy0>0</>");
        addLine("<DemandRentAuto>true</><Rental_increase>0</><BuildingValue>2300000</>");
    }

    // For a figure without an accumulated value of its own: it goes out as result, accumulated
    // result and both texts.
    void entry(const QString& head, const QString& parameter, float value) {
        add(entryText(head, parameter, {value, value, value, value}));
    }

    /// The savings of one kind of energy, MWh a year. A group without a kind carries 0 throughout.
    void savingGroup(const QString& head, int n, int kind) {
        // The test keeps a negative kind away from the Array, whose kinds run from 0 to 3.
        const bool known = kind >= 0;
        // From kWh to MWh: a saving of 12500 goes out as 12.5, with the user's decimal sign. A
        // step that is lacking shows as zeros here, not as an error.
        const float saving = known ? values_.saving(kind, n) / 1000 : 0.0f;
        const float result = known ? values_.result(kind, n) / 1000 : 0.0f;
        const auto four = [](float value) { return std::array<float, 4>{value, value, value, value}; };
        add(groupText(head, {four(saving), four(saving), four(saving), four(result), four(result), four(0),
                             four(0), four(0), four(0)}));
    }

    /// Record 0 is the building without measures. Spaces in a name would end it for VARUZ.
    QString measureName(int n) const {
        if (n == 0) return "Utan&-&åtgärder";
        QString name = package_.Åtgärd(n).Namn;
        // Every space is replaced, doubled ones too: "Ny fläkt 2" becomes "Ny&-&fläkt&-&2". `name`
        // is a copy, so the package keeps its spaces.
        return name.replace(' ', "&-&");
    }

    /// The years of the lifetime class of the measure; record 0 has that of a new measure.
    float lifetime(int n) const {
        const int lifetimeClass = n == 0 ? TotalAnalysÅtgärdClass{}.Brukstid : package_.Åtgärd(n).Brukstid;
        const auto& classes = package_.lifetimes;
        // A class number outside the table gives 0 years: with ten classes, 0 to 9 are looked up,
        // while 10 and -1 give 0.
        return lifetimeClass >= 0 && lifetimeClass < static_cast<int>(classes.size())
                   ? classes(lifetimeClass).BrukstidsTid
                   : 0.0f;
    }

    // `n` is array index, place and measure number at once, and also the index of the step, so
    // record n shows the results of step n.
    void measureRecord(int n) {
        const QString number = integerText(n);
        add("<Measure>");
        add("<ArrayIndex>" + number + "</>");
        add("<Enabled>true</>");
        add("<FixPlace>true</>");
        add("<FixPlaceNr>" + number + "</>");
        add("<MeasureNo>" + number + "</>");
        add("<MeasureName>" + measureName(n) + "</>");
        // The last argument is the energy kind as VaruzStep numbers it, not a position in the
        // file: 2 is heat and 1 electricity. With -1 the group carries zeros.
        savingGroup("Saving_Total", n, 0);
        savingGroup("Saving_Heat", n, 2);
        savingGroup("Saving_El", n, 1);
        savingGroup("Saving_El_Int", n, -1);
        savingGroup("Saving_Water", n, -1);
        savingGroup("Saving_Cool", n, 3);
        savingGroup("Saving_Total", n, 0);
        const float investment = values_.step(n).kostnad / 1000;  // thousands of kronor
        // The step keeps a single cost, so the same figure fills the three elements.
        entry("Saving_Aux_Cost", "CostValue", investment);
        entry("Saving_Aux_Cost_After", "CostValue", investment);
        entry("Investment", "CostValue", investment);
        add("<LifeTime>" + realText(lifetime(n)) + "</>");
        add("<Text_dx>0</>");
        add("<Text_dy>0</>");
        add("<Text_dxdy_auto>true</>");
        add("</Measure>");
    }

    void measureRecords() {
        addLine("<Measure-Arrayvalue>");
        // The upper bound is included: two measures give records 0, 1 and 2, and a package without
        // measures still gives record 0.
        for (int n = 0; n <= package_.AntalÅtgärder(); ++n) measureRecord(n);
        // Curvetype is opened here, outside the record list; curveTypes writes its closing tag.
        add("</Measure-Arrayvalue><Curvetype>");
    }

    // Writes the inside of an element that the caller has opened. The last string closes
    // CorrectionType and then that outer element, so callers must not close it again.
    void correctionBlock() {
        for (const QString& text :
             {QString("<CorrectionType><Activated>false</>"), QString("<Enabled>true</>"),
              QString("<WriteName>true</>"), QString("<WriteNo>false</>"), QString("<WriteRent>false</>"),
              QString("<FontColor>-16777216</>"), QString("<Font>"), fontBlock + "</>",
              QString("<LineType>0</>"), QString("<LineColor>-16777216</>"), QString("<LineWidth>1</>"),
              QString("<PointType>0</>"), QString("<PointSize>10</>"), QString("<PointColor>-65536</>"),
              QString("<PointLineWidth>1</>"), QString("<PointLineColor>-16777216</>"), QString("<dX>0</>"),
              QString("<dY>0</>"), QString("</CorrectionType></>")})
            add(text);
    }

    void curveTypes() {
        add("<CurveType><Std>");
        correctionBlock();
        for (int curve = 1; curve <= 6; ++curve) {
            add("<CurveType-Array>");
            add(QString("<Arrayvalue>%1</>").arg(curve));
            add("<Correction>");
            correctionBlock();
            add("<Correction_Temp>");
            correctionBlock();
            // Ends CurveType-Array; correctionBlock has already closed Correction_Temp.
            add("</>");
        }
        // Closes CurveType by name and then the Curvetype that measureRecords opened; the two
        // names differ only in case.
        add("</CurveType></>");
    }

    void financeAndPicture() {
        add("<Finance>");
        // Finance is nested in an element of the same name: the inner one is closed by name, the
        // outer one by the nameless tag.
        add("<Finance><Method>3</><Operating_Net>571100</><Required_rate_of_return>6</>"
            "<Operating_Net_GrowingCoef>2</><Net_Capitalization_Factor>1</></Finance></>");
        add("<VaruzImage>");
        add("<PlaceClass><Activated>false</><Enabled>false</>");
        add("<Height>1</><Width>1</>");
        add("<X>0</><Y>0</></PlaceClass>");
        addLine("</>");
        add("<ScaleOf_PropertyValue>2</><ScaleOf_BeforeAfter_Cost>2</><ScaleOf_BeforeAfter_Energy>2</>");
    }

    // `block`, 1 to 12, only selects the figures. The element around them is opened by startBlocks
    // and closed by the last tag here.
    void startValueBlock(int block) {
        add("<Saving>");
        add("<Index>0</>");
        add("<PowerIndex>0</>");
        add("<InputType>0</>");
        addLine("<PowerInputType>0</>");
        const QString costHeader = "<CostValue><Name>-</><IndexMode>2</><NoDec>2</>";
        const QString energyHeader = "<EnergyValue><Name>UNSET</><IndexMode>1</><NoDec>2</>";
        const std::array<const char*, 8> quantities{"Cost",      "Energy", "Cost_After",      "Energy_After",
                                                    "PowerCost", "Power",  "PowerCost_After", "Power_After"};
        // Odd quantities are costs, even ones energy or power: q = 3 is Cost_After under
        // costHeader, q = 4 Energy_After under energyHeader. q counts from 1 as the Array does,
        // while the list of names counts from 0.
        for (int q = 1; q <= 8; ++q) {
            const bool cost = q % 2 == 1;
            add(QString("<%1>").arg(quantities[q - 1]));
            add(cost ? costHeader : energyHeader);
            add("<Result>" + realText(start_(1, q, block)) + "</>");
            add("<Result_Acc>" + realText(start_(2, q, block)) + "</>");
            add("<Text>" + realText(start_(3, q, block)) + "</>");
            add("<Text_Acc>" + realText(start_(4, q, block)) + "</>");
            const QString closing = cost ? "</CostValue></>" : "</EnergyValue></>";
            // The eighth quantity gets no CR, since the tags that close Saving and the block
            // follow on its line.
            q < 8 ? addLine(closing) : add(closing);
        }
        add("</Saving>");
        addLine("</>");
    }

    void startBlocks() {
        // The position gives the block number: consumption is 1 to 6 and power 7 to 12, so
        // Start_Power_Cool is block 8. Moving a name would attach it to the figures of another
        // block.
        const std::array<const char*, 12> openings{
            "Start_Consumption_Heat",     "Start_Consumption_Cool",
            "Start_Consumption_Electric", "Start_Consumption_Electric_Int",
            "Start_Consumption_Water",    "Start_Consumption_Aux",
            "Start_Power_Heat",           "Start_Power_Cool",
            "Start_Power_Electric",       "Start_Power_Electric_Int",
            "Start_Power_Water",          "Start_Power_Aux"};
        for (int block = 1; block <= 12; ++block) {
            add(QString("<%1>").arg(openings[block - 1]));
            startValueBlock(block);
        }
    }

    void extraAndRentLines() {
        for (int line = 1; line <= 2; ++line)
            add(QString(
                    "<Extraline_%1><Extraline><Width>1</><Type>0</><Snap>1</><Color>-65536</><Enable>false</>"
                    "<Fullline>false</><Investment>true</><Saving>true</><Value>0</></Extraline></>")
                    .arg(line));
        add("<RentLines><RentLines><Font>" + fontBlock + "</Font>");
        add("<Style>0</><No>0<DemandRent>true</><MaxX>9000</><MaxY>600</><NoOfRentLines>8</>"
            "<Show_LabelCorrection>false</><Line[0]>");
        // Coordinates are kept as texts, so all their digits and the decimal comma reach the file;
        // realText would cut 7442,668377 to 7 significant digits.
        struct RentLine {
            const char* rent;
            const char* x;
            const char* y;
            const char* mode;
        };
        // Entry 0 repeats the figures of entry 6.
        const std::array<RentLine, 9> lines{{{"5", "7442,668377", "600", "4"},
                                             {"0", "9000", "466,333333", "1"},
                                             {"1", "9000", "517,209811", "1"},
                                             {"2", "9000", "552,145895", "1"},
                                             {"3", "9000", "592,833577", "3"},
                                             {"4", "8225,482511", "600", "4"},
                                             {"5", "7442,668377", "600", "4"},
                                             {"10", "4953,044145", "600", "4"},
                                             {"20", "2862,829269", "600", "4"}}};
        for (int i = 0; i < 9; ++i) {
            const RentLine& line = lines[i];
            if (i > 0) add(QString("<Line[%1]>").arg(i));
            add(QString("<OneRentLine><Enable>true</><Demand>false</><Color>-4144960</><Width>1</"
                        "><DrawText>true</>"
                        "<No>%1</><Label_dX>0</><Label_dY>0</><Rent>%2</></OneRentLine></Line[%1]>")
                    .arg(i)
                    .arg(line.rent));
            add(QString("<LastPoint[%1]>").arg(i));
            // The first arg fills both places of %1; the call with three strings then fills %2, %3
            // and %4 in turn.
            add(QString("<Point><X>%2</><Y>%3</><Mode>%4</></Point></LastPoint[%1]>")
                    .arg(i)
                    .arg(line.x, line.y, line.mode));
        }
        addLine("</RentLines></>");
    }

    // Borrowed, like the steps and the start values: the Writer must not outlive the arguments it
    // was made from.
    const TotalAnalysClass& package_;
    RecordValues values_;
    const VaruzStartValues& start_;
    QString out_;
};

}  // namespace

// After 5 and then 3 in a cell that began at 0, Result and Text hold 3, while Result_Acc and
// Text_Acc hold 8. Repeating a call therefore counts its figure twice.
void setCellResult(VaruzCellResults& results, int parameter, int part, int measure, float value) {
    results(1, parameter, part, measure) = value;
    results(2, parameter, part, measure) += value;
    results(3, parameter, part, measure) = value;
    results(4, parameter, part, measure) += value;
}

namespace {

// Moves the four values from the table's indexes 1 to 4 to positions 0 to 3, in the order that
// entryText expects.
std::array<float, 4> cellValues(const VaruzCellResults& results, int parameter, int part, int measure) {
    std::array<float, 4> values{};
    for (int v = 1; v <= 4; ++v) values[v - 1] = results(v, parameter, part, measure);
    return values;
}

}  // namespace

QString varuzCellEntry(int measure, const QString& head, const QString& parameterName, int parameter,
                       int part, const VaruzCellResults& results) {
    return entryText(head, parameterName, cellValues(results, parameter, part, measure));
}

QString varuzCellGroup(int measure, const QString& head, int part, const VaruzCellResults& results) {
    // The table parameter for each position of groupEntries, so the two lists must change
    // together. The two PowerCost entries both read parameter 5 and show the same figures.
    constexpr std::array<int, 9> parameters{1, 2, 3, 4, 5, 6, 7, 8, 5};
    std::array<std::array<float, 4>, 9> values;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        values[i] = cellValues(results, parameters[i], part, measure);
    return groupText(head, values);
}

std::vector<VaruzStep> varuzSteps(const AnalysisState& analysis, int measures) {
    std::vector<VaruzStep> steps;
    // However many measures there are, no slot beyond lastSlot is read; the Writer gives zeros to
    // the records after it. Below that limit, three measures give four steps, from slots 0 to 3.
    for (int n = 0; n <= std::min(measures, lastSlot); ++n) {
        const SlotResults& slot = analysis.slot(n);
        VaruzStep& step = steps.emplace_back();
        // The figures are copied, so the steps stay as they are when the analysis changes later.
        for (int k = 0; k <= 3; ++k) {
            step.EnergiResult(k) = slot.EnergiResult(k);
            step.EnergiBesparing(k) = slot.EnergiBesparing(k);
        }
        step.kostnad = slot.kostnad;
    }
    return steps;
}

QString varuzText(const TotalAnalysClass& package, const std::vector<VaruzStep>& steps,
                  const VaruzStartValues& startValues) {
    // The Writer lives only within this expression, so its references, also to a default
    // `startValues`, stay valid as long as it needs them.
    return Writer(package, steps, startValues).text();
}

QByteArray varuzBytes(const TotalAnalysClass& package, const std::vector<VaruzStep>& steps) {
    // The text already ends in the CR of its last line, so the bytes end in CR, CR, LF. The empty
    // braces are the start values, all 0.
    return toAnsi(varuzText(package, steps, {})) + "\r\n";
}

QString varuzFilePath() { return resolvePath(userFolder(), "Qh5_to_varuz.txt"); }

void writeVaruzFile(const QString& path, const TotalAnalysClass& package,
                    const std::vector<VaruzStep>& steps) {
    // The bytes are complete before writeFile is entered, so an error while building them leaves
    // the file at `path` as it was.
    writeFile(path, varuzBytes(package, steps));
}

QString readTextFile(const QString& path) {
    const QByteArray bytes = readFile(path);  // a file shorter than a mark is read as it stands, empty too
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        const QByteArray units = bytes.mid(2);
        // The units are taken in the machine's byte order, which has to be little-endian. Dividing
        // by 2 drops an odd last byte: 7 bytes after the mark give 3 units.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(units.constData()), units.size() / 2);
    }
    return fromAnsi(bytes);
}

void writeTextFile(const QString& path, const QString& text, int code) {
    QByteArray bytes;
    switch (code) {
        case 1:
            // Goes by UTF-16 unit: "å" becomes one question mark, while a character stored as a
            // surrogate pair becomes two.
            for (const QChar c : text) bytes += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
            break;
        case 2:
            bytes = "\xFF\xFE";
            for (const QChar c : text) {
                // Low byte first, as the mark FF FE announces: the euro sign, U+20AC, goes out as
                // AC 20.
                bytes += static_cast<char>(c.unicode() & 0xFF);
                bytes += static_cast<char>(c.unicode() >> 8);
            }
            break;
        case 3: bytes = "\xEF\xBB\xBF" + text.toUtf8(); break;
        // Any other code asks for the set to be detected, which names none to write in: the text goes in the
        // program's own 8-bit code page.
        default: bytes = toAnsi(text);
    }
    writeFile(path, bytes);
}
