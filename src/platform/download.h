#pragma once

#include <QByteArray>
#include <optional>

class QUrl;

/// What is at `address` now, past any cache; nothing when it cannot be had. It waits for the answer, but
/// gives up after some seconds of silence.
std::optional<QByteArray> download(const QUrl& address);

/// False only when the system knows that it has no network connection.
bool hasNetworkConnection();
