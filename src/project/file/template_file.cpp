/*
 * Writes one day type's part of a project, together with the drawn model, to a template's bytes,
 * and reads such bytes back over an open project. One class template serves both directions, with
 * a reader or a writer as its filer, so the order of the calls in it is the file layout. The
 * version stored before the path comes again as an end marker after the body, and a reading is
 * accepted when the two agree. Values that an older version lacks get fixed defaults, and values
 * that a calculation could not use are mended with a notice.
 */
#include "project/file/template_file.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <QDir>
#include <cmath>

#include "core/coded_text.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/file/building_fields.h"
#include "project/file/control_fields.h"
#include "project/file/load_fields.h"
#include "project/file/report_fields.h"
#include "project/hvac/set_point_rules.h"
#include "project/project.h"

namespace {

using enum DayPart;

const QString header = "QH5 Arch Version 1";
// Stored as a float both before the path and as the end marker. Versions are a year and a
// two-digit number, so 200201 / 100 gives 2002.
constexpr int templateVersion = currentFileVersion;
constexpr int firstWithSiteTexts = 200201;

// Six significant digits, Qt's default: 200201 prints in full, while a number of seven digits
// comes out in exponent form.
QString number(float value) { return QString::number(value); }

/// The fields behind the stored path. Each pass of a reading sums the areas and U-values that it meets.
template <class Filer>
class TemplateBody {
public:
    // day_ refers into the same project as project_, so what is read through either is seen
    // through both. Without notices, mended values and check words pass in silence.
    TemplateBody(Filer& file, Filed<Filer, Project> project, DayType dayType, QStringList* notices = nullptr)
        : file_(file),
          project_(project),
          day_(project.control(dayType)),
          dayType_(dayType),
          notices_(notices) {}

    /// Gives the end marker.
    float whole(bool withFlowSortOfLowestFlow) {
        upToChangeTime();
        shadingAndElectricity();
        if (from(199901))
            additionsOf1999();
        else if constexpr (Filer::reading)
            before1999();
        // Set after additionsOf1999, whose design power fields also go into EffDim; set earlier,
        // the first flag could be overwritten by the reading.
        if constexpr (Filer::reading) {
            project_.EffDim.Fixed = false;
            project_.Bl_DimEffektDone = false;
        }
        // The schedules need a value from the loads, so they must come after the room type records
        // that upToChangeTime reads.
        if constexpr (Filer::reading) {
            // An entry's mark out of step is a beep, and the reading goes on.
            if (from(199901))
                read(file_, project_.schedules, dayType_, project_.loads.Ll_Max_rumstyper(), &wrongMarks);
            else
                project_.schedules.removeDayType(dayType_);
        } else {
            write(file_, project_.schedules, dayType_, project_.loads.Ll_Max_rumstyper());
        }
        warmDays(withFlowSortOfLowestFlow);
        // A writer stores this value; a reader overwrites it with what the file holds, and
        // readBody compares that with the version to see whether the layout was followed.
        auto marker = static_cast<float>(templateVersion);
        file_(marker);
        return marker;
    }

    // Kept out of whole because these fields stand after the end marker. A reader may go on to
    // them once the marker has agreed and the version is 200201 or later.
    void additionsOf2002() {
        coolingLimitFields(file_, day_.cooling);
        doorFields(file_, project_.building.doors);
        economyFields(file_, project_.economy);
        windowAiringFields(file_, project_.Fönsteröppningar);
        nightCoolingFields(file_, project_.AktivNattKyla);
    }

    // Filled on reading alone, straight after the envelope fields; readBody uses it to find a
    // building without areas or U-values.
    EnvelopeSums sums;
    int wrongMarks = 0;  ///< of the schedules' entries

private:
    bool from(int version) const { return file_.version() >= version; }

