#pragma once

// What the earlier versions of the program, each named by its program year, leave in the registry: the file
// type of the project files, the program's registration and paths, its uninstall entry, its settings key and
// traces in the desktop's caches and lists. The year stands in each row as "¤¤¤¤".

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

#include "platform/registry.h"

class Messages;

/// One row of the footprint.
struct QH5_Enviroment_part {
    std::int32_t key = -99;  ///< the root's handle (`RegistryRoot`), -99 while unset
    QString Path = "UNSET";  ///< the key below the root
    /// The value: "STANDARD" the key's default value, "ALL" every value of the key, "CHAR_FOR_EACH_VERSION"
    /// and "DIGIT_FOR_ALL_ITEM" the lettered or numbered values of a recent list.
    QString Name = "STANDARD";
    QString Value = "FETCH";   ///< the value expected; "FETCH" is not fixed and is read when needed
    std::int32_t RegType = 1;  ///< 0 none, 1 text, 3 bytes, 4 a 32-bit number
    QString user = "UNSET";    ///< the account whose part of the registry a row of HKEY_USERS is in

    QString GetValue_from_REG(int) const { return "Cant read yet!"; }
    bool Exist_This_REG(int) const { return false; }

    RegistryRoot root() const { return static_cast<RegistryRoot>(key); }
    bool operator==(const QH5_Enviroment_part&) const = default;
};

/// A text value that the registration of a version writes.
struct RegistryText {
    RegistryRoot root;
    QString path;
    QString name;  ///< empty for the key's default value
    QString value;
    bool operator==(const RegistryText&) const = default;
};

/// The footprint of the earlier versions 2007, 2010, 2012 and 2013, which it finds and removes. The running
/// version is not among them, so removing one never touches its settings; only `Vallmark_Delete` does.
class QH5_Enviroment {
public:
    explicit QH5_Enviroment(Messages& messages);

    static constexpr int YearText_Nr = 4;
    static inline const QString yearMark = QStringLiteral("¤¤¤¤");

    /// The year at a place 0 to 5 of the year list; places 0 and 5 hold 0, which names no version.
    int YearText(int position) const { return years_.at(position); }
    /// As `CheckIfAllVesionExist` last found it.
    bool ProgramVersionExist(int myYear) const;
    int Version_Nr() const { return 3; }
    const QString& Version(int slot) const { return versions_.at(slot - 1); }
    void setVersion(int slot, const QString& text) { versions_.at(slot - 1) = text; }
    int RegPosition_Nr() const { return 46; }
    const QH5_Enviroment_part& RegPosition(int row) const { return rows_.at(row - 1); }
    void setRegPosition(int row, const QH5_Enviroment_part& part) { rows_.at(row - 1) = part; }

    /// The icon of the project files of the version that the desktop's list of extensions names.
    QString Standard_Icon();
    void setStandard_Icon(const QString& ValueIn);
    /// The version of the newest of the four years that `extensionValue` names, or "".
    static QString iconYear(QString extensionValue);

    void CheckIfAllVesionExist();
    bool CheckIfOneVesionExist(int myYear) const;
    /// Registers the program in `RootDir` as the version 2012, whatever version runs.
    void SetActQH5(const QString& RootDir);
    static QList<RegistryText> registrationOf(const std::array<QH5_Enviroment_part, 46>& rows,
                                              const QString& RootDir);
    /// Deletes the maker's keys of the current user, the running version's settings too. False when they
    /// are still there.
    bool Vallmark_Delete();
    /// Deletes the keys of the version at a place of the year list. The replacement is not used. False when
    /// a key is still there after its deletion.
    bool ProgramVersionDelete(int YearIndex, int ReplacementYearIndex);
    /// 1 when the key is gone, 0 when it stays.
    int DeleteAKeyAndSUBKeys(RegistryRoot key, const QString& Path);
    QVariant GETUSERID() const { return {}; }
    QVariant GetRegistryValue(RegistryRoot key, const QString& KeyName, const QString& ValueName,
                              const QVariant& DefaultValue = {}) const;

    /// Adds every key below it, each with its values, to the listing.
    void GetRecursiveSubkeys(RegistryRoot hRoot, const QString& key_name);
    /// The listing becomes that of the key, its values and all below it.
    void GetKeyAndSubKey(RegistryRoot hRoot, QString key_name);
    QString GetEnumValue(RegistryRoot hRoot, const QString& key_name) const;
    /// One line for each value: its name, data and type.
    static QString valueLines(const QList<RegistryValue>& values);
    const QString& listing() const { return listing_; }
    void RecursiveDeleteKey(RegistryRoot section, QString key_name);

    const std::array<QH5_Enviroment_part, 46>& rows() const { return rows_; }

private:
    void DeleteAllSubKeys(RegistryRoot root, const QString& path);

    Messages& messages_;
    std::array<QH5_Enviroment_part, 46> rows_;
    std::array<int, 6> years_{0, 2007, 2010, 2012, 2013, 0};
    std::array<bool, 4> present_{};  ///< for 2007, 2010, 2012 and 2013
    std::array<QString, 3> versions_;
    QString listing_;
    QString Standard_Icon_;
};
