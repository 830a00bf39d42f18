/*
 * Puts the project file's fields in their filed order, once for both directions: with a writer the
 * layout sends the project out, with a reader the same calls fill it. The order of the calls is
 * the file format, since the values carry no names, and version conditions leave out what a file
 * of a given age lacks. The version code is repeated between the parts; on reading, each repeat
 * that is checked shows that the reader is still in step and sets the version that later
 * conditions go by. Two entry points read only the leading part, for the floor area and for the
 * preview, and share its steps with the full reading.
 */
#include "project/file/project_layout.h"

#include "climate/sites.h"
#include "core/texts.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/file/building_fields.h"
#include "project/file/control_fields.h"
#include "project/file/load_fields.h"
#include "project/file/report_fields.h"
#include "project/project.h"

namespace {

/// What a damaged file is told by where the version repeats after the heating system and in the weekend.
constexpr const char* badRepeat = "Error in reasinf file";

// The two directions differ only where `Filer::reading` is tested, in an `if constexpr` or a
// requires clause. Code outside those places is compiled for both, and the writer is given a const
// project, so any assignment to the project belongs inside a reading branch.
template <class Filer>
class Layout {
public:
    // Only ReadProjectBody passes options on. Writing and the two partial readings go by the
    // defaults of ReadOptions.
    Layout(Filer& file, Filed<Filer, Project> project, Filed<Filer, FileMarks> marks,
           ReadOptions options = {})
        : file_(file), project_(project), marks_(marks), options_(options) {}

    // Ends with the floor area, so that readFloorArea can stop here. No version repeat stands in
    // this part, which is why it can be read with marks that hold no version.
    void upToFloorArea() {
        // The path that the file was saved to serves only its decimal sign: the project is named by its file.
        file_(marks_.lead);
        envelopeFields(file_, building_);
        file_(workday_.setPoints.Lv_MinTillatenTemp, workday_.setPoints.Lv_MaxTillatenTemp);
        // The owner text is the saving program's own, so a file's text never replaces it; the oldest files,
        // which name no owner further on, keep theirs as the project's owner.
        if constexpr (Filer::reading)
            file_(project_.carried.Ps_FileOwnerText);
        else
            file_(project_.carried.Ps_OwnerText);
        file_(project_.freeHeat.SOLBELASTNING, building_.Bv_Totalyta);
    }

    // The same four steps open whole(). A change to the leading part there has to be made here
    // too, or the preview gets out of step with the files.
    void upToChangeTime() {
        upToFloorArea();
        buildingAndSystem();
        roomTypeFields(file_, project_.loads, DayType::Workday);
        identificationAndSite();
    }

    // A value that is added, dropped or moved without a version condition shifts all that follows
    // it in files already saved. A new part therefore needs a new version code and its own from()
    // test, at the same point for reading and writing.
    void whole() {
        upToFloorArea();
        buildingAndSystem();
        roomTypeFields(file_, project_.loads, DayType::Workday);
        identificationAndSite();
        shadingAndElectricity();
        if (from(199901)) additionsOf1999();
        flowInputs();
        // The first repeat that files below 200701 have; newer ones already meet one in
        // flowInputs(). A file of 200702 that is read as 200401 takes the older path up to here,
        // finds 200702, and from then on counts as 200702, so additionsOf2007() is read.
        versionRepeat();
        if (from(200201)) additionsOf2002();
        // Stands in the file whether or not the part of 2002 does: below 200201 two version codes
        // follow directly on each other, and both have to be taken.
        versionRepeat();
        if (from(200401)) additionsOf2004();
        if (from(200401)) extendedBlock();
        if (from(200702)) additionsOf2007();
        if (from(200910)) additionsOf2009();
        additionsOf2010();
        if (from(201201)) additionsOf2012();
        hotWaterAndNotes();
        additionsOf2016();
        // False comes only from a reading that was asked to stop early. What would have followed,
        // the fan power tail included, then keeps the values that the project already had.
        if (!lossesAndOptions()) return;
        // 201701 is a higher number than 201621 and would pass the first test, but files with that
        // code are read without the tail, so it needs its own exception.
        if (from(201621) && file_.version() != 201701) fanPowerTail();
    }

private:
    // Asks for the version in force at this moment, not the one the file began with. While
    // reading, versionRepeat() may change it, so the same question can get another answer before
    // and after a repeat.
    bool from(int version) const { return file_.version() >= version; }

