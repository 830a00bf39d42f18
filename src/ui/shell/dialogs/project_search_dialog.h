#pragma once

#include <QDialog>

class Adress;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

/// Walks drives, folders and files, and shows of the project file clicked its version, date, descriptions and
/// climate, without opening it. The open project is never touched.
class ProjectSearchDialog : public QDialog {
public:
    ProjectSearchDialog(const Adress& folders, QWidget* parent);

    /// Shows what the file says of itself.
    void showFile(const QString& name);

private:
    void showFolder(const QString& folder);
    void applyMask();

    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* files_;
    QLineEdit* mask_;
    QLabel* mainVersion_;
    QLabel* partVersion_;
    QLabel* date_;
    QList<QLabel*> descriptions_;
    QLabel* climateFile_;
    QLabel* site_;
    QString folder_;
};
