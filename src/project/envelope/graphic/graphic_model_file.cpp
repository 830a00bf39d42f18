/*
 * Reads and writes the drawn building, as a section of a larger file or as a file of its own. One
 * set of templates serves both directions: each names its fields once, and the Filer decides
 * whether they are taken in or put out, so a change to a record changes both alike. The section
 * runs first through an untagged head, where position alone tells the fields apart, and then
 * through tagged records that nest down to lists, members and the reviewed envelope. Reading
 * resets the model before the section fills it, and the head's password passes through Chiff.
 */
#include "project/envelope/graphic/graphic_model_file.h"

#include <array>

#include "core/filing_steps.h"
#include "platform/files.h"
#include "project/envelope/graphic/tagged_filing.h"

namespace {

constexpr char MyID[] = "A1";
constexpr std::int16_t lastFiledReviewRow = 25;

/// The head of a list member: its number, a label and how many tags it may have, which a reader takes from
/// the file. Returns the number as filed.
template <class Filer>
QString memberHead(Filer& file, Filed<Filer, std::int16_t> MyNr, const QString& kind,
                   std::int16_t& tagBudget) {
    QString number = QString::number(MyNr);
    payload(file, number);
    if constexpr (Filer::reading) {
        bool valid = false;
        MyNr = number.toShort(&valid);
        if (!valid) file.fail("a member of the graphic model has no number");
    }
    label(file, kind);
    file(tagBudget);
    // The text is returned rather than the number, since a body's end tag is built from it: one
    // filed as 007 ends at BPEnd007, not at BPEnd7.
    return number;
}

/// A construction or leakage record ends after its budget of tags and one more; an unknown tag is told.
TagTolerance budgeted(std::int16_t tagBudget, const QString& unknown) {
    // The sum is made in int, so the largest 16-bit budget does not overflow, and a negative one
    // still allows one tag: 40 gives 41, -5 gives 1.
    return {.maxTags = std::max(tagBudget + 1, 1), .unknown = unknown, .endsAtMaxTags = true};
}

// A body ends at a tag with its own number, such as BPEnd3, so the head has to be filed before the
// record. The budget of 500 is filed but sets no limit here, unlike those of constructions and
// leakages.
template <class Filer>
void member(Filer& file, Filed<Filer, CubeClass> body) {
    std::int16_t tagBudget = 500;
    const QString number = memberHead(file, body.MyNr, "Cube filer " + QString::number(body.MyNr), tagBudget);
    taggedRecord(file, "BPEnd" + number, {.unknown = "CubeFileLoad unknown indata type"}, [&](auto& item) {
        // The quoted tags are the file's format and need not match the members, as BaseLevel and
        // Baselevel show. A member can be renamed freely, but after renaming a tag, files already
        // written would carry one that is unknown here.
        item("Name", body.Name);
        item("Height", body.Height);
        item("Xo", body.Xo);
        item("Yo", body.Yo);
        item("XL", body.XL);
        item("YL", body.YL);
        item("LineRefNr", body.LineRefNr);
        item("Angle", body.Angle);
        item("RotateFromAct", body.RotateFromAct);
        item("BaseLevel", body.Baselevel);
        item("NrFloor", body.NrFloor);
        item("UndergroundLevel", body.UndergroundLevel);
        item("Heavyness", body.heavyness);
        item("HeavynessValue", body.HeavynessValue);
        item.with("Multi-Steps,FasadDataRef",
                  [&] { indexedTable(file, body.FasadDataRef, BodySides::last); });
    });
}

template <class Filer>
void member(Filer& file, Filed<Filer, ConstructData> construction) {
    std::int16_t tagBudget = 40;
    memberHead(file, construction.MyNr, "ConstructData", tagBudget);
    taggedRecord(file, "CDEnd", budgeted(tagBudget, "unknown indata type"), [&](auto& item) {
        item("Name", construction.Name);
        item("LeakageRef", construction.LeakageRef);
        item("GlasPart", construction.GlasPart);
        item("SolarFactor", construction.SolarFactor);
        item("InternalShades", construction.InternalShades);
        item("solarParDir1", construction.solarParDir1);
        item("solarParDir2", construction.solarParDir2);
        item("solarParDiff1", construction.solarParDiff1);
        item("solarParDiff2", construction.solarParDiff2);
        item("solarParTemp1", construction.solarParTemp1);
        item("solarParTemp2", construction.solarParTemp2);
        item("Shades", construction.Shades);
        item("heavyness", construction.heavyness);
        item("UVal", construction.Uval);
        item("Thickness", construction.Thickness);
        item("MenuType", construction.MenuType);
        item("Area", construction.Area);
    });
}

template <class Filer>
void member(Filer& file, Filed<Filer, LeakageData> leakage) {
    std::int16_t tagBudget = 40;
    memberHead(file, leakage.MyNr, "ConstructData", tagBudget);  // The constructions' label here too
    taggedRecord(file, "LDEnd", budgeted(tagBudget, "LeakageFileLoad unknown indata type"), [&](auto& item) {
        item("Name", leakage.Name);
        item("Data1", leakage.Data1);
        item("Data2", leakage.Data2);
    });
}

/// A list from index 1 as its first and last index and the elements between; it is written from 1. Read, the
/// list is as long as the last index: elements below index 1 are read and passed over, and those below the
/// first index stay new.
template <class Filer, class List, class Element>
void fromFirstToLast(Filer& file, List& list, int max, const char* what, const Element& fileElement) {
    std::int16_t first = 1;
    file(first);
    const int last = listLength(file, list, max, what);
    if constexpr (Filer::reading) {
        typename List::value_type passedOver{};
        // With first -1 and last 2, elements -1 and 0 are read into a spare, to keep the reading
        // position right, and 1 and 2 fill list[0] and list[1]. With first 3 and last 5, list[0]
        // and list[1] stay new.
        for (int i = first; i < 1 && i <= last; ++i) fileElement(passedOver);
        for (int i = std::max<int>(first, 1); i <= last; ++i)
            fileElement(list[static_cast<std::size_t>(i - 1)]);
    } else {
        for (auto& element : list) fileElement(element);
    }
}

template <class Filer>
void member(Filer& file, Filed<Filer, FasadeData> surface) {
    std::int16_t tagBudget = 778;  // not a limit, but a negative one ends the record after its first tag
    memberHead(file, surface.MyNr, "FasadeData", tagBudget);
    TagTolerance tolerance{.unknown = "unknown indata type"};
    if (tagBudget < 0) tolerance = {.maxTags = 1, .unknown = tolerance.unknown, .endsAtMaxTags = true};
    taggedRecord(file, "FDEnd", tolerance, [&](auto& item) {
        item("Name", surface.Name);
        item("MenuType", surface.MenuType);
        item.with("Multi-Steps,Construct", [&] {
            fromFirstToLast(
                file, surface.parts, FasadeData::maxParts, "number of parts of a surface",
                [&](auto& part) { file(part.ConstructRef, part.ConstructMeasureType, part.ConstructPart); });
        });
        item("FormType", surface.FormType);
        item("FormFactor", surface.FormFactor);
        item("TempType", surface.TempType);
        item("TempFromZone", surface.TempFromZone);
        item("Temp", surface.Temp);
    });
}

template <class Filer, class List>
void members(Filer& file, List& list, int max) {
    listLength(file, list, max, "length of a list of the graphic model");
    for (auto& element : list) member(file, element);
}

// An unknown tag ends a side's record, whereas the record around it skips unknown tags and goes
// on.
template <class Filer>
void sideRecord(Filer& file, Filed<Filer, XX_WallSimple_Class> side, const QString& tag) {
    const TagTolerance sideTolerance{.unknown = "XX_WallSimple_Class FileLoad unknown indata type",
                                     .endsAtUnknown = true};
    taggedRecord(file, "GPCversEnd", sideTolerance, [&](auto& item) {
        item.with("Name", [&] { label(file, tag); });
        item("SolarArea", side.SolarArea);
        item("SolarShade", side.SolarShade);
        item("WallArea", side.WallArea);
        item("WallHeavy", side.WallHeavy);
        item("WallUval", side.WallUval);
        item("WindowArea", side.WindowArea);
        item("WindowProp", side.WindowProp);
        item("WindowSolarfactor", side.WindowSolarfactor);
        item("WindowUval", side.WindowUval);
        item("WindowShade", side.WindowShade);
        item("WindowIndCur", side.WindowIndCur);
        // The tags run from WindowShadeProp(0) to WindowShadeProp(5), numbered by the enum, so a
        // new order of ShadeParameter would give filed values another meaning.
        for (const ShadeParameter parameter : ShadeParameters{})
            item(QString("WindowShadeProp(%1)").arg(static_cast<int>(parameter)),
                 side.WindowShadeProp(parameter));
    });
}

template <class Items, class Result>
void totals(Items& item, Result& result) {
    item("SheildArea", result.SheildArea);
    item("SheildHeavy", result.SheildHeavy);
    item("SheildUval", result.SheildUval);
    item("WallArea", result.WallArea);
    item("WallHeavy", result.WallHeavy);
    item("WallUval", result.WallUval);
    item("WallLeakage1", result.WallLeakage1);
    item("WallLeakage2", result.WallLeakage2);
    item("WallUvalw", result.WallUvalW);
    item("WallUvalf", result.WallUvalF);
    item("UserArea", result.UserArea);
    item("Volume", result.Volume);
    item("IndoorHeavy", result.IndoorHeavy);
    item("BaseArea", result.BaseArea);
    item("BaseUval", result.BaseUval);
    item("BaseTemp", result.BaseTemp);
    item("BaseHeavy", result.BaseHeavy);
    item("FloorArea", result.FloorArea);
    item("NrFloor", result.NrFloor);
    item("RoofArea", result.RoofArea);
    item("RoofHeavy", result.RoofHeavy);
    item("RoofUVal", result.RoofUVal);
    item("CalcArea", result.CalcArea);
}

/// The sides' tags are made of the record's name. They are made again only when the name changes, not for
/// every tag met, so that a long name among many unknown tags costs no more than reading them.
class SideTags {
public:
    const QString& operator()(const QString& name, int side) {
        // name_ shares the buffer of the name it was given, so a change to the name detaches it
        // and shows here without comparing characters. An equal text in another buffer only costs
        // making the tags again.
        if (!made_ || !name.isSharedWith(name_) || name.size() != name_.size()) {
            name_ = name;
            for (const int each : BodySides{}) tags_(each) = name + ":Fasad:" + QString::number(each);
            made_ = true;
        }
        return tags_(side);
    }

private:
    // Without this flag an empty first name could pass for the still empty name_ and leave the
    // tags unmade.
    bool made_ = false;
    QString name_;
    Array<QString, BodySides> tags_;
};

template <class Filer>
void resultRecord(Filer& file, Filed<Filer, GraphResultClass> result) {
    SideTags sideTag;
    taggedRecord(file, "GPCverEnd", {.skipUnknown = true}, [&](auto& item) {
        item("MyNr", result.MyNr);
        // The name is filed ahead of the sides, because a reader compares their tags with ones
        // made of the name it has by then.
        item("Name", result.Name);
        for (const int side : BodySides{}) {
            const QString& tag = sideTag(result.Name, side);
            item.with(tag, [&] { sideRecord(file, result.Fasade(side), tag); });
        }
        item.with("Multi-Steps,RevideratData", [&] {
            indexedTable(file, result.RevideratData, lastFiledReviewRow,
                         [&](auto& ticked) { file.template as<std::int16_t>(ticked); });
        });
        totals(item, result);
    });
}

template <class Items, class Terms>
void rights(Items& item, Terms& terms) {
    item("UserRights", terms.UserRights);
    item("Classic", terms.Classic);
    item("ClimateRights", terms.ClimateRights);
    item("LockMall", terms.LockMall);
    item("HvacTypeRights", terms.HvacTypeRights);
    item("HvacTempMaxRights", terms.HvacTempMaxRights);
    item("HvacTempMinRights", terms.HvacTempMinRights);
    item("HvacTempSetRights", terms.HvacTempSetRights);
    item("HvacTempF1Rights", terms.HvacTempF1Rights);
    item("HvacTempF2Rights", terms.HvacTempF2Rights);
    item("GraphicRights", terms.GraphicRights);
}

template <class Items, class Lot>
void plot(Items& item, Lot& lot) {
    item("Lot_LockData", lot.Lot_LockData);
    item("Lot_BackPicture", lot.Lot_BackPicture);
    item("Lot_UseBackPicture", lot.Lot_UseBackPicture);
    item("Lot_Length", lot.Lot_Length);
    item("Lot_Width", lot.Lot_Width);
    item("Lot_ShowDirection", lot.Lot_ShowDirection);
    item("Lot_Direction", lot.Lot_Direction);
    item("Lot_Grid", lot.Lot_Grid);
    item("Lot_GridDraw", lot.Lot_GridDraw);
    item("Lot_GridDrawThick", lot.Lot_GridDrawThick);
}

/// The password's 22 bytes, one a character; the characters are taken as bytes, so that every byte read
/// comes back when written again.
template <class Filer>
void password(Filer& file, Filed<Filer, QString> text) {
    Array<std::uint8_t, Range<1, 22>> bytes;
    if constexpr (Filer::reading) {
        file(bytes);
        QString read;
        for (std::uint8_t byte : bytes) read += QChar(byte);
        Chiff("Read", read);
        text = read;
    } else {
        // A copy, since Chiff pads its argument in place and the model being written must not
        // change.
        QString padded = text;
        const QString scrambled = Chiff("Save", padded);
        // Reading adds 3 without wrapping at 255, so the byte 255 becomes the character 258, and
        // 258 - 3 writes 255 again.
        for (int i = 1; i <= 22; ++i) bytes(i) = static_cast<std::uint8_t>(scrambled[i - 1].unicode());
        file(bytes);
    }
}

/// The untagged head of the section. Returns how many tags the reader is to accept after it.
template <class Filer>
int head(Filer& file, Filed<Filer, TemplateTerms> terms) {
    // Writing puts this mark out; reading replaces it with the file's text, and any text other
    // than A1 throws before anything else of the section is read.
    QString id = MyID;
    payload(file, id);
    if (id != MyID) throw FileError(Strings(11422).arg(id));  // This is not a valid QH5Arch file. %1

    // The head has no tags, so a field added or moved here shifts everything behind it for files
    // already written.
    std::int16_t tagBudget = 250;
    payload(file, terms.MallName);
    file(terms.kundnr, tagBudget, terms.EditRights);
    payload(file, terms.Owner);
    password(file, terms.Password);
    for (auto* line : {&terms.Owner1, &terms.Owner2, &terms.Owner3}) payload(file, *line);
    return tagBudget + 100;
}

template <class Filer>
void section(Filer& file, Filed<Filer, QH5ArchFile> model) {
    constexpr int maxMembers = QH5ArchFile::maxMembers;
    const int maxTags = head(file, model.terms);
    taggedRecord(file, "EndQH5ArchFile", {.skipUnknown = true, .maxTags = maxTags}, [&](auto& item) {
        item.with("Multi-Steps,Description", [&] { indexedTable(file, model.Description, 11); });
        // References between the lists are filed as plain numbers and not resolved here, so a list
        // may come before the one that it refers to.
        item.with("CubeList", [&] { members(file, model.Cube, maxMembers); });
        item.with("ConstructList", [&] { members(file, model.Construct, maxMembers); });
        item.with("FasadeDataList", [&] { members(file, model.surfaces, maxMembers); });
        item.with("LeakageList", [&] { members(file, model.Leakage, QH5ArchFile::maxLeakages); });
        item.with("Verification", [&] { resultRecord(file, model.Rev); });
        rights(item, model.terms);
        plot(item, model.lot);
        item("FileId", model.terms.FileId);
        item("SubDate", model.terms.SubDate);
        item("SubName", model.terms.SubName);
        item("SubDescript", model.terms.SubDescript);
        item.with("Multi-Steps,CombiData", [&] {
            fromFirstToLast(file, model.CombiData, maxMembers, "length of the combination list",
                            [&](auto& value) { file(value); });
        });
    });
}

}  // namespace

