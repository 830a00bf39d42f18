#pragma once

#include <QWidget>

/// The flag of a language's country, drawn in proportions 3:5: Sweden, Germany and Estonia for their
/// languages, the United Kingdom for English and any other.
class LanguageFlag : public QWidget {
public:
    /// Without `withEstonia` Estonian shows the flag of the United Kingdom too, as in the installation's
    /// choice of language, which has flags for Swedish and German only.
    explicit LanguageFlag(QWidget* parent = nullptr, bool withEstonia = true);
    void setLanguage(const QString& language);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    enum class Flag { UnitedKingdom, Sweden, Germany, Estonia };
    Flag flag_ = Flag::UnitedKingdom;
    bool withEstonia_;
};
