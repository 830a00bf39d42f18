/*
 * Serves two kinds of data: tables of municipalities and reference stations, parsed from
 * compiled-in text on first use, and a post-code table that GetList reads from a binary file.
 * Counties, places and records each keep an empty entry at index 0, so real ones count from 1 and
 * a failed search can return 0. The lists give texts to choose from, and the GetId methods turn a
 * chosen text back into a record number by building the same texts again and comparing. Swedish
 * sorting rests on CharOf and TextAfter.
 */
#include "climate/municipality_table.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>

#include "climate/text_table.h"
#include "core/binary_filing.h"
#include "core/number_format.h"
#include "platform/code_page.h"

extern const char* const municipalityTable;
extern const char* const referenceStationTable;

namespace {

// The municipalities with the reference station that serves each, and the reference stations with their
// four values: data/climate/municipalities.tsv and reference_stations.tsv, compiled in.
/// Each text once, in the order of their UTF-16 code units.
QStringList uniqueSorted(const QStringList& texts) {
    QStringList sorted = texts;
    std::ranges::sort(sorted, [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    // unique drops only equal neighbours, so it needs the sorting before it.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

/// In Swedish order, by repeated choice of the first that nothing left sorts before.
QStringList swedishOrder(QStringList items) {
    // TextAfter does not give the consistent order that std::sort requires: "AB" ties with both
    // "ABC" and "ABD", yet those two differ. Choosing one item at a time works without it, in
    // quadratic time.
    QStringList sorted;
    std::vector<bool> emitted(items.size(), false);
    for (qsizetype round = 0; round < items.size(); ++round) {
        qsizetype choice = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (emitted[i]) continue;
            // On a tie the earlier item stays the choice.
            if (choice < 0 || PostNr_Class::TextAfter(items[choice], items[i])) choice = i;
        }
        emitted[choice] = true;
        sorted << items[choice];
    }
    return sorted;
}

// Reads values from front to back and throws an Error where the bytes run out, which GetList turns
// into false. It keeps a reference, so the bytes must outlive it.
class PostCodeReader {
public:
    explicit PostCodeReader(const QByteArray& bytes) : bytes_(bytes) {}

    template <class T>
    T next() {
        if (at_ + static_cast<qsizetype>(sizeof(T)) > bytes_.size()) throw Error("short");
        T value;
        // Copied bytewise because a value after a text of odd length may lie at an unaligned
        // address.
        std::memcpy(&value, bytes_.constData() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;  // the file is little-endian, as is every machine the program runs on
    }

    QString text() {
        const auto count = next<std::int16_t>();
        // A negative length must be refused here, as mid would take it to mean everything up to
        // the end.
        if (count < 0 || at_ + count > bytes_.size()) throw Error("short");
        QByteArray codes = bytes_.mid(at_, count);
        at_ += count;
        // A stored 58 becomes 65, the letter A. mid gave a copy, so the file's bytes stay as they
        // were.
        for (char& c : codes) c = static_cast<char>(static_cast<unsigned char>(c) + PostNr_Class::textOffset);
        return fromAnsi(codes);
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

}  // namespace

PostNr_Class::PostNr_Class(const QString& path) {
    // The result is not passed on: after a failed read the object just has no post codes, which
    // hasPostCodes tells.
    if (!path.isEmpty()) GetList(path);
}

const std::vector<MunicipalityRow>& PostNr_Class::municipalities() {
    // Built by the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<MunicipalityRow> rows = [] {
        std::vector<MunicipalityRow> read;
        for (const TextFields& row : compiledInRows(municipalityTable, 3))
            read.push_back({QString::fromUtf8(row[0]), QString::fromUtf8(row[1]), QString::fromUtf8(row[2])});
        return read;
    }();
    return rows;
}

const std::vector<ReferenceStationRow>& PostNr_Class::stations() {
    static const std::vector<ReferenceStationRow> rows = [] {
        std::vector<ReferenceStationRow> read;
        for (const TextFields& row : compiledInRows(referenceStationTable, 5)) {
            ReferenceStationRow station{.name = QString::fromUtf8(row[0])};
            // Field 0 is the name, so value k stands in field k + 1.
            for (std::size_t k = 0; k < 4; ++k) station.values[k] = fieldFloat(row[k + 1]);
            read.push_back(station);
        }
        return read;
    }();
    return rows;
}

bool PostNr_Class::GetList(const QString& path) {
    QFile file(path);
    // The longest file that the counts allow: every name of the greatest length.
    constexpr qint64 longestText = 2 + 32767;
    // In file order: a 2-byte count and the counties, a 2-byte count and the places, a 4-byte
    // count and records of 16 bytes. A larger file is refused before it is read into memory.
    constexpr qint64 longest =
        2 + mostCounties * longestText + 2 + mostPlaces * longestText + 4 + mostRecords * 16;
    if (!file.open(QIODevice::ReadOnly) || file.size() > longest) return false;
    const QByteArray bytes = file.readAll();
    try {
        PostCodeReader in(bytes);
        // Each list starts with its empty entry, so the file's indexes fit unchanged and index 0
        // means no name.
        std::vector<QString> counties{QString()};
        std::vector<QString> places{QString()};
        std::vector<PostCodeRecord> records{PostCodeRecord{}};
        const auto counted = [](int count, int most) {
            if (count < 0 || count > most) throw Error("count");
            return count;
        };
        for (int n = counted(in.next<std::int16_t>(), mostCounties); n > 0; --n)
            counties.push_back(in.text());
        for (int n = counted(in.next<std::int16_t>(), mostPlaces); n > 0; --n) places.push_back(in.text());
        for (int n = counted(in.next<std::int32_t>(), mostRecords); n > 0; --n) {
            // Braces evaluate their items from left to right, so the fields are read in file
            // order; a call with parentheses would not promise that.
            PostCodeRecord r{in.next<std::int16_t>(), in.next<std::int16_t>(), in.next<float>(),
                             in.next<float>(), in.next<std::int32_t>()};
            // A record must name a county and a place that the file has.
            if (r.county < 0 || r.county >= std::ssize(counties) || r.place < 0 ||
                r.place >= std::ssize(places))
                throw Error("index");
            records.push_back(r);
        }
        // The members change only after the whole file has been read and checked, so a faulty file
        // leaves the former table in place.
        counties_ = std::move(counties);
        places_ = std::move(places);
        records_ = std::move(records);
        return true;
    } catch (const Error&) {
        return false;
    }
}

const PostCodeRecord& PostNr_Class::record(int number) const {
    // A number outside 1..Antal() gives the empty record, so callers may pass the 0 of a failed
    // search.
    return number > 0 && number <= Antal() ? records_[number] : records_[0];
}

QString PostNr_Class::countyOf(int number) const { return counties_[record(number).county]; }
QString PostNr_Class::placeOf(int number) const { return places_[record(number).place]; }

QStringList PostNr_Class::Write_AskList() const {
    QStringList texts;
    for (const MunicipalityRow& row : municipalities()) texts << row.municipality + " ( " + row.county + ')';
    return uniqueSorted(texts);
}

QStringList PostNr_Class::WriteAll_City() const {
    QStringList texts;
    // Several post codes can share a place, so the same text may come up many times before
    // uniqueSorted.
    for (int r = 1; r <= Antal(); ++r) texts << placeText(r);
    return uniqueSorted(texts);
}

QStringList PostNr_Class::Write_PostNr() const {
    QStringList texts;
    // Nothing is sorted or dropped here: item i belongs to record i + 1.
    for (int r = 1; r <= Antal(); ++r) texts << QString::number(records_[r].postNumber);
    return texts;
}

QStringList PostNr_Class::Write_Lan() const {
    return swedishOrder(QStringList(counties_.begin() + 1, counties_.end()));
}

QStringList PostNr_Class::Write_SelOrt(const QString& county) const {
    QStringList places;
    for (int r = 1; r <= Antal(); ++r)
        if (countyOf(r) == county && !places.contains(placeOf(r))) places << placeOf(r);
    return swedishOrder(places);
}

int PostNr_Class::GetIdfromCityList(const QString& text) const {
    // Where several records share the text, the first one stands for the place.
    for (int r = 1; r <= Antal(); ++r)
        if (placeText(r) == text) return r;
    return 0;
}

int PostNr_Class::GetIdfromPostNrList(const QString& text) const {
    for (int r = 1; r <= Antal(); ++r)
        if (QString::number(records_[r].postNumber) == text) return r;
    return 0;
}

int PostNr_Class::GetIdfromHirarki(const QString& county, const QString& place) const {
    for (int r = 1; r <= Antal(); ++r)
        if (countyOf(r) == county && placeOf(r) == place) return r;
    return 0;
}

int PostNr_Class::GetCityInList(const QStringList& list, const QString& text) {
    if (list.isEmpty()) return -1;
    if (text.isEmpty()) return 0;
    // `list` must be in Swedish order. A text ties with longer ones that begin with it, so "Ma"
    // passes "Lund" and stops at "Malmö".
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!TextAfter(text, list[i])) return static_cast<int>(i);
    return -1;
}

int PostNr_Class::GetNearestCity(float latitude, float longitude) const {
    const auto distance = [&](int r) {
        const double dLon = static_cast<double>(records_[r].longitude) - longitude;
        const double dLat = static_cast<double>(records_[r].latitude) - latitude;
        // Latitude counts double, since near 60° north a degree of longitude is about half as long
        // as one of latitude: one degree north gives 2, one degree east gives 1.
        return static_cast<float>(std::sqrt(dLon * dLon + 4 * dLat * dLat));
    };
    // min_element on an empty range would give an end that must not be read. With no records,
    // record(1) falls back to the empty one.
    if (Antal() == 0) return 1;
    return *std::ranges::min_element(std::views::iota(1, Antal() + 1), {}, distance);
}

QString PostNr_Class::GetInfo(int number) const {
    const PostCodeRecord& r = record(number);
    // The table's own words, in Swedish whatever the language, as its names are.
    return QStringList{"Vald ort",
                       "Län : " + countyOf(number),
                       "Ort : " + placeOf(number),
                       "Latitud : " + numberText(r.latitude),
                       "Longitud : " + numberText(r.longitude),
                       "Postnummer : " + QString::number(r.postNumber)}
        .join('\n');
}

int PostNr_Class::CharOf(const QString& text, int position) {
    static const QString order = QString::fromUtf8("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ");
    if (position < 1 || position > text.size()) return 0;
    // indexOf gives -1 for a character not in the order, which becomes 0, below the digits. "0"
    // ranks 1, "A" and "a" 11, "Å" 37.
    return static_cast<int>(order.indexOf(text[position - 1].toUpper())) + 1;
}

bool PostNr_Class::TextAfter(const QString& a, const QString& b) {
    if (a.isEmpty()) return false;
    if (b.isEmpty()) return true;
    int p = 1;
    // Stops at the first position where the ranks differ or a text ends. Characters of rank 0,
    // such as a space and a hyphen, count as equal.
    while (true) {
        if (p > a.size() || CharOf(a, p) != CharOf(b, p) || p > b.size()) break;
        ++p;
    }
    // Where one text has ended, step back to the last shared position. The ranks there are equal,
    // so neither "AB" nor "ABC" sorts after the other.
    if (p > a.size() || p > b.size()) --p;
    return CharOf(a, p) > CharOf(b, p);
}
