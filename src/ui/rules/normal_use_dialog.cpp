#include "ui/rules/normal_use_dialog.h"

#include <QLabel>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/edit_beside.h"

namespace {

using enum NormalUseType;

bool hasFlats(NormalUseType type) { return type == House || type == Flats; }
bool hasParts(NormalUseType type) { return type == Preschool || type == School || type == University; }
int partsOf(NormalUseType type) { return type == School ? 4 : 3; }

/// "21°C i kök och 18°C i idrott", for the user parts of the building.
QString temperaturesByPart(const BEN_Class& record, float NormalUseOfPart::*temperature) {
    QStringList parts;
    for (int part = 1; part <= record.building().AntalRumsTyper; ++part)
        parts << Strings(32236).arg(numberText(record.part(part).*temperature),  // %1°C in %2
                                    BrukarAreadelsNamn(record.ByggnadsIndex, part));
    return parts.join(" " + Strings(31638) + " ");  // and
}

/// ". The mean temperature if the simulation does not divide the building into rooms is" `mean`.
QString meanText(float mean) { return ". " + Strings(32238).arg(formatFixed(mean, 1) + " °C"); }

}  // namespace

NormalUseSentences normalUseSentences(const BEN_Class& record, float totalArea) {
    const NormalUseType type = record.ByggnadsIndex;
    NormalUseSentences said;
    said.Minbyggnad =
        Strings(32220).arg(ByggnadstypsNamn(type), numberText(totalArea));  // The building is of type

    float flats = 0;
    for (int rooms : Range<1, 5>{}) flats += record.AntalLägenheter(rooms);
    if (hasFlats(type)) {
        // One flat of one to five rooms or more, then several of them
        constexpr int one = 32222, many = 32227;
        QString list;
        for (int rooms : Range<1, 5>{}) {
            const float count = record.AntalLägenheter(rooms);
            if (count == 1) list += Strings(one + rooms - 1).arg(1);
            if (count > 1) list += Strings(many + rooms - 1).arg(numberText(count));
        }
        QString text = Strings(32221).arg(list);  // The building has
        text.back() = '.';
        said.AntalLägenheter = text;
    }
    if (hasFlats(type) && flats == 0) {
        said.AntalLägenheter = Strings(32232);  // The building has no dwellings!
        said.AntalPeroner = Strings(32233);     // No people!
    } else {
        // Counted by flat in dwellings, else by the building's whole floor area.
        said.AntalPeroner =
            Strings(32234).arg(numberText(record.AntalPersoner_Totalt(totalArea)));  // Number of people
    }
    if (hasParts(type)) {
        const int count = partsOf(type);
        QStringList shares;
        for (int part = 1; part <= count; ++part)
            shares << BrukarAreadelsNamn(type, part) + ": " + numberText(record.AndelArea(part)) + " %";
        said.Uppdelning =
            Strings(32235).arg(QString::number(count), shares.join(", "));  // consists of user parts
    }

    const NormalUseOfBuilding building = record.building();
    const NormalUseOfPart mean = record.mean();
    if (building.AntalRumsTyper > 1)
        said.Innomhustemperatur = Strings(32239).arg(  // Indoor temperature shall be at least
            temperaturesByPart(record, &NormalUseOfPart::Innetemperatur) + meanText(mean.Innetemperatur));
    else
        said.Innomhustemperatur = Strings(32239).arg(numberText(mean.Innetemperatur_EjDrift) + " °C");
    if (building.Innetemperatur_Tid != 24)
        // Indoor temperature when nobody is there; the hours people are present
        said.Innomhustemperatur_Of =
            Strings(32240).arg(temperaturesByPart(record, &NormalUseOfPart::Innetemperatur_EjDrift) +
                               meanText(mean.Innetemperatur_EjDrift)) +
            ". " + Strings(32241).arg(numberText(building.Innetemperatur_Tid));
    return said;
}

