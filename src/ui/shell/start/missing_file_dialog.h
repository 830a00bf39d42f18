#pragma once

#include <optional>

#include "project/library/libraries.h"
#include "ui/kit/dialog.h"

/// The user has chosen to end the program before it was up. It is no Error, so that nothing reports it.
struct StartAbandoned {};

class QLabel;

/// Ending the program, and the reset that ends it, are offered only while no project is open.
enum class WaysOut { WithProjectOpen, AtStart };

/// Lets the user point out a library file that is not where the settings say.
class MissingFileDialog : public DraftDialog<LocatedFile> {
public:
    static constexpr int endProgram = 2;  ///< a result, beside Accepted and Rejected
    static constexpr int skipped = 3;     ///< the user goes on without the file; Rejected is the close box

    MissingFileDialog(QWidget* parent, const MissingFile& missing, WaysOut waysOut);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool confirm() override;
    void listFolder(const QString& folder);
    void typeFolder(const QString& text);
    void leaveFolder();
    void browse();
    void paintInItsOwnColours(QLabel* greeting, QLabel* description);

    MissingFile missing_;
    QString pattern_;
    QStringList names_;
    QString listed_;  ///< the folder whose files are listed
};

struct ProgramSettings;

/// Gives nothing when the user goes on without the file. Throws StartAbandoned. The box for the default
/// place, as OK last left it, is kept with the settings: a window closed by its frame goes by it.
std::optional<LocatedFile> locateMissingFile(QWidget* parent, const MissingFile& missing, WaysOut waysOut,
                                             ProgramSettings& settings);

/// How far `name` begins as `sought` does, letter case aside: one more than the letters they share from the
/// start, at most two more than the shorter has; 0 when they begin differently.
int nameScore(const QString& sought, const QString& name);
/// The name that is `sought`, or else the first with the highest score.
QString closestName(const QStringList& names, const QString& sought);
