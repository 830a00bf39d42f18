#pragma once

#include <QDialog>
#include <QStringList>

class Workspace;

/// The rows of a section of the authorities' requirements that are listed: those before the first row "§",
/// and at most 300.
QStringList listedAuthorityRows(const QStringList& section);

/// One section of what the authorities require, under a heading, with a way to their home page.
class AuthorityTexts : public QDialog {
public:
    AuthorityTexts(const QStringList& section, const QString& heading, const QString& subheading,
                   QWidget* parent);
};

/// Section 1 under the heading of all the requirements.
void showAuthorityRequirements(QWidget* parent, Workspace& workspace);
/// Section 1, 2 or 3 under its own heading.
void showAuthoritySection(QWidget* parent, Workspace& workspace, int section);