    /// The version code at the end of the file does not match the one at the start: the code and the mark
    /// found, which tells more than a count of the fields read would.
    QString versionCheckFault(double mark) const {
        return Strings(1263) + QString::number(file_.version()) + " - " + QString::number(mark) + '\n';
    }

    /// It also ends the time in which a file is read as of another version than its own. A mark that is
    /// neither the file's version nor ours means that what follows is out of step, so the reading stops with
    /// `fault` rather than fill the project with wrong values.
    void versionRepeat(const char* fault = nullptr) {
        // The code is filed as a float. Codes go up to 300000, far below 2^24, so a float holds
        // them exactly and the comparisons with whole numbers below can be exact too. On writing,
        // marks_.version is what goes out.
        auto code = static_cast<float>(marks_.version);
        file_(code);
        if constexpr (Filer::reading) {
            if (code != marks_.version && code != file_.version())
                file_.fail(fault ? QString(fault) : versionCheckFault(code));
            file_.setVersion(static_cast<int>(code));
        }
    }

    // The floor area comes a second time here, after upToFloorArea(). In a longer reading the
    // later value stands, while readFloorArea returns the first.
    void buildingAndSystem() {
        file_(building_.Omgivning.ByggnadsVinkel);
        fileFlags(file_, building_.Bl_Vind);
        file_(building_.Bv_TotalOmgivningsyta, building_.Bv_Totalyta, building_.Bl_BaseArea,
              building_.Pl_stdkomp);
        systemFields(file_, workday_);
        storageAndFlowFields(file_, building_, workday_);
        // Three spare numbers: the flow kinds are written there, and taken from their own place further on;
        // nothing in the program holds the spares.
        fileCopy(file_, project_.Bv_FlowSort(2));
        fileCopy(file_, project_.Bv_FlowSort(1));
        file_.template spare<std::int16_t>();
        airHandlerFields(file_, workday_);
        layerAndVolumeFields(file_, building_, workday_, project_.carried.Bl_CoolLimit, project_.Partdesk);
    }

    void identificationAndSite() {
        file_(building_.windows.Lv_InternalShade, workday_.flows.Pv_BrytPunkt);
        fileFlags(file_, project_.carried.Bv_NUTEK);
        // The range ends at Id3 on purpose of the format: Id4 is filed much later, in
        // additionsOf2004(). Stretching the range to take it in would put every later value of the
        // file out of step.
        for (IdText text : Range<IdText::AssignmentNumber, IdText::Id3>{})
            codedLines(file_, project_.identification.Bs_beskriv(text));
        fileFlags(file_, workday_.fans.Bv_NightFan, workday_.cooling.Bl_FreeCool);
        if (from(201206)) {
            auto& climate = project_.site.climate;
            file_(climate.SVEBY16, climate.SVEBY16_SiteName, project_.hotWaterOptions.DedoVEVU_Aktiv);
            // With the override EarlierBuild the generation is read from 201206 on, although the
            // version alone would promise it only from 201602. Without it, a file of 201400 goes
            // straight on to the site number.
            if (from(201602) || options_.Pl_LayoutOverride == LayoutOverride::EarlierBuild)
                fileChoice(file_, climate.SVEBY16_Generation, SvebyGeneration::SpecialSite,
                           SvebyGeneration::TestYear2016);
        }
        // The reader also keeps the site number's text as filed, in the marks, because the preview
        // shows that text rather than a number.
        if constexpr (Filer::reading)
            siteNumberFields(file_, project_.site, &marks_.siteText);
        else
            siteNumberFields(file_, project_.site);
        file_.template spare<std::int16_t>();
        file_.template spare<float>(2, 10);
        file_(project_.Pv_ChangeTime);
    }