    /// A check word that is out of step is told, with the value found when `withValue` (otherwise the text
    /// alone, as it stands), and the reading goes on.
    void softCheck(float expected, int text, bool withValue = true) {
        // The variable starts as the expected word, so a writer stores just that. If a reader
        // expecting 9998 finds 12, it adds the text followed by "12" and carries on from the next
        // value.
        float value = expected;
        file_(value);
        if constexpr (Filer::reading)
            if (value != expected && notices_)
                *notices_ << (withValue ? Strings(text) + number(value) : Strings(text));
    }

    void upToChangeTime() {
        auto& building = project_.building;
        envelopeFields(file_, building);
        if constexpr (Filer::reading) sums = envelopeSums(building);
        file_(day_.setPoints.Lv_MinTillatenTemp, day_.setPoints.Lv_MaxTillatenTemp);
        file_.template spare<QString>(1, project_.carried.Ps_OwnerText);
        fileFlags(file_, project_.freeHeat.SOLBELASTNING);
        file_(building.Bv_Totalyta, building.Omgivning.ByggnadsVinkel);
        fileFlags(file_, building.Bl_Vind);
        // The floor area stands in the file twice, and on reading this later value wins. The test
        // for zero therefore has to follow this line.
        file_(building.Bv_TotalOmgivningsyta, building.Bv_Totalyta);
        if constexpr (Filer::reading)
            if (building.Bv_Totalyta == 0) {
                tell(1259);  // The heated floor area is 0
                building.Bv_Totalyta = 1;
            }
        file_(building.Bl_BaseArea, building.Pl_stdkomp);
        systemFields(file_, day_);
        storageAndFlowFields(file_, building, day_);
        fileCopy(file_, project_.Bv_FlowSort(2));
        fileCopy(file_, project_.Bv_FlowSort(1));
        file_(project_.Bv_FlowSort);
        airHandlerFields(file_, day_);
        layerAndVolumeFields(file_, building, day_, project_.carried.Bl_CoolLimit, project_.Partdesk);
        // Whatever the file says, system type 3 ends without forced night cooling. The test needs
        // the system type and the cooling fields to have been read already.
        if constexpr (Filer::reading)
            if (day_.Bv_Systemval == SystemType(3)) day_.cooling.Bl_ForcedNightCool = false;

        // This word and 9999 enclose the room types. A notice 1265 without a 1264 thus places the
        // slip within those records, while both together place it earlier.
        softCheck(9998, 1264);
        roomTypeRecords(file_, project_.loads, dayType_);
        softCheck(9999, 1265);
        file_(building.windows.Lv_InternalShade, day_.flows.Pv_BrytPunkt);
        fileFlags(file_, project_.carried.Bv_NUTEK);
        fileFlags(file_, day_.fans.Bv_NightFan, day_.cooling.Bl_FreeCool);
        siteNumberFields(file_, project_.site);
        // The spare values belong to no project field here, but they hold places in the layout:
        // dropping one would shift every value after it, the end marker included.
        file_.template spare<std::int16_t>();
        file_.template spare<float>(2, 9999);
        file_(project_.Pv_ChangeTime);
    }

    void tell(int text) requires Filer::reading {
        if (notices_) *notices_ << Strings(text);
    }

    void shadingAndElectricity() {
        fileFlags(file_, day_.flows.Bv_NightOnlyLowFlow);
        file_(day_.cooling.Bv_CoolingDimTemp);
        shadeFields(file_, project_.building.shading.roof);
        fileFlags(file_, project_.loads.Bv_Ene_Eff, project_.loads.Bv_A_Sam);
        extraElectricityFields(file_, project_.Bv_ExtraEl);
    }

    void additionsOf1999() {
        softCheck(9932, 1272, false);
        file_(day_.setPoints.Lv_BörTemp);
        // The template has no second set point of its own, so it takes the first one's values.
        // Files before 199901 get notSet there instead.
        if constexpr (Filer::reading) day_.setPoints.Lv_BörTemp2 = day_.setPoints.Lv_BörTemp;
        fanDetailFields(file_, day_.fans.Bl_DetaljFan);
        fileFlags(file_, day_.cooling.Bl_ACnight);
        if constexpr (Filer::reading)
            readTemplateRecord(file_, project_.hotWaterRecord);
        else
            writeTemplateRecord(file_, project_.hotWaterRecord);
        designPowerFields(file_, project_.EffDim);
    }

