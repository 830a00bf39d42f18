#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <optional>

class QUrl;

/// What is at `address` now, past any cache; nothing when it cannot be had. It waits for the answer, but
/// gives up after some seconds of silence.
std::optional<QByteArray> download(const QUrl& address);
/// The same, with these request headers.
std::optional<QByteArray> download(const QUrl& address, const QList<QPair<QByteArray, QByteArray>>& headers);

/// False only when the system knows that it has no network connection.
bool hasNetworkConnection();
