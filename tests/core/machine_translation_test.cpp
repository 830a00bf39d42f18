/*
 * Checks a client of a web translation service: how it writes a text into an address, which
 * language lists it offers, what it sends, what it keeps from earlier answers and how its address
 * and key are stored. The tests that send anything talk to a small server in the same process and
 * thread, so the client's call has to run the event loop while it waits, or the server could not
 * answer. Each such test sets up the server first, since the client needs its port.
 */
#include <gmock/gmock.h>

#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/machine_translation.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace {

/// A translation service on this computer that answers every request with `answer`, or with nothing but a
/// closed connection when `answer` is empty. It notes the requests.
class LoopbackService {
public:
    // No port is given, so the system picks a free one and address() can tell it only after this
    // call. The handlers hold a pointer to this object, which must therefore outlive the requests.
    explicit LoopbackService(QByteArray answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // The socket is a child of the server and is deleted with it.
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(socket); });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // The head of each request as it came over the line, in order of arrival.
    QList<QByteArray> requests;

private:
    // A request may arrive in several pieces, so they are gathered until the blank line that ends
    // its head. That is enough for requests without a body. One buffer serves all connections, so
    // requests must come one after the other.
    void serve(QTcpSocket* socket) {
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n")) return;
        // Taking the text out also empties the buffer for the next request.
        requests.append(std::exchange(request_, {}));
        if (!answer_.isEmpty())
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=UTF-8\r\nContent-Length: " +
                QByteArray::number(answer_.size()) + "\r\nConnection: close\r\n\r\n" + answer_);
        // Bytes still waiting to be written are sent before the connection closes.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray answer_;
    QByteArray request_;
};

}  // namespace

TEST(MachineTranslation, NumberHelpers) {
    // Every character is written as its code in two hexadecimal digits, letters too: a is 97,
    // which is 6 times 16 plus 1, so %61.
    EXPECT_EQ(MachineTranslation::encodeURI("abc"), "%61%62%63");
    EXPECT_EQ(MachineTranslation::encodeURI(" "), "%20");
    EXPECT_EQ(MachineTranslation::encodeURI("få"), "%66%E5") << "in the program's code page";
    // HEX fills up to two digits, while AHEX gives the single digit.
    EXPECT_EQ(MachineTranslation::HEX(10), "0A");
    EXPECT_EQ(MachineTranslation::HEX(255), "FF");
    EXPECT_EQ(MachineTranslation::HEX(16), "10");
    EXPECT_EQ(MachineTranslation::AHEX(9), "9");
    EXPECT_EQ(MachineTranslation::AHEX(12), "C");
    EXPECT_EQ(MachineTranslation::Ceil(2), 2);
    EXPECT_EQ(MachineTranslation::Ceil(2.1), 3);
    // Below zero Ceil goes away from zero, and FLOOR goes towards it, so -2.5 gives -3 and -2.
    EXPECT_EQ(MachineTranslation::Ceil(-2.5), -3);
    EXPECT_EQ(MachineTranslation::FLOOR(2.9), 2);
    EXPECT_EQ(MachineTranslation::FLOOR(-2.5), -2);
}

TEST(MachineTranslation, EachListReplacesTheOther) {
    MachineTranslation client(TranslationService{});
    client.SetAllLanguage();
    ASSERT_EQ(client.languages().size(), 149);
    EXPECT_EQ(client.languages().front(), (TranslationLanguage{"af", "Afrikaans", {}, {}}));
    EXPECT_EQ(client.languages().back().name, "Zulu");
    EXPECT_EQ(client.languages()[12].name, "Bork, bork, bork!");
    // Blanks and asterisks in the lists are part of the data and are compared as they stand, here
    // and in the rows below.
    EXPECT_EQ(client.languages()[20].name, "Chinese  Simplified ");
    client.SetAllCharSet();
    ASSERT_EQ(client.languages().size(), 47);
    // A code that is not in the list gives an empty language, so a lost row shows as a failed
    // comparison.
    const auto row = [&](const QString& code) {
        for (const TranslationLanguage& language : client.languages())
            if (language.code == code) return language;
        return TranslationLanguage{};
    };
    EXPECT_EQ(row("sv"), (TranslationLanguage{"sv", "Swedish", "iso-8859-1", "windows-1252"}));
    EXPECT_EQ(row("ar").CharSetOpt, "iso-8859-6") << "an empty alternative takes the character set";
    EXPECT_EQ(row("sr cyrillic").CharSetOpt, "iso-8859-5***");
    EXPECT_EQ(row("Eskimo languages").name, "Inuit");
    EXPECT_EQ(row("uk").CharSet, "iso-8859-5  ");
}

