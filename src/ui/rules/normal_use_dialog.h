#pragma once

#include <functional>

#include "project/rules/normal_use.h"
#include "ui/kit/dialog.h"

/// What the values window tells of a building in normal use, sentence by sentence. An empty sentence is not
/// shown.
struct NormalUseSentences {
    QString Minbyggnad;             ///< its kind and size
    QString AntalLägenheter;        ///< its flats
    QString AntalPeroner;           ///< the persons in it
    QString Uppdelning;             ///< its user parts
    QString Innomhustemperatur;     ///< the indoor temperatures in operation
    QString Innomhustemperatur_Of;  ///< and out of it
};
NormalUseSentences normalUseSentences(const BEN_Class& record, float totalArea);

/// The levels of normal use for the building, in words.
class NormalUseValues : public Dialog {
public:
    NormalUseValues(const BEN_Class& record, float totalArea, QWidget* parent);
};

/// The kind of building whose normal use the input follows, with its flats or the shares of its user parts.
class NormalUseDialog : public DraftDialog<BEN_Class> {
public:
    NormalUseDialog(const BEN_Class& working, float totalArea, QWidget* parent);

private:
    float totalArea_;
};

/// Opens the normal-use window beside `opener`, on the record that `record` gives. The window keeps its own
/// flats and shares from one opening to the next; OK gives the record the kind of building chosen.
NormalUseDialog* editNormalUse(Dialog* opener, std::function<BEN_Class&()> record, float totalArea);