    void shadingAndElectricity() {
        fileFlags(file_, workday_.flows.Bv_NightOnlyLowFlow);
        file_(workday_.cooling.Bv_CoolingDimTemp);
        solarProtectionFields(file_, building_.shading);
        fileFlags(file_, project_.loads.Bv_Ene_Eff, project_.loads.Bv_A_Sam);
        extraElectricityFields(file_, project_.Bv_ExtraEl);
    }

    void coolingSetPointAndFanDetail(Filed<Filer, ClimateControl> control) {
        file_(control.setPoints.Lv_BörTemp);
        fanDetailFields(file_, control.fans.Bl_DetaljFan);
        fileFlags(file_, control.cooling.Bl_ACnight);
    }

    /// A schedule's entry mark other than its 99 means that what follows is out of step: the reading stops,
    /// where reading on past it would fill the schedules with the wrong values.
    void schedules(DayType dayType) {
        // The limit comes from project_.loads as it stands at the call. Both callers' paths have
        // passed roomTypeFields for the same day type by then, and that order has to stay.
        fileBlock(file_, project_.schedules, dayType, project_.loads.Ll_Max_rumstyper());
    }

    void additionsOf1999() {
        // A wrong word here means that what follows is out of step: the reading stops and says where.
        float word = 9932.0F;
        file_(word);
        if constexpr (Filer::reading)
            if (word != 9932.0F) file_.fail(Strings(1272) + QString::number(word));
        coolingSetPointAndFanDetail(workday_);
        fileBlock(file_, project_.hotWaterRecord);
        designPowerFields(file_, project_.EffDim);
        schedules(DayType::Workday);
    }

    // Three ages of file meet here. From 200701 a version repeat and the typed flows come first;
    // from 200600 the six flow kinds are filed; from 200002 up to 200600 there are none, but
    // perhaps one stray 16-bit number, which is skipped so that the next versionRepeat() starts on
    // the code.
    void flowInputs() {
        if (from(200701)) {
            versionRepeat();
            typedFlowFields(file_, workday_.flows);
        }
        if (from(200002)) warmDayFields(file_, workday_);
        if (from(200600)) {
            // The filed order, which is not the numerical one. Sorting the list would give the
            // inputs each other's flow kinds without any error being noticed, as the amount read
            // stays the same.
            for (int input : {2, 1, 3, 4, 0, 5}) file_(project_.Bv_FlowSort(input));
        } else if constexpr (Filer::reading) {
            // Some files of these years have one more number before the version code.
            if (from(200002) && !versionCodeFollows()) file_.template spare<std::int16_t>();
        }
    }

    // Looks at the next four bytes and goes back, so the caller reads on from the same place
    // whatever the answer. Both codes count as a match because a file may still be read as of
    // another version than its own when this is asked.
    bool versionCodeFollows() requires Filer::reading {
        const qsizetype start = file_.position();
        const auto code = qFromLittleEndian<float>(file_.raw(sizeof(float)).data());
        file_.seek(start);
        return code == marks_.version || code == file_.version();
    }

    void additionsOf2002() {
        coolingLimitFields(file_, workday_.cooling);
        doorFields(file_, building_.doors);
        economyFields(file_, project_.economy);
        windowAiringFields(file_, project_.Fönsteröppningar);
        nightCoolingFields(file_, project_.AktivNattKyla);
    }

    void additionsOf2004() {
        roofWindowFields(file_, building_.Bv_Roof);
        file_(building_.leakage.Bv_Leaking2);
        codedLines(file_, project_.identification.Bs_beskriv(IdText::Id4));
        for (auto& locked : project_.identification.Bl_beskriv) fileFlags(file_, locked);
        // Written as false, so a saved file holds the local cooling in any case. On reading, the
        // filed value replaces it and decides whether those fields are there to be read.
        bool Pl_ShortFile = false;  // it says only whether the local cooling follows
        file_(Pl_ShortFile);
        if (!Pl_ShortFile) localCoolingFields(file_, project_.loads);
        versionRepeat();
    }