    // Stands in for additionsOf1999 on files older than 199901. The set point is taken from the
    // highest permitted temperature, so upToChangeTime must have read that first.
    void before1999() requires Filer::reading {
        SetPoints& setPoints = day_.setPoints;
        setPoints.Lv_BörTemp = setPoints.Lv_MaxTillatenTemp;
        setPoints.Lv_BörTemp2.fill(notSet);
        day_.fans.Bl_DetaljFan.IsSet = 0;
        day_.cooling.Bl_ACnight = true;
        project_.hotWaterRecord.Eff.fill(0);
        project_.hotWaterRecord.Ene.fill(0);
        project_.hotWaterRecord.Utnytj = 0;
    }

    void warmDays(bool withFlowSortOfLowestFlow) {
        // Versions 200002 and later hold these fields. The unit choice of the lowest flow is
        // skipped in readBody's second pass, because the oldest layout has no place for it.
        if (from(200002)) {
            warmDayFields(file_, day_);
            if (withFlowSortOfLowestFlow) file_(project_.Bv_FlowSort(4));
        } else if constexpr (Filer::reading) {
            for (int row : Range<1, 5>{})
                for (DayPart part : dayParts) day_.Lv_extrem(part, row) = 0;
            project_.Bv_FlowSort(4) = 0;
        }
        // Values above 1 are no valid choice here: a 3 from the file becomes 0.
        if constexpr (Filer::reading)
            if (project_.Bv_FlowSort(4) > 1) project_.Bv_FlowSort(4) = 0;
    }

    Filer& file_;
    Filed<Filer, Project> project_;
    Filed<Filer, ClimateControl> day_;
    DayType dayType_;
    QStringList* notices_;
};

/// What a template from before 2002 lacks of the additions of that year.
void defaultsBefore2002(Project& project, DayType dayType) {
    // The reading starts from the open project, so without these resets its doors, airing, night
    // cooling and calculation inputs would stay and look like the template's own.
    project.Bv_FlowSort(4) = 0;
    CoolingSettings& cooling = project.control(dayType).cooling;
    cooling.Bv_MaximeraCoolingPower = false;
    cooling.Bv_MaxCoolingPower = 0;
    project.building.doors = {};
    const Economy fresh;
    // These two parts of the economy are renewed; its other members keep the open project's
    // values.
    project.economy.KalkylInst = fresh.KalkylInst;
    project.economy.RefKalkyl = fresh.RefKalkyl;
    project.economy.KalkylInst.Comment = project.economy.RefKalkyl.Comment = Strings(1275);  // Your comments
    project.Fönsteröppningar = {.TempHigh = 23, .TempLow = 21};
    project.AktivNattKyla = {.MaxTempUte = 17};
}

/// Reads the body in passes: a file whose end marker is out of step is read once more from its fifth byte, as
/// the oldest templates were laid out, without header, model and the unit choice of the lowest flow.
Project readBody(Project project, const QByteArray& bytes, qsizetype start, DayType dayType,
                 QStringList& notices, QString& storedPath, int& wrongMarks) {
    BinaryReader file(bytes);
    file.seek(start);
    float stored = 0;
    // The limits lie inside the range of int, about 2.1e9 either way, which keeps the cast below
    // defined.
    file.bounded(stored, -1e9, 1e9, "version number");
    const auto version = static_cast<int>(stored);
    float marker = 0;
    EnvelopeSums sums;
    for (bool firstPass : {true, false}) {
        // The version steers every from() test in the body, so it must be set before whole runs.
        // The second pass uses the same version and reads over the results of the first; notices
        // and wrong marks from both passes add up.
        file.setVersion(version);
        storedPath = ReadCodedString(file);  // the path that it was written to
        TemplateBody<BinaryReader> body(file, project, dayType, &notices);
        marker = body.whole(firstPass);
        sums = body.sums;
        wrongMarks += body.wrongMarks;
        // Version numbers of six digits are exact in a float, so comparing with == is sound. A
        // 200112 file that agrees gets the defaults, a 200201 file reads on.
        if (marker == static_cast<float>(version)) {
            if (version >= firstWithSiteTexts)
                body.additionsOf2002();
            else
                defaultsBefore2002(project, dayType);
            break;
        }
        // The first failure is not told, since the second layout may still fit. After the second,
        // a version up to 199900 with the marker 199804 ends its notice in "1998) ->199804".
        if (!firstPass) {
            // Out of step: the year of the end marker, and the marker
            notices << (version <= 199900
                            ? Strings(1273) + number(std::trunc(marker / 100)) + ") ->" + number(marker)
                            : Strings(1274) + number(marker));
            break;
        }
        file.seek(4);
    }
    // The sums come from the last pass made. One roof value of 1 is enough to make a sum differ
    // from zero.
    if (sums.uValue == 0) {
        notices << Strings(1261);  // No U-values
        project.building.Bv_Roof.uValue = 1;
    }
    if (sums.area == 0) {
        notices << Strings(1262);  // No areas
        project.building.Bv_Roof.area = 1;
    }
    // Neither layout fitted. The project read so far is dropped with the exception, but the
    // notices stay with the caller.
    if (marker != static_cast<float>(version)) {
        const QString mismatch = Strings(1263) + QString::number(version) + " - " + number(marker) + '\n';
        notices << mismatch;
        throw FileError(mismatch);
    }
    return project;
}

}  // namespace

