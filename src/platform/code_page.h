#pragma once

#include <QByteArray>
#include <QString>

/// Windows-1252, the code page of all of QH5's 8-bit text. A character that it lacks becomes "?".
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView bytes);
