#include "project/file/writable_path.h"

#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/texts.h"

namespace {

bool isBlocked(const QFileInfo& target) {
    return target.exists() && (target.isDir() || !target.isWritable());
}

}  // namespace

QString EnsureWritablePath(QString target, const QString& title, Messages& messages,
                           const SavePathChooser& chooseAnother) {
    while (!target.isEmpty() && isBlocked(QFileInfo(target))) {
        // Cannot store …! The file … cannot be stored, do you want another name?
        if (!messages.askYesNo(Strings(10500).arg(title, QDir::toNativeSeparators(target)))) return {};
        target = chooseAnother(Strings(10501).arg(title), target);  // Choose …
    }
    return target;
}
