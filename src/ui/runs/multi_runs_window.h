#pragma once

#include <QDialog>
#include <atomic>
#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class SeriesRunner;
class Workspace;

/// Multi runs: the variant columns of a workbook's "Input data", calculated side by side, with their
/// results written into the output sheets of the same workbook. The open project then holds the last
/// variant, as changed, so that leaving it asks to save.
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

private:
    Workspace& workspace_;
    QLineEdit* path_;
    QLineEdit* first_;
    QLineEdit* last_;
    QCheckBox* total_;
    QCheckBox* day_;
    QCheckBox* night_;
    QListWidget* notes_;
    QPushButton* run_;
    SeriesRunner* runner_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};
