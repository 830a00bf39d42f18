#pragma once

#include "ui/kit/dialog.h"

/// The rules of BBR 2006:12 on energy, one section at a time, in a summary of our own.
class LegacyRuleTextWindow : public Dialog {
public:
    explicit LegacyRuleTextWindow(QWidget* parent);

private:
    int SelectedPage = 0;  ///< the section shown
};

/// The titles of the sections, in the order of the list.
QStringList legacyRuleTextTitles();
/// The text of a section.
QString legacyRuleText(int page);