TEST(MachineTranslation, WithoutAServiceSaysSoAndSendsNothing) {
    MachineTranslation client(TranslationService{});
    try {
        client.Translate_Google("Radiatorer", "sv", "en");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), Strings(24460));
    }
    // Over the open net the key would be anybody's.
    EXPECT_THROW(checkTranslationAddress("http://translate.example"), Error);
    // A client given the address directly, without the check above, must refuse it as well.
    EXPECT_THROW(MachineTranslation({"http://192.0.2.1", "secret"}).Translate_Google("a", "sv", "en"), Error);
    EXPECT_NO_THROW(checkTranslationAddress("https://translate.example"));
    // Plain http is accepted here because the text and the key stay on this computer.
    EXPECT_NO_THROW(checkTranslationAddress("http://localhost:8080"));
}

TEST(MachineTranslation, AsksTheServiceOnceAndTakesTheFirstSegment) {
    // The first quoted string of the innermost list is the translation; the second is the text
    // that was sent.
    LoopbackService service(R"([[["Radiators","Radiatorer",null,null,1]],null,"sv"])");
    MachineTranslation client({service.address(), "secret"});
    EXPECT_EQ(client.Translate_Google("Radiatorer", "sv", "en"), "Radiators");
    ASSERT_EQ(service.requests.size(), 1);
    const QByteArray& request = service.requests.front();
    EXPECT_EQ(client.requestAddress("Radiatorer", "sv", "en"),
              service.address() +
                  "/translate_a/single?client=gtx&sl=sv&tl=en&dt=t&q=%52%61%64%69%61%74%6F%72%65%72");
    // Letters and digits go over the line as themselves, which by the rules of addresses is the same.
    EXPECT_TRUE(request.startsWith("GET /translate_a/single?client=gtx&sl=sv&tl=en&dt=t&q=Radiatorer "))
        << request.toStdString();
    EXPECT_TRUE(request.contains("User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"));
    EXPECT_TRUE(request.contains("Authorization: Bearer secret\r\n"));

    // Kept from the first time.
    EXPECT_EQ(client.Translate_Google("Radiatorer", "sv", "en"), "Radiators");
    // The count still stands at one, so the second answer came from what the client had kept.
    EXPECT_EQ(service.requests.size(), 1);
    QString kept = "Radiatorer";
    // TryCash puts the translation in place of the text it is given. When nothing is kept it
    // leaves the text alone, as for German below: a translation is kept for its pair of languages.
    EXPECT_TRUE(client.TryCash(kept, "sv", "en"));
    EXPECT_EQ(kept, "Radiators");
    QString other = "Radiatorer";
    EXPECT_FALSE(client.TryCash(other, "sv", "de"));
    EXPECT_EQ(other, "Radiatorer");

    // A text already kept for its languages keeps its first translation.
    client.AddCash("Radiatorer", "sv", "Heaters", "en");
    EXPECT_EQ(client.Translate_Google("Radiatorer", "sv", "en"), "Radiators");
}

TEST(MachineTranslation, ServiceThatDoesNotAnswerIsAnError) {
    // With an empty answer the server reads the request and then hangs up, so the client meets a
    // lost connection and not a refused one.
    LoopbackService service({});
    MachineTranslation client({service.address(), {}});
    EXPECT_THROW(client.Translate_Google("Radiatorer", "sv", "en"), Error);
    ASSERT_GE(service.requests.size(), 1) << "the network library may try once more";
    for (const QByteArray& request : service.requests)
        EXPECT_FALSE(request.contains("Authorization")) << "no key, no header";
}

TEST(MachineTranslation, FirstSegmentOfAnAnswer) {
    EXPECT_EQ(MachineTranslation::firstSegment(R"([[["Hello","Hej"]]])"), "Hello");
    // A text without quotes comes back whole.
    EXPECT_EQ(MachineTranslation::firstSegment("no quotes"), "no quotes");
}

TEST(MachineTranslation, KeepsTheKeyInAFileOnlyTheUserMayRead) {
    EXPECT_EQ(translationService(), (TranslationService{})) << "nothing is set to begin with";
    storeTranslationService({"https://translate.example", "secret"});
    EXPECT_EQ(translationService(), (TranslationService{"https://translate.example", "secret"}));
    const QFileInfo file(userFolder() + "/translation.key");
    // Reading and writing by the owner are taken out of the permissions, and nothing may remain:
    // no right for the group or others, and none to execute.
    EXPECT_EQ(
        file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
        QFile::Permissions{});
    EXPECT_EQ(RegReadString("TranslationKey"), "") << "not among the other settings";
    EXPECT_THROW(storeTranslationService({"http://translate.example", "secret"}), Error);
    // Storing an empty service is allowed and clears the setting, which also leaves nothing behind
    // for later tests.
    storeTranslationService({});
    EXPECT_EQ(translationService(), (TranslationService{}));
}
