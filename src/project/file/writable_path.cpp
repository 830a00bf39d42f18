/*
 * Tests a save path in a loop: whatever the chooser returns is tested like the first path, and an
 * empty one ends the loop.
 */
#include "project/file/writable_path.h"

#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/texts.h"
#include "platform/files.h"

namespace {

bool isBlocked(const QFileInfo& target) {
    // A path where nothing exists yet is not blocked.
    return target.exists() && (target.isDir() || isReadOnlyFile(target.filePath()));
}

}  // namespace

QString EnsureWritablePath(QString target, const QString& title, Messages& messages,
                           const SavePathChooser& chooseAnother) {
    while (!target.isEmpty() && isBlocked(QFileInfo(target))) {
        // Under "Kan inte lagra …!": Filen … kan ej lagras, vill du byta namn?
        messages.setTitle(Strings(26821).arg(title));
        const bool another = messages.askYesNoPlainly(Strings(10500).arg(QDir::toNativeSeparators(target)));
        // Cleared before the answer is looked at, so neither way on leaves the title set.
        messages.setTitle({});
        if (!another) return {};
        target = chooseAnother(Strings(10501).arg(title), target);  // Välj …
    }
    return target;
}
