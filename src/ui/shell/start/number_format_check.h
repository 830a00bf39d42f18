#pragma once

#include <QLocale>

class Messages;

/// Whether the system's number format lets QH5 read its numbers. A decimal sign of ";", which parts numbers
/// in lists, stops the program after a message. A format that does not read 1.1 back as 1.1 is asked about,
/// and a decimal sign that is neither "," nor "." is told of. Gives false when the program is to end.
bool checkNumberFormat(const QLocale& system, Messages& messages);