    void extendedBlock() {
        for (std::int32_t marker : {1, 2, 3}) fileCopy(file_, marker);
        file_.template as<std::int32_t>(project_.BL_ArchFileUsed);
        file_.template as<std::int32_t>(project_.BL_GraphmenuStarted);
        versionRepeat();
        fileBlock(file_, project_.graphicModel);
        versionRepeat();
        storedRunFields(file_, project_.storedRuns);
        versionRepeat();
        fileBlock(file_, project_.adjacentArea);
        versionRepeat();
        heatingSystemAndBridges();
        versionRepeat(badRepeat);
        fileFlags(file_, workday_.fans.Bv_UseAdvancedSystem);
        fanLawFields(file_, workday_);
        versionRepeat(badRepeat);
        auto& carried = project_.carried;
        // In files from 200401 this owner text replaces the one that upToFloorArea() read. On
        // writing the two places differ: the first gets Ps_OwnerText, and this one the text
        // carried along from the file.
        file_(carried.Ps_FileOwnerText, carried.Pl_FileOwnerValue(1));
        fileCopy(file_, carried.Ps_FileOwnerText);
        file_(carried.Pl_FileOwnerValue(2), carried.Pl_FileOwnerValue(3));
        versionRepeat();
    }

    // Two version codes separate the heating system from the bridges. The reading overload takes
    // them one by one, since older files may have something else in the place of the first and
    // nothing in that of the second.
    void heatingSystemAndBridges() requires(!Filer::reading) {
        write(file_, project_.HeatingSystem);
        versionRepeat();
        versionRepeat();
        write(file_, project_.thermalBridges, surfacePartsOf(building_));
    }

    // After the heating system come either the version code or some 16-bit numbers. If the first
    // of these is 0, two more are skipped, three in all; if it is 5, say, one more is skipped, two
    // in all. The second code is required from 201011, taken only if present in 201010, and not
    // looked for in older files.
    void heatingSystemAndBridges() requires Filer::reading {
        read(file_, project_.HeatingSystem);
        // Older builds put two or three 16-bit numbers where the first repeat of the version code stands.
        if (versionCodeFollows())
            file_.template spare<float>();
        else
            file_.template spare<std::int16_t>(file_.template next<std::int16_t>() == 0 ? 2 : 1);
        if (from(201011) || (from(201010) && versionCodeFollows()))
            versionRepeat("Unlink in filereading before UMREAD");
        read(file_, project_.thermalBridges);
    }

    void additionsOf2007() {
        systemDetailFields(file_, workday_.fans.Bv_Details);
        solarLoadFields(file_, project_.solarLoad);
        demandTempFields(file_, workday_.supplyAir);
        if (from(200703)) recoveryCurveFields(file_, workday_.recovery);
    }

    // The weekend's values first appear in this part, so for a file below 200910 nothing here
    // touches them. Parts added to the weekend later have conditions of their own inside
    // weekendBlock().
    void additionsOf2009() {
        fileFlags(file_, project_.loads.USERDAY, project_.HVACDAY);
        versionRepeat();
        fileBlock(file_, project_.buildingHorizon);
        versionRepeat();
        fileBlock(file_, project_.collectorHorizon);
        versionRepeat();
        specialAirFields(file_, workday_, true);
        file_(project_.site.temperatureCorrection);
        weekendBlock();

        // Written as 2010 and used as a check on reading: 2009 or less stops the reading with the
        // number found in the message, while 2010 or a later year passes.
        std::int16_t year = 2010;
        file_(year);
        if constexpr (Filer::reading)
            if (year < 2010) file_.fail(versionCheckFault(year));
        fileStrictFlag(file_, building_.Bv_NrFloor);
        standardShadeFields(file_, building_.shading);
        weekParts();
        file_(project_.freeHeat.Bv_FreeSolarHeat, project_.freeHeat.Bv_FreePersonalHeat);
        file_.template spare<std::int16_t>(2);
    }

