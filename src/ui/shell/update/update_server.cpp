#include "ui/shell/update/update_server.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/download.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/text_files.h"

namespace {

constexpr int firstVersionLine = 6;
constexpr int mostOffered = 20;

QString valueOf(const QString& line) { return line.mid(line.indexOf('=') + 1).trimmed(); }

int numberOf(const QString& line) {
    bool whole = false;
    const int number = valueOf(line).toInt(&whole);
    if (!whole) throw Error("Misslyckades att läsa uppdateringsinformation.");
    return number;
}

}  // namespace

WebAddresses webAddresses() { return {RegReadString("UpdateServer"), RegReadString("HomePage")}; }

void storeWebAddresses(const WebAddresses& addresses) {
    RegWriteString("UpdateServer", addresses.updateServer.trimmed());
    RegWriteString("HomePage", addresses.homePage.trimmed());
}

void checkUpdateServer(const QString& address) {
    const QUrl url(address.trimmed());
    if (!url.isEmpty() && url.scheme() != "https" && !url.isLocalFile())
        throw Error(Strings(18421));  // Must be https
}

UpdateServer::UpdateServer(const QString& address, int year) : address_(address), year_(year) {
    checkUpdateServer(address);
    if (address_.endsWith('/')) address_.chop(1);
}

QUrl UpdateServer::addressOf(const QString& name) const {
    return address_ + "/Program/" + QString::number(year_) + '/' + QUrl::toPercentEncoding(namePart(name));
}

QByteArray UpdateServer::fetch(const QString& name) const {
    const std::optional<QByteArray> contents = download(addressOf(name));
    if (!contents)
        throw DownloadFailed(Strings(18422).arg(name));  // No contact with the update server: cannot fetch %1
    return *contents;
}

UpdateInformation UpdateServer::information() const {
    const QStringList lines = linesFromAnsi(fetch("Infofile.txt"));
    UpdateInformation information{
        {numberOf(lines.value(1)), numberOf(lines.value(2)), numberOf(lines.value(3))},
        valueOf(lines.value(4)),
        {}};
    // The last line closes the list; a line without its installer keeps its place.
    for (int line = firstVersionLine; line < lines.size() - 1 && information.offered.size() < mostOffered;
         ++line) {
        const QStringList parts = lines[line].split(';');
        information.offered << (parts.size() > 1 ? OfferedVersion{parts[0], parts[1]} : OfferedVersion{});
    }
    return information;
}

QString readableLog(const QByteArray& line) {
    QString text = fromAnsi(line);
    // The Swedish letters come in UTF-8, two bytes each, and are found as those bytes read in the code page:
    // the second byte of "Å", "Ä" and "Ö" is one of the code page's own signs there.
    for (const QChar letter : QStringView(u"åäöÅÄÖ"))
        text.replace(fromAnsi(QString(letter).toUtf8()), QString(letter));
    // Whatever else is not a letter, digit or one of these signs is shown by its three-digit code.
    static const QString kept = "asdfghjklöäqwertyuiopåzxcvbnm,.1234567890 |()[]{}<>+=-_*#@";
    QString readable;
    for (const QChar character : text)
        readable +=
            kept.contains(character.toLower())
                ? QString(character)
                : QString("%1").arg(static_cast<unsigned char>(toAnsi(QStringView(&character, 1)).front()), 3,
                                    10, QChar('0'));
    return readable;
}

QList<UpdateLogRecord> UpdateServer::log() const {
    const QByteArray contents = download(addressOf("ViewLogdata.php")).value_or(QByteArray());
    QByteArray firstLine = contents.split('\n').value(0);
    if (firstLine.endsWith('\r')) firstLine.chop(1);
    QStringList parts = readableLog(firstLine).split('|');
    parts.removeLast();
    QList<UpdateLogRecord> records;
    for (const QString& part : parts) {
        const auto field = [&part](int place) { return part.section('@', place, place).section('#', 1, 1); };
        records << UpdateLogRecord{field(0), field(1), field(2)};
    }
    return records;
}

QString UpdateServer::newestInstaller(int year) { return QString("Qh5_Update_%1.exe").arg(year); }

QString UpdateServer::fetchInstaller(const QString& name) const {
    const QString path = resolvePath(ProgramTempFolder(), newestInstaller(year_));
    // An earlier installer that cannot go, as it may still be running, is not fetched over.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw Error(("Kan ej ta bort äldre uppladdningsfil. Gör uppdateringen från hemsidan " +
                     webAddresses().homePage)
                        .trimmed());
    const QByteArray installer = fetch(name);
    const QByteArray published = download(addressOf(name + ".sha256")).value_or(QByteArray());
    const QByteArray digest = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    if (published.trimmed().left(digest.size()).toLower() != digest)
        throw Error(Strings(18423));  // Not verified
    writeFile(path, installer);
    return path;
}
