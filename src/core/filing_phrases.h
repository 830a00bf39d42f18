#pragma once

#include <QString>

/// The field lists name their counts and faults with short English phrases. This words one in the user's
/// language. Anything else, such as the name of a field, stays as it is.
QString filingPhrase(const QString& phrase);