    // The weekend repeats most of the workday's inputs, but in an order of its own and through the
    // same helpers. A change to a helper therefore alters the file in both places. The
    // temperatures came in two steps: a file of 201010 holds them for DayPart::Day alone, and one
    // of 201203 for the other parts as well.
    void weekendBlock() {
        auto& setPoints = weekend_.setPoints;
        for (DayPart part : dayParts)
            if (from(part == DayPart::Day ? 201002 : 201203))
                file_(setPoints.Lv_MinTillatenTemp(part), setPoints.Lv_MaxTillatenTemp(part),
                      setPoints.Lv_BörTemp(part));
        systemFields(file_, weekend_);
        flowStepFields(file_, weekend_);
        supplyLawAndHygieneFields(file_, weekend_);
        file_.template spare<std::int16_t>(3);
        // Two of the flow kinds serve no input: the weekend's spares end them, whatever the file held.
        if constexpr (Filer::reading) project_.Bv_FlowSort(1) = project_.Bv_FlowSort(2) = 0;
        file_.checkWord(9998.0F);
        airHandlerFields(file_, weekend_);
        fileFlags(file_, weekend_.cooling.Bl_AC);
        file_.checkWord(9998.0F);
        forcedNightCoolingFields(file_, weekend_.cooling);
        file_(weekend_.cooling.Bv_CoolFactor, weekend_.cooling.Bv_FreeCoolTemp);
        roomTypeFields(file_, project_.loads, DayType::Weekend);
        file_(weekend_.flows.Pv_BrytPunkt);
        fileFlags(file_, weekend_.fans.Bv_NightFan, weekend_.cooling.Bl_FreeCool,
                  weekend_.flows.Bv_NightOnlyLowFlow);
        file_(weekend_.cooling.Bv_CoolingDimTemp);
        coolingSetPointAndFanDetail(weekend_);
        schedules(DayType::Weekend);
        versionRepeat();
        typedFlowFields(file_, weekend_.flows);
        warmDayFields(file_, weekend_);
        coolingLimitFields(file_, weekend_.cooling);
        fanLawFields(file_, weekend_);
        versionRepeat(badRepeat);
        systemDetailFields(file_, weekend_.fans.Bv_Details);
        demandTempFields(file_, weekend_.supplyAir);
        recoveryCurveFields(file_, weekend_.recovery);
        specialAirFields(file_, weekend_);
        fileCopy(file_, project_.site.temperatureCorrection);  // the same correction for this day type
        versionRepeat(badRepeat);
    }

    /// Four parts, of which the two day types are the middle ones.
    void weekParts() {
        // A part is one time and four statuses, so the block is twenty values long. The outer two
        // parts have no day type to take their time, yet its place must be passed over, or the
        // statuses would be read one value off.
        for (int part : Range<0, 3>{}) {
            if (const auto dayType = static_cast<DayType>(part); DayTypes::contains(dayType))
                file_(project_.BV_TimePart(dayType));
            else
                file_.template spare<float>();
            for (int status : Range<0, 3>{}) file_(project_.carried.BV_PartStatus(part, status));
        }
    }

    void additionsOf2010() {
        if (from(201003)) {
            // The same workday limits as in upToFloorArea(), filed once more. For a file from
            // 201003 the values read here replace the earlier ones.
            file_(workday_.setPoints.Lv_MinTillatenTemp, workday_.setPoints.Lv_MaxTillatenTemp);
            fanCurveFields(file_, workday_.fans.Bv_SFP_SV);
        }
        if (from(201004)) legacyRuleFields(file_, project_.legacyRules);
        // One flag fills three places in the file. Filing it once would move all that follows by
        // two flags.
        if (auto& varies = project_.loads.Bv_PersonVariated; from(201005))
            fileFlags(file_, varies, varies, varies);
        if (from(201006)) file_(building_.Bv_BaseFloor_AirInfluence);
        if (from(201007))
            for (auto& control : project_.control) recoverySwitchFields(file_, control.recovery);
        if (from(201008)) shortOperatingPeriodFields(file_, project_.operatingPeriods);
        if (from(201009)) {
            fileChoice(file_, building_.Bv_HeavySelect, IndoorHeaviness::Heavy, IndoorHeaviness::OwnValue);
            file_(building_.Bv_HeavySelectValue);
        }
        if (from(201010))
            for (auto& control : project_.control) ductLossFields(file_, control.recovery);
    }

