#pragma once

#include <functional>

#include "ui/kit/prompts.h"

class Adress;

/// Asks for a file of one kind, beginning in the projects' folder, and hands it to an action. Cancelling does
/// nothing. An Error of the action is reported after the text `failure`, if there is one.
class FileChoice {
public:
    using Use = std::function<void(const QString& path)>;

    FileChoice(QWidget* parent, Adress& folders, const QString& description, QString suffix);

    void load(const QString& failure, const Use& use);
    void save(const QString& failure, const Use& use);

private:
    void hand(const QString& path, const QString& failure, const Use& use);

    Prompts prompts_;
    Adress& folders_;
    QString filter_;
    QString suffix_;
};
