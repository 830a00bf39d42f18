#include "climate/municipality_table.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>

#include "core/binary_filing.h"
#include "core/number_format.h"
#include "platform/code_page.h"

namespace {

// The built-in table of municipalities: county, municipality and the reference station that serves it.
const MunicipalityRow builtInMunicipalities[] = {
    {"Stockholms Län", "Upplands-Väsby", "Stockholm"},
    {"Stockholms Län", "Vallentuna", "Stockholm"},
    {"Stockholms Län", "Österåker", "Stockholm"},
    {"Stockholms Län", "Värmdö", "Stockholm"},
    {"Stockholms Län", "Järfälla", "Stockholm"},
    {"Stockholms Län", "Ekerö", "Stockholm"},
    {"Stockholms Län", "Huddinge", "Stockholm"},
    {"Stockholms Län", "Botkyrka", "Stockholm"},
    {"Stockholms Län", "Salem", "Stockholm"},
    {"Stockholms Län", "Haninge", "Stockholm"},
    {"Stockholms Län", "Tyresö", "Stockholm"},
    {"Stockholms Län", "Upplands -Bro", "Stockholm"},
    {"Stockholms Län", "Nykvarn", "Stockholm"},
    {"Stockholms Län", "Täby", "Stockholm"},
    {"Stockholms Län", "Danderyd", "Stockholm"},
    {"Stockholms Län", "Sollentuna", "Stockholm"},
    {"Stockholms Län", "Stockholm", "Stockholm"},
    {"Stockholms Län", "Södertälje", "Stockholm"},
    {"Stockholms Län", "Nacka", "Stockholm"},
    {"Stockholms Län", "Sundbyberg", "Stockholm"},
    {"Stockholms Län", "Solna", "Stockholm"},
    {"Stockholms Län", "Lidingö", "Stockholm"},
    {"Stockholms Län", "Vaxholm", "Stockholm"},
    {"Stockholms Län", "Sigtuna", "Stockholm"},
    {"Stockholms Län", "Nynäshamn", "Stockholm"},
    {"Stockholms Län", "Norrtälje", "Eskilstuna"},
    {"Uppsala Län", "Håbo", "Eskilstuna"},
    {"Uppsala Län", "Älvkarleby", "Eskilstuna"},
    {"Uppsala Län", "Knivsta", "Eskilstuna"},
    {"Uppsala Län", "Tierp", "Eskilstuna"},
    {"Uppsala Län", "Uppsala", "Eskilstuna"},
    {"Uppsala Län", "Enköping", "Eskilstuna"},
    {"Uppsala Län", "Östhammar", "Eskilstuna"},
    {"Södermanlands Län", "Vingåker", "Eskilstuna"},
    {"Södermanlands Län", "Flen", "Eskilstuna"},
    {"Södermanlands Län", "Katrineholm", "Eskilstuna"},
    {"Södermanlands Län", "Eskilstuna", "Eskilstuna"},
    {"Södermanlands Län", "Gnesta", "Stockholm"},
    {"Södermanlands Län", "Nyköping", "Stockholm"},
    {"Södermanlands Län", "Oxelösund", "Stockholm"},
    {"Södermanlands Län", "Strängnäs", "Stockholm"},
    {"Södermanlands Län", "Trosa", "Stockholm"},
    {"Östergötlands Län", "Ödeshög", "Eskilstuna"},
    {"Östergötlands Län", "Ydre", "Eskilstuna"},
    {"Östergötlands Län", "Boxholm", "Eskilstuna"},
    {"Östergötlands Län", "Finspång", "Eskilstuna"},
    {"Östergötlands Län", "Motala", "Eskilstuna"},
    {"Östergötlands Län", "Vadstena", "Eskilstuna"},
    {"Östergötlands Län", "Mjölby", "Eskilstuna"},
    {"Östergötlands Län", "Kinda", "Stockholm"},
    {"Östergötlands Län", "Åtvidaberg", "Stockholm"},
    {"Östergötlands Län", "Valdemarsvik", "Stockholm"},
    {"Östergötlands Län", "Linköping", "Stockholm"},
    {"Östergötlands Län", "Norrköping", "Stockholm"},
    {"Östergötlands Län", "Söderköping", "Stockholm"},
    {"Jönköpings Län", "Aneby", "Eskilstuna"},
    {"Jönköpings Län", "Gnosjö", "Eskilstuna"},
    {"Jönköpings Län", "Mullsjö", "Eskilstuna"},
    {"Jönköpings Län", "Habo", "Eskilstuna"},
    {"Jönköpings Län", "Vaggeryd", "Eskilstuna"},
    {"Jönköpings Län", "Jönköping", "Eskilstuna"},
    {"Jönköpings Län", "Nässjö", "Eskilstuna"},
    {"Jönköpings Län", "Eksjö", "Eskilstuna"},
    {"Jönköpings Län", "Tranås", "Eskilstuna"},
    {"Jönköpings Län", "Gislaved", "Växjö"},
    {"Jönköpings Län", "Värnamo", "Växjö"},
    {"Jönköpings Län", "Sävsjö", "Växjö"},
    {"Jönköpings Län", "Vetlanda", "Växjö"},
    {"Kronobergs Län", "Uppvidinge", "Växjö"},
    {"Kronobergs Län", "Alvesta", "Växjö"},
    {"Kronobergs Län", "Växjö", "Växjö"},
    {"Kronobergs Län", "Ljungby", "Växjö"},
    {"Kronobergs Län", "Lessebo", "Göteborg"},
    {"Kronobergs Län", "Tingsryd", "Göteborg"},
    {"Kronobergs Län", "Älmhult", "Göteborg"},
    {"Kronobergs Län", "Markaryd", "Göteborg"},
    {"Kalmar Län", "Högsby", "Växjö"},
    {"Kalmar Län", "Mönsterås", "Växjö"},
    {"Kalmar Län", "Oskarshamn", "Växjö"},
    {"Kalmar Län", "Torsås", "Göteborg"},
    {"Kalmar Län", "Mörbylånga", "Göteborg"},
    {"Kalmar Län", "Emmaboda", "Göteborg"},
    {"Kalmar Län", "Kalmar", "Göteborg"},
    {"Kalmar Län", "Nybro", "Göteborg"},
    {"Kalmar Län", "Borgholm", "Göteborg"},
    {"Kalmar Län", "Hultsfred", "Stockholm"},
    {"Kalmar Län", "Västervik", "Stockholm"},
    {"Kalmar Län", "Vimmerby", "Stockholm"},
    {"Gotlands Län", "Gotland", "Göteborg"},
    {"Blekinge Län", "Olofström", "Göteborg"},
    {"Blekinge Län", "Karlskrona", "Malmö"},
    {"Blekinge Län", "Ronneby", "Malmö"},
    {"Blekinge Län", "Karlshamn", "Malmö"},
    {"Blekinge Län", "Sölvesborg", "Malmö"},
    {"Skåne Län", "Svalöv", "Malmö"},
    {"Skåne Län", "Staffanstorp", "Malmö"},
    {"Skåne Län", "Burlöv", "Malmö"},
    {"Skåne Län", "Vellinge", "Malmö"},
    {"Skåne Län", "Örkelljunga", "Malmö"},
    {"Skåne Län", "Bjuv", "Malmö"},
    {"Skåne Län", "Kävlinge", "Malmö"},
    {"Skåne Län", "Lomma", "Malmö"},
    {"Skåne Län", "Svedala", "Malmö"},
    {"Skåne Län", "Skurup", "Malmö"},
    {"Skåne Län", "Sjöbo", "Malmö"},
    {"Skåne Län", "Hörby", "Malmö"},
    {"Skåne Län", "Höör", "Malmö"},
    {"Skåne Län", "Tomelilla", "Malmö"},
    {"Skåne Län", "Bromölla", "Malmö"},
    {"Skåne Län", "Perstorp", "Malmö"},
    {"Skåne Län", "Klippan", "Malmö"},
    {"Skåne Län", "Åstorp", "Malmö"},
    {"Skåne Län", "Båstad", "Malmö"},
    {"Skåne Län", "Malmö", "Malmö"},
    {"Skåne Län", "Lund", "Malmö"},
    {"Skåne Län", "Landskrona", "Malmö"},
    {"Skåne Län", "Helsingborg", "Malmö"},
    {"Skåne Län", "Höganäs", "Malmö"},
    {"Skåne Län", "Eslöv", "Malmö"},
    {"Skåne Län", "Ystad", "Malmö"},
    {"Skåne Län", "Trelleborg", "Malmö"},
    {"Skåne Län", "Kristianstad", "Malmö"},
    {"Skåne Län", "Simrishamn", "Malmö"},
    {"Skåne Län", "Ängelholm", "Malmö"},
    {"Skåne Län", "Hässleholm", "Malmö"},
    {"Skåne Län", "Östra Göinge", "Göteborg"},
    {"Skåne Län", "Osby", "Göteborg"},
    {"Hallands Län", "Hylte", "Växjö"},
    {"Hallands Län", "Halmstad", "Göteborg"},
    {"Hallands Län", "Laholm", "Göteborg"},
    {"Hallands Län", "Falkenberg", "Göteborg"},
    {"Hallands Län", "Varberg", "Göteborg"},
    {"Hallands Län", "Kungsbacka", "Göteborg"},
    {"Västra Götalands Län", "Härryda", "Göteborg"},
    {"Västra Götalands Län", "Partille", "Göteborg"},
    {"Västra Götalands Län", "Öckerö", "Göteborg"},
    {"Västra Götalands Län", "Stenungsund", "Göteborg"},
    {"Västra Götalands Län", "Tjörn", "Göteborg"},
    {"Västra Götalands Län", "Orust", "Göteborg"},
    {"Västra Götalands Län", "Sotenäs", "Göteborg"},
    {"Västra Götalands Län", "Göteborg", "Göteborg"},
    {"Västra Götalands Län", "Mölndal", "Göteborg"},
    {"Västra Götalands Län", "Kungälv", "Göteborg"},
    {"Västra Götalands Län", "Lysekil", "Göteborg"},
    {"Västra Götalands Län", "Uddevalla", "Göteborg"},
    {"Västra Götalands Län", "Munkedal", "Växjö"},
    {"Västra Götalands Län", "Tanum", "Växjö"},
    {"Västra Götalands Län", "Färgelanda", "Växjö"},
    {"Västra Götalands Län", "Ale", "Växjö"},
    {"Västra Götalands Län", "Lerum", "Växjö"},
    {"Västra Götalands Län", "Vårgårda", "Växjö"},
    {"Västra Götalands Län", "Bollebygd", "Växjö"},
    {"Västra Götalands Län", "Tranemo", "Växjö"},
    {"Västra Götalands Län", "Mellerud", "Växjö"},
    {"Västra Götalands Län", "Lilla Edet", "Växjö"},
    {"Västra Götalands Län", "Mark", "Växjö"},
    {"Västra Götalands Län", "Svenljunga", "Växjö"},
    {"Västra Götalands Län", "Herrljunga", "Växjö"},
    {"Västra Götalands Län", "Strömstad", "Växjö"},
    {"Västra Götalands Län", "Vänersborg", "Växjö"},
    {"Västra Götalands Län", "Trollhättan", "Växjö"},
    {"Västra Götalands Län", "Alingsås", "Växjö"},
    {"Västra Götalands Län", "Borås", "Växjö"},
    {"Västra Götalands Län", "Ulricehamn", "Växjö"},
    {"Västra Götalands Län", "Dals -Ed", "Eskilstuna"},
    {"Västra Götalands Län", "Grästorp", "Eskilstuna"},
    {"Västra Götalands Län", "Essunga", "Eskilstuna"},
    {"Västra Götalands Län", "Karlsborg", "Eskilstuna"},
    {"Västra Götalands Län", "Bengtsfors", "Eskilstuna"},
    {"Västra Götalands Län", "Vara", "Eskilstuna"},
    {"Västra Götalands Län", "Götene", "Eskilstuna"},
    {"Västra Götalands Län", "Tibro", "Eskilstuna"},
    {"Västra Götalands Län", "Töreboda", "Eskilstuna"},
    {"Västra Götalands Län", "Åmål", "Eskilstuna"},
    {"Västra Götalands Län", "Mariestad", "Eskilstuna"},
    {"Västra Götalands Län", "Lidköping", "Eskilstuna"},
    {"Västra Götalands Län", "Skara", "Eskilstuna"},
    {"Västra Götalands Län", "Skövde", "Eskilstuna"},
    {"Västra Götalands Län", "Hjo", "Eskilstuna"},
    {"Västra Götalands Län", "Tidaholm", "Eskilstuna"},
    {"Västra Götalands Län", "Falköping", "Eskilstuna"},
    {"Västra Götalands Län", "Gullspång", "Karlstad"},
    {"Värmlands Län", "Kil", "Karlstad"},
    {"Värmlands Län", "Eda", "Karlstad"},
    {"Värmlands Län", "Torsby", "Karlstad"},
    {"Värmlands Län", "Storfors", "Karlstad"},
    {"Värmlands Län", "Hammarö", "Karlstad"},
    {"Värmlands Län", "Munkfors", "Karlstad"},
    {"Värmlands Län", "Forshaga", "Karlstad"},
    {"Värmlands Län", "Grums", "Karlstad"},
    {"Värmlands Län", "Årjäng", "Karlstad"},
    {"Värmlands Län", "Sunne", "Karlstad"},
    {"Värmlands Län", "Karlstad", "Karlstad"},
    {"Värmlands Län", "Kristinehamn", "Karlstad"},
    {"Värmlands Län", "Filipstad", "Karlstad"},
    {"Värmlands Län", "Hagfors", "Karlstad"},
    {"Värmlands Län", "Arvika", "Karlstad"},
    {"Värmlands Län", "Säffle", "Karlstad"},
    {"Örebro Län", "Lekeberg", "Karlstad"},
    {"Örebro Län", "Degerfors", "Karlstad"},
    {"Örebro Län", "Hällefors", "Karlstad"},
    {"Örebro Län", "Ljusnarsberg", "Karlstad"},
    {"Örebro Län", "Örebro", "Karlstad"},
    {"Örebro Län", "Karlskoga", "Karlstad"},
    {"Örebro Län", "Nora", "Karlstad"},
    {"Örebro Län", "Lindesberg", "Karlstad"},
    {"Örebro Län", "Laxå", "Eskilstuna"},
    {"Örebro Län", "Hallsberg", "Eskilstuna"},
    {"Örebro Län", "Kumla", "Eskilstuna"},
    {"Örebro Län", "Askersund", "Eskilstuna"},
    {"Västmanlands Län", "Skinnskatteberg", "Karlstad"},
    {"Västmanlands Län", "Surahammar", "Karlstad"},
    {"Västmanlands Län", "Heby", "Karlstad"},
    {"Västmanlands Län", "Norberg", "Karlstad"},
    {"Västmanlands Län", "Sala", "Karlstad"},
    {"Västmanlands Län", "Fagersta", "Karlstad"},
    {"Västmanlands Län", "Kungsör", "Eskilstuna"},
    {"Västmanlands Län", "Hallstahammar", "Eskilstuna"},
    {"Västmanlands Län", "Västerås", "Eskilstuna"},
    {"Västmanlands Län", "Köping", "Eskilstuna"},
    {"Västmanlands Län", "Arboga", "Eskilstuna"},
    {"Dalarnas Län", "Vansbro", "Mora"},
    {"Dalarnas Län", "Malung", "Mora"},
    {"Dalarnas Län", "Gagnef", "Mora"},
    {"Dalarnas Län", "Leksand", "Mora"},
    {"Dalarnas Län", "Rättvik", "Mora"},
    {"Dalarnas Län", "Orsa", "Mora"},
    {"Dalarnas Län", "Älvdalen", "Mora"},
    {"Dalarnas Län", "Mora", "Mora"},
    {"Dalarnas Län", "Smedjebacken", "Sundsvall"},
    {"Dalarnas Län", "Falun", "Sundsvall"},
    {"Dalarnas Län", "Borlänge", "Sundsvall"},
    {"Dalarnas Län", "Säter", "Sundsvall"},
    {"Dalarnas Län", "Hedemora", "Sundsvall"},
    {"Dalarnas Län", "Avesta", "Sundsvall"},
    {"Dalarnas Län", "Ludvika", "Sundsvall"},
    {"Gävleborgs Län", "Ockelbo", "Sundsvall"},
    {"Gävleborgs Län", "Hofors", "Sundsvall"},
    {"Gävleborgs Län", "Nordanstig", "Sundsvall"},
    {"Gävleborgs Län", "Gävle", "Sundsvall"},
    {"Gävleborgs Län", "Sandviken", "Sundsvall"},
    {"Gävleborgs Län", "Söderhamn", "Sundsvall"},
    {"Gävleborgs Län", "Bollnäs", "Sundsvall"},
    {"Gävleborgs Län", "Hudiksvall", "Sundsvall"},
    {"Gävleborgs Län", "Ovanåker", "Mora"},
    {"Gävleborgs Län", "Ljusdal", "Mora"},
    {"Västernorrlands Län", "Ånge", "Östersund"},
    {"Västernorrlands Län", "Sollefteå", "Östersund"},
    {"Västernorrlands Län", "Timrå", "Sundsvall"},
    {"Västernorrlands Län", "Härnösand", "Sundsvall"},
    {"Västernorrlands Län", "Sundsvall", "Sundsvall"},
    {"Västernorrlands Län", "Kramfors", "Sundsvall"},
    {"Västernorrlands Län", "Örnsköldsvik", "Sundsvall"},
    {"Jämtlands Län", "Ragunda", "Östersund"},
    {"Jämtlands Län", "Bräcke", "Östersund"},
    {"Jämtlands Län", "Krokom", "Östersund"},
    {"Jämtlands Län", "Strömsund", "Östersund"},
    {"Jämtlands Län", "Åre", "Östersund"},
    {"Jämtlands Län", "Berg", "Östersund"},
    {"Jämtlands Län", "Härjedalen", "Östersund"},
    {"Jämtlands Län", "Östersund", "Östersund"},
    {"Västerbottens Län", "Nordmaling", "Umeå"},
    {"Västerbottens Län", "Bjurholm", "Umeå"},
    {"Västerbottens Län", "Vindeln", "Umeå"},
    {"Västerbottens Län", "Robertsfors", "Umeå"},
    {"Västerbottens Län", "Vännäs", "Umeå"},
    {"Västerbottens Län", "Umeå", "Umeå"},
    {"Västerbottens Län", "Skellefteå", "Umeå"},
    {"Västerbottens Län", "Norsjö", "Jokkmokk"},
    {"Västerbottens Län", "Malå", "Jokkmokk"},
    {"Västerbottens Län", "Storuman", "Jokkmokk"},
    {"Västerbottens Län", "Sorsele", "Jokkmokk"},
    {"Västerbottens Län", "Dorotea", "Jokkmokk"},
    {"Västerbottens Län", "Vilhelmina", "Jokkmokk"},
    {"Västerbottens Län", "Åsele", "Jokkmokk"},
    {"Västerbottens Län", "Lycksele", "Jokkmokk"},
    {"Norrbottens Län", "Arvidsjaur", "Jokkmokk"},
    {"Norrbottens Län", "Arjeplog", "Jokkmokk"},
    {"Norrbottens Län", "Jokkmokk", "Jokkmokk"},
    {"Norrbottens Län", "Överkalix", "Jokkmokk"},
    {"Norrbottens Län", "Övertorneå", "Jokkmokk"},
    {"Norrbottens Län", "Pajala", "Jokkmokk"},
    {"Norrbottens Län", "Gällivare", "Jokkmokk"},
    {"Norrbottens Län", "Älvsbyn", "Jokkmokk"},
    {"Norrbottens Län", "Kalix", "Umeå"},
    {"Norrbottens Län", "Luleå", "Umeå"},
    {"Norrbottens Län", "Piteå", "Umeå"},
};

const ReferenceStationRow builtInStations[] = {
    {"Malmö", {8.8f, 8.9f, 8.7f, 8.0f}},     {"Stockholm", {8.2f, 7.6f, 7.2f, 6.5f}},
    {"Göteborg", {8.1f, 8.6f, 8.3f, 7.6f}},  {"Eskilstuna", {7.2f, 6.8f, 6.5f, 5.9f}},
    {"Karlstad", {7.1f, 6.6f, 6.3f, 5.8f}},  {"Växjö", {6.4f, 7.1f, 6.9f, 6.3f}},
    {"Mora", {4.9f, 4.9f, 4.5f, 3.8f}},      {"Sundsvall", {4.4f, 4.5f, 3.9f, 3.2f}},
    {"Umeå", {3.3f, 4.1f, 3.5f, 2.7f}},      {"Östersund", {3.3f, 3.5f, 3.1f, 2.3f}},
    {"Jokkmokk", {1.1f, 0.6f, 0.2f, -0.4f}},
};

/// Each text once, in the order of their UTF-16 code units.
QStringList uniqueSorted(const QStringList& texts) {
    QStringList sorted = texts;
    std::ranges::sort(sorted, [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

/// In Swedish order, by repeated choice of the first that nothing left sorts before.
QStringList swedishOrder(QStringList items) {
    QStringList sorted;
    std::vector<bool> emitted(items.size(), false);
    for (qsizetype round = 0; round < items.size(); ++round) {
        qsizetype choice = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (emitted[i]) continue;
            if (choice < 0 || PostNr_Class::TextAfter(items[choice], items[i])) choice = i;
        }
        emitted[choice] = true;
        sorted << items[choice];
    }
    return sorted;
}

class PostCodeReader {
public:
    explicit PostCodeReader(const QByteArray& bytes) : bytes_(bytes) {}

    template <class T>
    T next() {
        if (at_ + static_cast<qsizetype>(sizeof(T)) > bytes_.size()) throw Error("short");
        T value;
        std::memcpy(&value, bytes_.constData() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;  // the file is little-endian, as is every machine the program runs on
    }

    QString text() {
        const auto count = next<std::int16_t>();
        if (count < 0 || at_ + count > bytes_.size()) throw Error("short");
        QByteArray codes = bytes_.mid(at_, count);
        at_ += count;
        for (char& c : codes) c = static_cast<char>(static_cast<unsigned char>(c) + PostNr_Class::textOffset);
        return fromAnsi(codes);
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

}  // namespace

PostNr_Class::PostNr_Class(const QString& path) {
    if (!path.isEmpty()) GetList(path);
}

const std::vector<MunicipalityRow>& PostNr_Class::municipalities() {
    static const std::vector<MunicipalityRow> rows(std::begin(builtInMunicipalities),
                                                   std::end(builtInMunicipalities));
    return rows;
}

const std::vector<ReferenceStationRow>& PostNr_Class::stations() {
    static const std::vector<ReferenceStationRow> rows(std::begin(builtInStations),
                                                       std::end(builtInStations));
    return rows;
}

bool PostNr_Class::GetList(const QString& path) {
    QFile file(path);
    // The longest file that the counts allow: every name of the greatest length.
    constexpr qint64 longestText = 2 + 32767;
    constexpr qint64 longest =
        2 + mostCounties * longestText + 2 + mostPlaces * longestText + 4 + mostRecords * 16;
    if (!file.open(QIODevice::ReadOnly) || file.size() > longest) return false;
    const QByteArray bytes = file.readAll();
    try {
        PostCodeReader in(bytes);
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
            PostCodeRecord r{in.next<std::int16_t>(), in.next<std::int16_t>(), in.next<float>(),
                             in.next<float>(), in.next<std::int32_t>()};
            // A record must name a county and a place that the file has.
            if (r.county < 0 || r.county >= std::ssize(counties) || r.place < 0 ||
                r.place >= std::ssize(places))
                throw Error("index");
            records.push_back(r);
        }
        counties_ = std::move(counties);
        places_ = std::move(places);
        records_ = std::move(records);
        return true;
    } catch (const Error&) {
        return false;
    }
}

const PostCodeRecord& PostNr_Class::record(int number) const {
    return number > 0 && number <= Antal() ? records_[number] : records_[0];
}

QString PostNr_Class::countyOf(int number) const { return counties_[record(number).county]; }
QString PostNr_Class::placeOf(int number) const { return places_[record(number).place]; }

QStringList PostNr_Class::Write_AskList() const {
    QStringList texts;
    for (const MunicipalityRow& row : municipalities())
        texts << QString::fromUtf8(row.municipality) + " ( " + QString::fromUtf8(row.county) + ')';
    return uniqueSorted(texts);
}

QStringList PostNr_Class::WriteAll_City() const {
    QStringList texts;
    for (int r = 1; r <= Antal(); ++r) texts << placeText(r);
    return uniqueSorted(texts);
}

QStringList PostNr_Class::Write_PostNr() const {
    QStringList texts;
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
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!TextAfter(text, list[i])) return static_cast<int>(i);
    return -1;
}

int PostNr_Class::GetNearestCity(float latitude, float longitude) const {
    const auto distance = [&](int r) {
        const double dLon = static_cast<double>(records_[r].longitude) - longitude;
        const double dLat = static_cast<double>(records_[r].latitude) - latitude;
        return static_cast<float>(std::sqrt(dLon * dLon + 4 * dLat * dLat));
    };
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
    return static_cast<int>(order.indexOf(text[position - 1].toUpper())) + 1;
}

bool PostNr_Class::TextAfter(const QString& a, const QString& b) {
    if (a.isEmpty()) return false;
    if (b.isEmpty()) return true;
    int p = 1;
    while (true) {
        if (p > a.size() || CharOf(a, p) != CharOf(b, p) || p > b.size()) break;
        ++p;
    }
    if (p > a.size() || p > b.size()) --p;
    return CharOf(a, p) > CharOf(b, p);
}