    void additionsOf2012() {
        fileCopy(file_, 3434.0F);
        operatingPeriodFields(file_, project_.operatingPeriods);
        fileBlock(file_, project_.measurePackage);
        personCountFields(file_, project_.loads);
        fileChoice(file_, project_.Bv_Byggnad_Typ.kind, BuildingKind::Unspecified,
                   BuildingKind::SwimmingHall);
        file_(project_.Bv_Byggnad_Typ.apartments);
        // Holds the place of 24 16-bit numbers, 48 bytes, which older and newer files both have
        // here.
        file_.template spare<std::int16_t>(24);
    }

    // Reading the hot water model also needs the record from additionsOf1999() and the floor area,
    // so it has to come after both. Writing needs the model alone.
    void hotWaterAndNotes() {
        if constexpr (Filer::reading)
            read(file_, project_.hotWaterModel, project_.hotWaterRecord, building_.Bv_Totalyta);
        else
            write(file_, project_.hotWaterModel);
        if (from(201011)) {
            versionRepeat();
            for (auto& control : project_.control)
                file_(control.supplyAir.Bv_DiffrentInAirTemp.NoSupplyCooling);
        }
        if (from(201202)) file_(project_.loads.Lv_PersonVärmeValue);
        if (from(201204)) {
            // The flag says what the text is: with it set, the path of the separate notes file,
            // otherwise the notes themselves. The reader leaves the text in the marks, and
            // projectFromBytes sorts it out once the whole file has been read. Below 201204 the
            // marks' text is left as it was.
            fileFlags(file_, project_.notes.Bv_NoteMode);
            codedLines(file_, marks_.notesText);
        }
        if (from(201205)) {
            fileFlags(file_, project_.site.Kl_AverageYearOn);
            file_(project_.site.Kv_AverageYearTemp, project_.site.bv_Korr_officiell_nr);
        }
    }

    // Called for files of any age, as the conditions are inside. The rules are the one block with
    // unlike calls: reading is given what an old rule block does not tell by itself, and writing
    // has no need of that.
    void additionsOf2016() {
        if (from(201601)) {
            fileBlock(file_, project_.groundConstructions);
            fileBlock(file_, project_.passiveHouse);
        }
        if (from(201603)) {
            fileBlock(file_, project_.terminology);
            fileBlock(file_, project_.layerMaterials);
            pressureTestFields(file_, project_.pressureTest);
        }
        if constexpr (Filer::reading) {
            if (from(201604)) read(file_, project_.rules, oldRuleBlock());
        } else {
            write(file_, project_.rules);
        }
    }

    // Uses the Sveby site that identificationAndSite() read, so it is right only after that part.
    // geographicFactor is asked only for a number within SvebySites; for any other the factor
    // keeps the default of OldRuleBlock.
    OldRuleBlock oldRuleBlock() const {
        OldRuleBlock old{.hasPrimaryEnergy = options_.Pl_LayoutOverride == LayoutOverride::LaterBuild};
        if (const int site = project_.site.climate.SVEBY16; SvebySites::contains(site))
            old.siteFactor = geographicFactor(site);
        return old;
    }

