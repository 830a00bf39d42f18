#pragma once

// Swedish counties, municipalities and the reference stations that serve them, built in from data/climate;
// and a table of post codes with their places and positions, read from a file that the user may have.

#include <QString>
#include <QStringList>
#include <vector>

struct MunicipalityRow {
    QString county;
    QString municipality;
    QString station;  ///< the reference climate station
};

struct ReferenceStationRow {
    QString name;
    float values[4] = {};
};

/// One post code with its place and position. Number 0 stands for none: empty texts and zeros.
struct PostCodeRecord {
    std::int16_t county = 0;  ///< into the county names, from 1
    std::int16_t place = 0;   ///< into the place names, from 1
    float latitude = 0;       ///< degrees north
    float longitude = 0;      ///< degrees east
    std::int32_t postNumber = 0;
};

class PostNr_Class {
public:
    static constexpr int mostCounties = 25;
    static constexpr int mostPlaces = 2000;
    static constexpr int mostRecords = 20000;
    /// Each text byte of the post-code file is its Windows-1252 code less this.
    static constexpr int textOffset = 7;

    /// The built-in tables, and the post-code file at `path` where it can be read.
    explicit PostNr_Class(const QString& path = {});

    /// Reads the post-code file, all or nothing. False for a missing or faulty file.
    bool GetList(const QString& path);
    bool hasPostCodes() const { return Antal() > 0; }

    int LanLength() const { return static_cast<int>(counties_.size()) - 1; }
    int OrtLength() const { return static_cast<int>(places_.size()) - 1; }
    int Antal() const { return static_cast<int>(records_.size()) - 1; }

    // The lists of the viewer.
    QStringList Write_AskList() const;  ///< "municipality ( county)", in code-unit order, each once
    /// "place (county)", in code-unit order, each once. The one list of all places: no window lists them
    /// in another way, so there is no second name for it.
    QStringList WriteAll_City() const;
    QStringList Write_PostNr() const;                       ///< post numbers in record order
    QStringList Write_Lan() const;                          ///< counties in Swedish order
    QStringList Write_SelOrt(const QString& county) const;  ///< the county's places in Swedish order

    int GetIdfromCityList(const QString& placeText) const;
    int GetIdfromPostNrList(const QString& postNumber) const;
    int GetIdfromHirarki(const QString& county, const QString& place) const;
    /// The first item that `text` does not sort after, or -1 where there is none.
    static int GetCityInList(const QStringList& list, const QString& text);
    int GetNearestCity(float latitude, float longitude) const;

    QString GetInfo(int record) const;
    const PostCodeRecord& record(int number) const;
    QString countyOf(int record) const;
    QString placeOf(int record) const;
    QString placeText(int record) const { return placeOf(record) + " (" + countyOf(record) + ')'; }

    /// The rank of the character at `position` (from 1) in Swedish order: 0-9, A-Z, Å, Ä, Ö; 0 for any other.
    static int CharOf(const QString& text, int position);
    /// Whether `a` sorts after `b` in Swedish order.
    static bool TextAfter(const QString& a, const QString& b);

    static const std::vector<MunicipalityRow>& municipalities();
    static const std::vector<ReferenceStationRow>& stations();

private:
    std::vector<QString> counties_{QString()};
    std::vector<QString> places_{QString()};
    std::vector<PostCodeRecord> records_{PostCodeRecord{}};
};

/// Name of the post-code file in the folder of the climate files.
inline constexpr char postCodeFileName[] = "as.bin";