NormalUseValues::NormalUseValues(const BEN_Class& record, float totalArea, QWidget* parent)
    : Dialog("BEN_Show", parent, Buttons::None) {
    const NormalUseSentences said = normalUseSentences(record, totalArea);
    const QList<std::pair<const char*, QString>> lines{{"Minbyggnad", said.Minbyggnad},
                                                       {"AntalLägenheter", said.AntalLägenheter},
                                                       {"AntalPeroner", said.AntalPeroner},
                                                       {"Uppdelning", said.Uppdelning},
                                                       {"Innomhustemperatur", said.Innomhustemperatur},
                                                       {"Innomhustemperatur_Of", said.Innomhustemperatur_Of}};
    for (const auto& [name, text] : lines)
        if (!text.isEmpty()) {
            QLabel* label = bindings().label(text);
            label->setWordWrap(true);
            label->setMinimumWidth(480);
            form().add(label).named(name);
        }
}

NormalUseDialog::NormalUseDialog(const BEN_Class& working, float totalArea, QWidget* parent)
    : DraftDialog("Ben", working, parent), totalArea_(totalArea) {
    form().heading(Strings(32242));  // The building's energy use in normal use and a normal year
    form().heading("BEN");
    Options types;
    for (int type = 0; type <= static_cast<int>(University); ++type)
        types << Option(type, ByggnadstypsNamn(static_cast<NormalUseType>(type)));
    form().choice(Strings(32243) /* Type of building */, draft().ByggnadsIndex, types).named("BType");
    form()
        .choice(Strings(32244) /* Version of BEN */, {[] { return 0; }, [](int) {}},
                {{0, BEN_Class::BEN_Version}})
        .named("BenVariant");

    Form flats = form().group(Strings(32245));  // Number of flats in the building
    constexpr int sizes = 32246;                // one-room flats to flats of five rooms or more
    for (int rooms : Range<1, 5>{})
        flats
            .number(Strings(sizes + rooms - 1),
                    [this, rooms]() -> float& { return draft().AntalLägenheter(rooms); }, {.min = 0})
            .named("AntalLägenheter" + QString::number(rooms));
    flats.visibleIf([this] { return hasFlats(draft().ByggnadsIndex); });

    Form shares = form().group(Strings(32251));  // Share of area
    for (int part : Range<1, 4>{}) {
        Row row = shares.number([this, part] { return BrukarAreadelsNamn(draft().ByggnadsIndex, part); },
                                [this, part]() -> float& { return draft().AndelArea(part); }, {.unit = "%"});
        row.named("AreaAndel" + QString::number(part));
        if (part == 4) row.visibleIf([this] { return draft().ByggnadsIndex == School; });
    }
    shares.visibleIf([this] { return hasParts(draft().ByggnadsIndex); });

    form().note(Strings(32252));  // In dwellings 4 kWh/m² is added for airing
    // The levels stand beside this dialog, as they were when asked for.
    addButton(Strings(32253) /* Show the levels for my building */, [this] {
        showBeside<NormalUseValues>(this, [this] { return new NormalUseValues(draft(), totalArea_, this); });
    })->setObjectName("ShowBEN");
    buttonBox()->button(QDialogButtonBox::Ok)->setText(Strings(32254));     // Put these values into the input
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(3361));  // Cancel
}

NormalUseDialog* editNormalUse(Dialog* opener, std::function<BEN_Class&()> record, float totalArea) {
    // The flats and shares typed last serve the next opening, whichever building it is for.
    static BEN_Class working;
    return editBesideOpener<NormalUseDialog>(
        opener,
        [&] {
            working.ByggnadsIndex = record().ByggnadsIndex;
            auto* dialog = new NormalUseDialog(working, totalArea, opener);
            // Cancel too keeps what was typed in the window for the next time.
            QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { working = dialog->draft(); });
            return dialog;
        },
        [record](const NormalUseDialog& dialog) { record().ByggnadsIndex = dialog.draft().ByggnadsIndex; });
}
