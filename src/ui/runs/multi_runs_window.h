#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "project/which_project.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class Workspace;
struct VariantWorkbookOutcome;

/// Multi runs: the variant columns of a workbook's "Input data", calculated side by side, with their
/// results written into the output sheets of the same workbook, which is then shown. The project the run
/// began from then holds the last variant, as changed, so that leaving it asks to save. The run has no stop
/// command; a window closed during its run stops it, and it changes nothing.
class MultiRunsWindow : public QDialog {
public:
    MultiRunsWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~MultiRunsWindow() override;

    /// Create: the input sheet from the open project, and the output sheets.
    void create();
    /// Run: the variant columns from the first to the last.
    void run();
    bool busy() const;
    QLineEdit* path() const { return path_; }
    /// Shows the filled workbook.
    std::function<void(const QString& path)> showWorkbook;

private:
    void finish(const QString& path, const VariantWorkbookOutcome& outcome, const QString& failure,
                const WhichProject& started);
    /// Saves the results where the workbook could not take them, under a name the user gives; the name they
    /// went under, or empty when they were given up.
    QString keepResults(const QString& path, const VariantWorkbookOutcome& outcome);
    /// The same, asked over `parent` in a window titled `title`; where they are given up, `reason` says why
    /// they could not be saved.
    static QString keepResults(QWidget* parent, const QString& title, const QString& path,
                               const VariantWorkbookOutcome& outcome, QString& reason);

    Workspace& workspace_;
    QLineEdit* path_;
    QLineEdit* first_;
    QLineEdit* last_;
    QCheckBox* total_;
    QCheckBox* day_;
    QCheckBox* night_;
    QListWidget* notes_;
    QPushButton* run_;
    QProgressBar* progress_;  ///< how many variants are calculated, while the workbook is not in view
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    std::thread worker_;
};
