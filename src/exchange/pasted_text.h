#pragma once

#include <QString>

/// A user's text as one field of a tab-separated table: on one line, and never a formula when it is pasted
/// into a spreadsheet.
QString pastedText(QString text);