    /// False where the reading stops after the constant-flow choices.
    bool lossesAndOptions() {
        auto& losses = project_.extraLosses;
        if (from(201608)) {
            fileFlags(file_, losses.Bl_LossDaySet);  // a number below 0 reads as 0, any other stays
            if constexpr (Filer::reading)
                if (losses.Bl_LossDaySet.stored() < 0) losses.Bl_LossDaySet.setStored(0);
            for (auto& loss : losses.Lv_EnergyLoss) file_(loss.absolute, loss.relative);
        }
        if (from(201609)) fileFlags(file_, losses.Bl_LossChoice, losses.Bl_LossDistrub, losses.Bl_LossActive);
        if (from(201610)) standardInputFields(file_, project_.standardInput);
        if (from(201613)) {
            file_.template spare<std::int16_t>();
            fileFlags(file_, workday_.fans.Bl_CavChoice, weekend_.fans.Bl_CavChoice);
        }
        if constexpr (Filer::reading)
            if (options_.Pl_UpToCavChoice) return false;
        if (from(201614))
            fileChoice(file_, building_.windows.Kl_ReflectionKind, GlassReflection::None,
                       GlassReflection::SolarProtectionGlass);
        // No version condition stands before this call, so files of any age get here unless the
        // reading was stopped just above.
        fileBlock(file_, project_.primaryEnergyFactors);
        if (from(201616)) file_(project_.carried.Pl_ProjectOption);
        if (auto& hotWater = project_.hotWaterOptions; from(201617)) {
            fileFlags(file_, hotWater.Bl_VvcSplit);
            file_(hotWater.Bv_VvcValue1, hotWater.Bv_VvcValue2);
        }
        if (from(201618)) fileFlags(file_, building_.Bl_FloorInEnvelope);
        return true;
    }

    // Fan powers for the day types come first and the air volumes after them. A file may end
    // between the two, and its project then keeps the air volumes it had; an end of file is looked
    // for nowhere else in the layout.
    void fanPowerTail() {
        for (auto& control : project_.control) fanPowerFields(file_, control.fans);
        // The last values came without a version code of their own.
        if constexpr (Filer::reading)
            if (file_.atEnd()) return;
        for (auto& control : project_.control) airVolumeFields(file_, control.airVolumeValues);
    }

    Filer& file_;
    Filed<Filer, Project> project_;
    Filed<Filer, FileMarks> marks_;
    ReadOptions options_;
    // Taken from project_, and members are initialised in the order they are declared. These three
    // must stay below project_, or they would be made from a member that is not yet set.
    Filed<Filer, Building> building_ = project_.building;
    Filed<Filer, ClimateControl> workday_ = project_.control(DayType::Workday);
    Filed<Filer, ClimateControl> weekend_ = project_.control(DayType::Weekend);
};

}  // namespace

// Two versions are at work: the writer's own decides which parts are filed, and marks.version is
// the code that is written. They have to be equal, as projectFileBytes makes them, or the file
// would announce another layout than it has.
void writeProjectLayout(BinaryWriter& file, const Project& project, const FileMarks& marks) {
    file.as<float>(marks.version);
    Layout<BinaryWriter>(file, project, marks).whole();
}

// Unlike the writing function it does not deal with the leading version code: the caller has to
// pass over those four bytes first. marks.version must hold the file's own code, also when the
// reader is set to another version, because the repeats are checked against both.
void ReadProjectBody(BinaryReader& file, Project& project, FileMarks& marks, const ReadOptions& options) {
    Layout<BinaryReader>(file, project, marks, options).whole();
}

// The project and marks exist only to receive the fields that stand before the area, as there is
// no way to reach it but by reading them. The caller must have passed over the leading version
// code.
float readFloorArea(BinaryReader& file) {
    Project project;
    FileMarks marks;
    Layout<BinaryReader>(file, project, marks).upToFloorArea();
    return project.building.Bv_Totalyta;
}

// Fills the caller's project and marks field by field. If a damaged file makes it throw halfway,
// what was read until then is still there, and previewProjectFile relies on that.
void readUpToChangeTime(BinaryReader& file, Project& project, FileMarks& marks) {
    Layout<BinaryReader>(file, project, marks).upToChangeTime();
}