// Scrambling moves characters to other places and lowers their codes by 3; unscrambling undoes
// both. Either direction returns 24 characters. After "Save" `password` holds the padded text, not
// the scrambled one.
QString Chiff(const QString& direction, QString& password) {
    // A filler as large as the shift scrambles to the byte 0, so that an empty password is 22 bytes of 0.
    constexpr int length = 24, shift = 3;
    constexpr QChar filler(shift);
    // Position i of the scrambled text takes the character at forward[i] of the password; backward undoes
    // it.
    static const auto forward = [] {
        std::array<int, length + 1> table{};
        // 5 and 24 have no common factor, so 5 * i % 24 meets each of 0 to 23 once and the table
        // names each place once: i = 1 takes character 6, i = 5 character 2 and i = 24 character
        // 1.
        for (int i = 1; i <= length; ++i) table[i] = 5 * i % length + 1;
        return table;
    }();
    static const auto backward = [] {
        std::array<int, length + 1> table{};
        // Needs forward to be built already; as forward[1] is 6, backward[6] becomes 1.
        for (int i = 1; i <= length; ++i) table[forward[i]] = i;
        return table;
    }();
    const bool saving = direction == "Save";
    if (!saving && direction != "Read") return {};
    // Adding 24 fillers before the cut makes a shorter text, even an empty one, exactly 24 long,
    // and a longer one loses its end. Without the padding the loop would index past a short text.
    password = (password + QString(length, filler)).left(length);
    QString result;
    for (int i = 1; i <= length; ++i) {
        const QChar c = password[(saving ? forward : backward)[i] - 1];
        result += QChar(c.unicode() + (saving ? -shift : shift));
    }
    if (!saving) password = result;
    return result;
}