// Compares the last three characters without regard to case and looks for no point: "a.qh5" and
// "aqh5" are no templates, while an empty path counts as one.
bool isTemplateName(const QString& path) { return !path.right(3).toUpper().endsWith("QH5"); }

bool isTemplateEnding(const QString& path) {
    // The suffix is what follows the last point. It needs at least one letter a-z, so "Eken 2.0"
    // fails with "0", and a name without a point fails with an empty suffix.
    static const QRegularExpression ending("^[A-Za-z0-9_]*[A-Za-z][A-Za-z0-9_]*$");
    const QString suffix = QFileInfo(path).suffix();
    constexpr int longestEnding = 10;
    return isTemplateName(path) && suffix.size() <= longestEnding && ending.match(suffix).hasMatch();
}

QByteArray templateFileBytes(const Project& project, const QString& path, DayType dayType) {
    BinaryWriter file(templateVersion);
    WriteCodedText(file, header);
    write(file, project.graphicModel);
    // readBody starts at this version number, then takes the path; the header and the model must
    // stand before them.
    file(static_cast<float>(templateVersion), QDir::toNativeSeparators(path));
    TemplateBody<BinaryWriter> body(file, project, dayType);
    body.whole(true);
    body.additionsOf2002();
    // Closes the file after the 2002 additions. readBody stops before it, so it plays no part in
    // the check of the end marker.
    file(static_cast<float>(templateVersion));
    return file.bytes();
}

Project withTemplate(Project open, const QByteArray& bytes, DayType dayType, QStringList& notices,
                     QString* storedPath, int* wrongMarks) {
    try {
        BinaryReader file(bytes);
        ReadCodedText(file);  // the header, which says nothing that the reader needs
        read(file, open.graphicModel);
        open.BL_GraphmenuStarted = true;
        QString path;
        int wrong = 0;
        // readBody makes its own reader on the same bytes, as it may have to jump back to the
        // fifth byte. The position passed is the first one after the model.
        Project project = readBody(std::move(open), bytes, file.position(), dayType, notices, path, wrong);
        // Both results are set after a complete reading; when it throws, the caller's variables
        // keep their old values.
        if (storedPath) *storedPath = path;
        if (wrongMarks) *wrongMarks = wrong;
        return project;
    } catch (const Error& error) {
        throw FileError(Strings(10531) + '\n' + error.message());  // Cannot interpret this as a template
    }
}
