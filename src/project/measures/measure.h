#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/indices.h"
#include "core/texts.h"

/// The horizon that shades a solar measure.
enum class MeasureHorizon : std::int16_t { None = 0, OfBuilding = 1, OwnFile = 2 };

/// A further input of a solar measure, such as its tilt.
struct MeasureDetail {
    float Detalj = 0;    ///< the value
    QString DetaljText;  ///< the value where it is a text

    bool operator==(const MeasureDetail&) const = default;
};

/// One energy-saving measure of a package.
struct TotalAnalysÅtgärdClass {
    std::int16_t nr = 0;            ///< its place in the package, from 1
    QString Namn = Strings(11320);  ///< name; "New measure" at first
    double Datum = 0;               ///< when the user made it, days since 30 December 1899; else 0
    std::int16_t Version = 1;       ///< version of the record
    QString Beskrivning;            ///< the user's description
    QString GlobalString;           ///< the summary last made of the measure
    std::vector<QString> Help;      ///< text lines from 0: 1 title, 2 source of the figures, 3 what it does
    std::int32_t Färg = 0;          ///< colour, 0xBBGGRR

    std::int16_t SubTyp = 0;    ///< kept in memory only
    std::int16_t typ = 0;       ///< type, a number of the catalogue in measure_types.h
    std::int16_t UnderTyp = 0;  ///< subtype within the type, from 1
    std::vector<QString> data;  ///< numbers as typed, or file names; type and subtype give their meaning
    Array<MeasureDetail, Range<0, 25>> details;         ///< further inputs of a solar measure
    MeasureHorizon UseHorisont = MeasureHorizon::None;  ///< what shades a solar measure
    QString UseHorisontFile;                            ///< its own horizon file
    std::int16_t Detajed_indata = 0;                    ///< the editor's choice of detailed input
    std::int16_t Detajed_indata_enabled = 0;            ///< 1 when the editor offers detailed input

    float Andel = 1;  ///< share of the building that is treated, 0..1
    PerFacade<float> fasad = PerFacade<float>::filledWith(1);  ///< share of each facade, 0..1
    float ROOF = 1;                                            ///< share of the roof, 0..1
    float Ground = 0;                                          ///< share of the ground slab, 0..1
    float ÅtgärdadArea = 0;                                    ///< area of a solar measure, m²
    std::int16_t ÅtgärdadAreaLock = 0;                         ///< only filed
    Array<float, Range<1, 3>> SolarAreaÅtgärd;  ///< areas of the last analysis, m²; 1 is the solar area taken

    std::int16_t WorkDayAction = 0;                  ///< 1: it acts on working days only
    std::int16_t WeekEndAction = 0;                  ///< 1: it acts at weekends only
    float DayAction = 0;                             ///< 1: it acts by day only
    float NightAction = 0;                           ///< 1: it acts by night only
    std::int16_t PartOfRoom = 0;                     ///< 1: it acts only in the room types of `RumVal`
    Array<float, Range<1, 255>> RumVal;              ///< share of each room type, 0..1
    std::int16_t PartOfBatch = 0;                    ///< 1: it acts only in the zones of `ZonVal`
    Array<float, Range<1, 10>, Range<1, 7>> ZonVal;  ///< share by area zone and time zone of a co-run

    float kostnad = 10;                       ///< investment, in the unit of its basis
    std::int16_t KostnadSort = 1;             ///< basis of the investment, 0..10; 1 is thousands of kronor
    std::int16_t KostnadSortAntal = 11;       ///< number of such bases that the editor offers
    float DriftKostnad = 0;                   ///< change of the running cost, energy apart; negative saves
    std::int16_t DriftKostnadSort = 1;        ///< its basis, 0..23; 1 is thousands of kronor a year
    std::int16_t DriftKostnadSortAntal = 24;  ///< number of such bases that the editor offers
    std::int16_t Brukstid = 1;                ///< lifetime class of the package

    float prioritet = 0;                   ///< fixed place in the analysis: 0 none, 1 first, 2 last, ...
    std::int16_t OrdningsPlats = 0;        ///< place in the order of measures
    std::int16_t EfterAnnanÅtgärd = 0;     ///< a measure that must be carried out first; 0 for none
    std::int16_t SkallGrupp = 0;           ///< group of which one measure must be carried out; 0 for none
    std::int16_t KombinationsIndex = 0;    ///< group that is carried out together; 0 for none
    std::int16_t EjKombinationsIndex = 0;  ///< group whose measures exclude each other; 0 for none

    /// Data value `index`, counted from 1. One that was never set is "0", and reading it adds no place: a
    /// project is read by several threads at once, and a window that only looks leaves it unchanged.
    QString Data(int index) const;
    void setData(int index, const QString& value);
    int DataAntal() const { return static_cast<int>(data.size()); }
    /// Data value `index` as a number; 0 past the last one.
    float DataSgn(int index) const;

    /// Text line `index`, from 0; empty where none was written.
    QString HelpLine(int index) const;
    void setHelp(int index, const QString& text);
    int HelpAntal() const { return Help.empty() ? 0 : static_cast<int>(Help.size()) - 1; }

    /// The six shares in one row: 0 or less the ground slab, 1..4 the facades south, east, west and north,
    /// 5 or more the roof.
    float fasadAndel(int index) const;
    void setFasadAndel(int index, float share);

    /// The further inputs that the measure's type has: 9 for solar collectors, 6 for solar cells.
    int AntalDetaljer() const;
    QString DetaljNamn(int index) const;
    QString DetaljSort(int index) const;
    /// The further inputs as a new measure of this type has them.
    void SetStandardDetalj();

    bool operator==(const TotalAnalysÅtgärdClass&) const = default;
};

/// A measure's data value as a number: its leading number, with a comma read as the decimal point; 0 for a
/// text that does not begin with one.
double NumValueH(const QString& text);
/// A measure's data value as the analysis applies it: as `NumValueH`, and an exponent may be written with D
/// as well as E, so "1D2" is 100.
double appliedValue(const QString& text);
