#pragma once

#include <QString>
#include <functional>

class Messages;

/// Lets the user choose a file to save to, starting from `path`. Empty when the user cancels.
using SavePathChooser = std::function<QString(const QString& title, const QString& path)>;

/// `target`, or what the user chooses in its place while it is write-protected or a folder. `title` says what
/// is being saved. Empty when the user gives up.
QString EnsureWritablePath(QString target, const QString& title, Messages& messages,
                           const SavePathChooser& chooseAnother);
