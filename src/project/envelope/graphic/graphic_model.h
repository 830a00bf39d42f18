#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/array.h"
#include "project/envelope/graphic/building_body.h"
#include "project/envelope/graphic/graph_result.h"
#include "project/envelope/graphic/surfaces.h"

class BinaryReader;
class BinaryWriter;

/// The plot that the bodies stand on.
struct BuildingLot {
    float Lot_Length = 62;                ///< length, m
    float Lot_Width = 100;                ///< width, m
    float Lot_Direction = 0;              ///< how it is turned, degrees
    std::int16_t Lot_ShowDirection = 0;   ///< 1: its direction is shown
    float Lot_Grid = 0.1f;                ///< step that the editor snaps to, m
    float Lot_GridDraw = 10;              ///< spacing of the drawn grid, m
    std::int16_t Lot_GridDrawThick = 10;  ///< how often a grid line is thick
    QString Lot_BackPicture;              ///< file of a background picture
    std::int16_t Lot_UseBackPicture = 0;  ///< 1: the picture is used
    std::int16_t Lot_LockData = 0;        ///< 1: the plot is locked

    bool operator==(const BuildingLot&) const = default;
};

/// The empty password as a model read from a file holds it.
QString noPassword();

/// Whose template the model comes from, and what it lets the user change. Only `GraphicRights` has an effect;
/// the rest survives opening and saving.
struct TemplateTerms {
    QString MallName;         ///< name of the template
    std::int32_t kundnr = 0;  ///< customer number
    QString Owner;            ///< its owner
    QString Owner1;           ///< second line about the owner
    QString Owner2;           ///< third line
    QString Owner3;           ///< fourth line
    /// The owner's edit-rights password, of at most 24 characters; 24 once the model has been read. Nothing
    /// compares, shows or asks for it: the file keeps it, scrambled by `Chiff`. A new model has none, in the
    /// form that reading gives it, so that it comes back from its file as it was.
    QString Password = noPassword();

    QString FileId;       ///< identity of the file that the model came from
    QString SubDate;      ///< date of submission, as its writer spelled it
    QString SubName;      ///< who submitted it
    QString SubDescript;  ///< what was submitted

    std::int32_t GraphicRights = 0;      ///< not 0: the client has locked the plot and the grid
    std::int16_t EditRights = 0;         ///< right to edit the template
    std::int32_t UserRights = 1;         ///< rights over the building's use
    std::int32_t ClimateRights = 1;      ///< rights over the climate
    std::int32_t HvacTypeRights = 0;     ///< rights over the type of system
    std::int32_t HvacTempMaxRights = 0;  ///< rights over the highest temperature
    std::int32_t HvacTempMinRights = 0;  ///< rights over the lowest temperature
    std::int32_t HvacTempSetRights = 0;  ///< rights over the set point
    std::int32_t HvacTempF1Rights = 0;   ///< rights over a further setting of the system
    std::int32_t HvacTempF2Rights = 0;   ///< rights over another
    /// The template's lock. Every read of a model and every save sets it, so a model starts as one saved.
    std::int32_t LockMall = 1;
    std::int32_t Classic = 0;  ///< a flag of the template

    bool operator==(const TemplateTerms&) const = default;
};

/// The building as it is drawn in the graphical editor. Members of the lists refer to each other by their
/// place, counted from 1, and may name a place that is not filled.
struct QH5ArchFile {
    static constexpr int maxMembers = 999;
    static constexpr int maxLeakages = 255;

    std::vector<CubeClass> Cube;           ///< the bodies
    std::vector<FasadeData> surfaces;      ///< the descriptions of their sides
    std::vector<ConstructData> Construct;  ///< the constructions of those
    std::vector<LeakageData> Leakage;      ///< the air leakage of those
    std::vector<std::int16_t> CombiData;   ///< only filed

    BuildingLot lot;                           ///< the plot
    Array<QString, Range<0, 11>> Description;  ///< lines about the model
    TemplateTerms terms;                       ///< of the template that it comes from
    GraphResultClass Rev;                      ///< the envelope as the user last reviewed it

    bool operator==(const QH5ArchFile&) const = default;
};

/// The section of the project file. Files before version code 200401 have none.
/// Scrambles `password` for the file ("Save") or unscrambles what the file held ("Read"), after padding it
/// to 24 characters in place; "Read" leaves its result in `password` too. Another direction gives an empty
/// text and leaves `password` alone.
QString Chiff(const QString& direction, QString& password);

void write(BinaryWriter& file, const QH5ArchFile& model);
void read(BinaryReader& file, QH5ArchFile& model);
