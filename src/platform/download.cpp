#include "platform/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>

std::optional<QByteArray> download(const QUrl& address) { return download(address, {}); }

std::optional<QByteArray> download(const QUrl& address, const QList<QPair<QByteArray, QByteArray>>& headers) {
    constexpr int longestSilence = 5000;  // ms
    QNetworkRequest request(address);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    request.setTransferTimeout(longestSilence);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(request);
    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    if (!reply->isFinished()) waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return reply->error() == QNetworkReply::NoError ? std::optional(reply->readAll()) : std::nullopt;
}

bool hasNetworkConnection() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}
