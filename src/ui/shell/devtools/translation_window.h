#pragma once

#include <QDialog>

/// An empty window for trying out machine translation: a list and two Swedish sample texts. It translates
/// nothing itself.
class TranslationWindow : public QDialog {
public:
    explicit TranslationWindow(QWidget* parent);
};
