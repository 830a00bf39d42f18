#include "project/library/repeats.h"

#include <QDir>

#include "core/texts.h"

namespace {

/// Of the repeats of one file, those shown; the rest are counted. Enough to find the fault by.
constexpr qsizetype shownRepeats = 10;

}  // namespace

QString repeatsMessage(const QString& path, const QStringList& repeats) {
    if (repeats.size() <= 1) return repeats.value(0);
    // The library %1 repeats names or numbers %2 times:
    QStringList lines{Strings(13061).arg(QDir::toNativeSeparators(path)).arg(repeats.size())};
    lines << repeats.mid(0, shownRepeats);
    if (repeats.size() > shownRepeats)
        lines << Strings(13062).arg(repeats.size() - shownRepeats);  // … and %1 more.
    return lines.join('\n');
}