QString noPassword() {
    static const QString none = [] {
        QString bytes(22, QChar(0));
        // Chiff leaves its result in `bytes`, so what is returned has the form that reading 22
        // zero bytes gives.
        Chiff("Read", bytes);
        return bytes;
    }();
    return none;
}

void write(BinaryWriter& file, const QH5ArchFile& model) { section(file, model); }

void read(BinaryReader& file, QH5ArchFile& model) {
    // Nothing of the model read over stays: a section that lacks a tag leaves that field as a new model has
    // it, and a list as a section that lacks it comes with.
    model = QH5ArchFile{};
    // One new member each fills place 1 when the file lacks the list; a list in the file sets its
    // own length.
    model.Cube.assign(1, {});
    model.Construct.assign(1, {});
    model.surfaces.assign(1, {});
    model.Leakage.clear();
    // A throw from here leaves the model reset or partly filled, not as it was before the call.
    section(file, model);
    model.terms.LockMall = 1;  // a model read is locked, whatever the file held
}

void saveGraphicModel(const QH5ArchFile& model, const QString& path) {
    // The bytes are gathered in memory first, so a failure while filing the model comes before the
    // file at `path` is touched.
    BinaryWriter file;
    write(file, model);
    writeFile(path, file.bytes());
}

QH5ArchFile loadGraphicModel(const QString& path, QStringList* notices) {
    BinaryReader file(readFile(path));
    QH5ArchFile model;
    read(file, model);
    // Appended after the read, so a read that throws hands on no notices.
    if (notices) *notices << file.notices();
    return model;
}
