/*
 * Finds, registers and removes yearly versions of the program in the Windows registry, and lists
 * registry keys as text. A table of 46 rows, built once by the constructor, describes what one
 * version leaves there, with a mark where the year belongs. Checking and deleting put a year in
 * place of the mark and walk the rows, while registering turns them into a list of texts for one
 * folder and then writes it. Rows under HKEY_USERS are in the table, but these walks skip them.
 * The listing functions do not use the table: they gather their text in a shared member that the
 * outer call resets first.
 */
#include "core/settings/program_versions.h"

#include <QCoreApplication>

#include "core/messages.h"

namespace {

// The place of a year here is also its place in present_, so both must keep the same order and
// length. iconYear() relies on the rising order too.
constexpr int olderYears[] = {2007, 2010, 2012, 2013};
constexpr QChar Q = u'"';
constexpr auto crLf = "\r\n";
// The roots as plain integers, the form in which a row holds its key and is compared with users.
constexpr auto classesRoot = static_cast<std::int32_t>(RegistryRoot::ClassesRoot);
constexpr auto currentUser = static_cast<std::int32_t>(RegistryRoot::CurrentUser);
constexpr auto localMachine = static_cast<std::int32_t>(RegistryRoot::LocalMachine);
constexpr auto users = static_cast<std::int32_t>(RegistryRoot::Users);

// The text comes in by value since replace() edits in place: the row keeps its mark and can serve
// the next year.
QString withYear(QString text, const QString& year) { return text.replace(QH5_Enviroment::yearMark, year); }

/// The account of the rows of HKEY_USERS, which every operation passes over.
const QString fixedAccount;

// Rows are picked by number, both further down in this function and through RegPosition(), so a
// row put in or moved shifts what those numbers mean. The initialiser fills indices 0 to 34, and
// the assignments after it fill 35 to 45.
std::array<QH5_Enviroment_part, 46> footprint() {
    const QString program = "C:\\Program Files\\QH5 ¤¤¤¤\\QH5_¤¤¤¤.EXE";
    const QString command = program + " %1";
    const QString exe = "C:\\Program Files\\QH5 ¤¤¤¤\\Qh5_¤¤¤¤.exe";
    const QString explorer = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";
    const QString muiCache = "Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache";
    const QString openWithList = explorer + "FileExts\\.qh5\\OpenWithList";
    const QString recentDocs = explorer + "RecentDocs\\.qh5";
    const QString classesCommand = "SOFTWARE\\Classes\\Applications\\QH5_¤¤¤¤.EXE\\shell\\open\\command";
    const QString uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Qh5_¤¤¤¤";
    const QString tracing = "SOFTWARE\\Microsoft\\Tracing\\";
    const QString openCommand = Q + exe + Q + " " + Q + "%1" + Q;
    // One of the two leading quotes is made a QString, since + joins text only when an operand is
    // a string.
    const QString extensions = Q + QString(Q) + exe + Q + "   ^.qh5" + Q;
    using Part = QH5_Enviroment_part;
    const auto row = [](std::int32_t root, QString path, QString name, QString value, std::int32_t type) {
        return Part{.key = root, .Path = path, .Name = name, .Value = value, .RegType = type};
    };
    std::array<Part, 46> rows{
        row(classesRoot, ".QH5", "STANDARD", "QH5_¤¤¤¤", 1),
        row(classesRoot, "Applications\\QH5_¤¤¤¤.EXE\\shell\\open\\command", "STANDARD", command, 1),
        row(classesRoot, "QH5_¤¤¤¤", "STANDARD", "QH5_¤¤¤¤ Program", 1),
        row(classesRoot, "QH5_¤¤¤¤\\DefaultIcon", "STANDARD", "C:\\Program Files\\QH5 ¤¤¤¤\\QH5.ICO", 1),
        row(classesRoot, "QH5_¤¤¤¤\\shell\\open\\command", "STANDARD", command, 1),
        row(classesRoot, muiCache, program, "QH5_¤¤¤¤.EXE", 1),
        row(currentUser, "Software\\Vallmark\\QH5_¤¤¤¤", "ALL", "ALL", 1),
        row(currentUser, "Software\\Classes\\Applications\\Qh5_¤¤¤¤.exe\\shell\\open\\command", "ALL",
            openCommand, 1),
        row(currentUser, "Software\\Classes\\" + muiCache, program, "QH5_¤¤¤¤.EXE", 1),
        row(currentUser, explorer + "ComDlg32\\OpenSavePidlMRU\\qh5", "ALL", "FETCH", 1),
        row(currentUser, openWithList, "CHAR_FOR_EACH_VERSION", "Qh5_¤¤¤¤.exe", 1),
        row(currentUser, openWithList, "MRUList", "ALL_OF(11)", 1),
        row(currentUser, explorer + "FileExts\\.qh5\\OpenWithProgids", "Qh5_¤¤¤¤", "", 0),
        row(currentUser, explorer + "FileExts\\.qh5\\UserChoice", "Progid", "Applications\\qh5_¤¤¤¤.exe", 0),
        row(currentUser, explorer + "MenuOrder\\Favorites\\QH5", "Order", "FETCH", 3),
        row(currentUser, recentDocs, "DIGIT_FOR_ALL_ITEM", "FETCH", 3),
        row(currentUser, recentDocs, "MRUListEx", "FETCH", 3),
        row(currentUser, "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS", "qh5", extensions, 1),
        row(localMachine, "Vallmark\\QH5_¤¤¤¤\\FirstDate", "STANDARD", "DATE", 1),
        row(localMachine, "Vallmark\\QH5_¤¤¤¤\\GlobDontUseReg", "STANDARD", "", 1),
        row(localMachine, "Vallmark\\QH5_¤¤¤¤\\Savearea", "STANDARD", "C:\\Program Files\\QH5 ¤¤¤¤\\", 1),
        row(localMachine, "SOFTWARE\\Classes\\.qh5", "STANDARD", "QH5_¤¤¤¤", 1),
        row(localMachine, classesCommand, "STANDARD", command, 1),
        row(localMachine, "SOFTWARE\\Classes\\QH5_¤¤¤¤\\DefaultIcon", "STANDARD", program, 1),
        row(localMachine, classesCommand, "STANDARD", command, 1),
        row(localMachine, "SOFTWARE\\Classes\\QH5_¤¤¤¤\\shell", "STANDARD", "open", 1),
        row(localMachine, "SOFTWARE\\Classes\\QH5_¤¤¤¤\\shell\\open\\command", "STANDARD", command, 1),
        row(localMachine, tracing + "Qh5_¤¤¤¤ 1 8_RASAPI32", "ALL", "FETCH", 1),
        row(localMachine, tracing + "Qh5_¤¤¤¤ 1 8_RASMANCS", "ALL", "FETCH", 1),
        row(localMachine, tracing + "qh5_¤¤¤¤_RASAPI32", "ALL", "FETCH", 1),
        row(localMachine, tracing + "qh5_¤¤¤¤_RASMANCS", "ALL", "FETCH", 1),
        row(localMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qh5_¤¤¤¤.exe", "STANDARD",
            "c:\\Program Files\\qh5 ¤¤¤¤\\QH5_¤¤¤¤.EXE", 1),
        row(localMachine, uninstall, "DisplayName", "Qh5_¤¤¤¤", 1),
        row(localMachine, uninstall, "EstimatedSize", "FETCH", 4),
        row(localMachine, uninstall, "UninstallString",
            "C:\\Windows\\ViXUnin.exe C:\\Program Files\\QH5 ¤¤¤¤\\Vinstall.log", 1),
    };
    // The same footprint in one account's part of the registry.
    const auto inAccount = [&](Part part, const QString& account = fixedAccount) {
        // The part is a copy, so the row it was taken from keeps its own root. The new root is
        // what makes the version check, the deletion and the registration pass the row over.
        part.key = users;
        part.user = account;
        return part;
    };
    Part settings = rows[6];
    settings.Value = "FETCH";
    Part command37 = rows[7];
    command37.Name = "STANDARD";
    command37.Value += Q;
    rows[35] = inAccount(settings);
    rows[36] = inAccount(command37);
    // The counter numbers rows from 1, the array from 0. Row 38 fills index 37 from index 8, and
    // row 43 fills index 42 from index 13.
    for (int row = 38; row <= 43; ++row) rows[row - 1] = inAccount(rows[row - 30]);
    rows[43] = inAccount(rows[17]);
    // Copied after command37 got its new name and value, so it carries both and differs only in
    // its path.
    Part classes = command37;
    classes.Path = "Applications\\Qh5_¤¤¤¤.exe\\shell\\open\\command";
    rows[44] = inAccount(classes, fixedAccount + "_Classes");
    rows[45] = inAccount(rows[5], fixedAccount + "_Classes");
    return rows;
}

// The registry knows a key's default value by an empty name; the table writes STANDARD for it.
QString valueName(const QString& name) { return name == "STANDARD" ? QString() : name; }

// The numbers are the Windows type codes. Those without a case, such as 11 for REG_QWORD, give
// UNKNOWN.
QString typeName(int type) {
    switch (type) {
        case 0: return "REG_NONE";
        case 1: return "REG_SZ";
        case 2: return "REG_EXPAND_SZ";
        case 3: return "REG_BINARY";
        case 4: return "DWORD";
        case 6: return "REG_LINK";
        case 7: return "REG_MULTI_SZ";
        case 8: return "REG_RESOURCE_LIST";
        case 10: return "REG_RESOURCE_REQUIREMENTS_LIST";
        default: return "UNKNOWN";
    }
}

// Keeps what stands before the first NUL. A list is joined with NULs first, so of "a" and "b" only
// "a" is left.
QString textOf(const QVariant& data) {
    const QString text =
        data.typeId() == QMetaType::QStringList ? data.toStringList().join(QChar(u'\0')) : data.toString();
    return text.section(QChar(u'\0'), 0, 0);
}

QString dataText(const RegistryValue& value) {
    switch (value.type) {
        case 0:
        case 6: return {};
        case 3: {
            const QByteArray bytes = value.data.toByteArray();
            QString shown;
            // Shows at most 19 bytes and leaves out the last one: 5 bytes give 4 characters, 30
            // give 19. With no bytes the bound is -1 and the loop does not run. The cast to
            // unsigned matters where char is signed, since a byte such as 0xE5 would otherwise
            // count as below 32 and show as a dot.
            for (qsizetype at = 0; at < std::min<qsizetype>(19, bytes.size() - 1); ++at)
                shown += static_cast<unsigned char>(bytes[at]) < 32 ? QChar('.')
                                                                    : QChar(static_cast<uchar>(bytes[at]));
            return shown;
        }
        // Only the digits are raised to capitals, so 255 reads 0xFF and the prefix keeps its small
        // x.
        case 4: return "0x" + QString::number(value.data.toUInt(), 16).toUpper();
        case 1:
        case 2:
        case 7:
        case 8:
        case 10: return textOf(value.data);
        // Drops the last character. The minimum keeps the count at 0 for an empty text, as
        // chopped() must not be asked for more than there is.
        default: return value.data.toString().chopped(std::min<qsizetype>(1, value.data.toString().size()));
    }
}

// Takes off one backslash at most. Callers need this before they add "\" and a subkey's name, or
// look for the parent.
QString withoutTrailingSlash(QString path) {
    if (path.endsWith('\\')) path.chop(1);
    return path;
}

}  // namespace

QH5_Enviroment::QH5_Enviroment(Messages& messages) : messages_(messages), rows_(footprint()) {}

// Answers from the latest CheckIfAllVesionExist() without reading the registry, so that must run
// first and again after a change. A year outside the table gives false.
bool QH5_Enviroment::ProgramVersionExist(int myYear) const {
    for (std::size_t at = 0; at < std::size(olderYears); ++at)
        if (olderYears[at] == myYear) return present_[at];
    return false;
}

void QH5_Enviroment::CheckIfAllVesionExist() {
    for (std::size_t at = 0; at < std::size(olderYears); ++at)
        present_[at] = CheckIfOneVesionExist(olderYears[at]);
}

// One trace is enough. A row counts through its path or its value name; a year that stands only in
// the row's data, as for ".QH5", proves nothing.
bool QH5_Enviroment::CheckIfOneVesionExist(int myYear) const {
    const QString year = QString::number(myYear);
    for (const QH5_Enviroment_part& row : rows_) {
        if (row.key == users) continue;
        const QString path = withYear(row.Path, year), name = withYear(row.Name, year);
        // A path that holds the year belongs to that version alone, so it is enough that the key
        // opens.
        if (path.contains(year)) {
            if (registryKeyOpens(row.root(), path)) return true;
        } else if (name.contains(year)) {
            // A key that other programs share tells of the version only by the value named after it.
            for (const RegistryValue& value : registryValues(row.root(), path))
                if (value.name.compare(name, Qt::CaseInsensitive) == 0) return true;
        }
    }
    return false;
}

bool QH5_Enviroment::ProgramVersionDelete(int YearIndex, int) {
    const QString year = QString::number(YearText(YearIndex));
    // Stays true when no key is found: nothing left to remove counts as success.
    bool deleted = true;
    for (const QH5_Enviroment_part& row : rows_) {
        if (row.key == users) continue;
        const QString path = withYear(row.Path, year);
        // A key shared with other programs or versions stays, even where a value is named after the year.
        if (!path.contains(year) || !registryKeyOpens(row.root(), path)) continue;
        // A failure is remembered but does not stop the loop, so the remaining keys still get
        // their turn. Several rows can share a path, as the three uninstall rows do: once the
        // first has removed the key, the others find it closed and are skipped, not counted as
        // failures.
        if (DeleteAKeyAndSUBKeys(row.root(), path) != 1) deleted = false;
    }
    return deleted;
}

// Removes nothing itself: it only tells the user when the key cannot be opened. The subkeys go
// with their key in deleteRegistryTree().
void QH5_Enviroment::DeleteAllSubKeys(RegistryRoot root, const QString& path) {
    if (!registryKeyOpens(root, path)) messages_.informPlainly("Error opening key '" + path + "'");
}

int QH5_Enviroment::DeleteAKeyAndSUBKeys(RegistryRoot key, const QString& Path) {
    // The message does not end the call; the deletion is tried in any case and alone decides the
    // result.
    DeleteAllSubKeys(key, Path);
    // Done only when the key is no longer there: one that lacks the rights to go stays.
    return deleteRegistryTree(key, Path) ? 1 : 0;
}

// Takes the key above the versions' own keys, so the current user's settings of all years go
// together.
bool QH5_Enviroment::Vallmark_Delete() {
    return DeleteAKeyAndSUBKeys(RegistryRoot::CurrentUser, "Software\\Vallmark") == 1;
}

void QH5_Enviroment::RecursiveDeleteKey(RegistryRoot section, QString key_name) {
    key_name = withoutTrailingSlash(key_name);
    DeleteAllSubKeys(section, key_name);
    // The trailing backslash must be gone by now: in "A\B\" the last one would give "A\B", the key
    // itself, as its parent. A name without a backslash lies directly under the root and has no
    // parent to check.
    const qsizetype last = key_name.lastIndexOf('\\');
    if (last >= 0 && !registryKeyOpens(section, key_name.left(last))) {
        messages_.informPlainly("Error opening parent key");
        return;
    }
    deleteRegistryTree(section, key_name);
}

// Names are compared without regard to case, as the registry does. The default comes back both
// when no value has the name and when the value's type has no case here.
QVariant QH5_Enviroment::GetRegistryValue(RegistryRoot key, const QString& KeyName, const QString& ValueName,
                                          const QVariant& DefaultValue) const {
    for (const RegistryValue& value : registryValues(key, KeyName)) {
        if (value.name.compare(ValueName, Qt::CaseInsensitive) != 0) continue;
        switch (value.type) {
            case 1:
            case 2: return textOf(value.data);
            // Every string of the list, each after a NUL but the first.
            case 7: return value.data.toStringList().join(QChar(u'\0'));
            case 3: return value.data.toByteArray();
            case 4: return value.data.toInt();
            default: return DefaultValue;
        }
    }
    return DefaultValue;
}

QString QH5_Enviroment::iconYear(QString extensionValue) {
    extensionValue.remove(Q).remove(' ');
    QString year;
    // The loop runs on after a match, so the latest year wins: a text with both 2007 and 2012
    // gives 2012. Without a known year the result is empty, and withYear() then just takes the
    // mark out.
    for (int older : olderYears)
        if (extensionValue.contains(QString::number(older))) year = QString::number(older);
    return year;
}

// Works the path out from the table's template and does not read the registered icon. The year
// comes from the program that the EXTENSIONS value names for the file type.
QString QH5_Enviroment::Standard_Icon() {
    const QH5_Enviroment_part& extensions = RegPosition(18);
    QString value;
    if (registryKeyOpens(extensions.root(), extensions.Path))
        value = GetRegistryValue(extensions.root(), extensions.Path, extensions.Name).toString();
    Standard_Icon_ = withYear(RegPosition(4).Value, iconYear(value));
    return Standard_Icon_;
}

void QH5_Enviroment::setStandard_Icon(const QString& ValueIn) {
    Standard_Icon_ = ValueIn;
    const QH5_Enviroment_part& extensions = RegPosition(18);
    const QString value = GetRegistryValue(extensions.root(), extensions.Path, extensions.Name).toString();
    const QH5_Enviroment_part& icon = RegPosition(4);
    // The empty name addresses the key's default value, where Windows looks for the icon of a file
    // type.
    writeRegistryText(icon.root(), withYear(icon.Path, iconYear(value)), {}, ValueIn);
}

// Only works out the texts and writes nothing, so the result can be looked at before SetActQH5()
// carries it out. RootDir comes without a trailing backslash, as the patterns end before theirs.
QList<RegistryText> QH5_Enviroment::registrationOf(const std::array<QH5_Enviroment_part, 46>& rows,
                                                   const QString& RootDir) {
    // The year must be put in last, because both folder patterns contain the mark and would no
    // longer match. With RootDir "D:\Q", "C:\Program Files\QH5 ¤¤¤¤\QH5.ICO" becomes
    // "D:\Q\QH5.ICO".
    const auto placed = [&RootDir](QString text) {
        return text.replace("C:\\Program Files\\QH5 ¤¤¤¤\\Qh5_¤¤¤¤.exe", RootDir + "\\Qh5_¤¤¤¤.exe")
            .replace("C:\\Program Files\\QH5 ¤¤¤¤", RootDir)
            .replace(yearMark, "2012");
    };
    QList<RegistryText> writes;
    // Takes only plain text rows (type 1) that have a value of their own to write, which FETCH
    // rows lack.
    for (const QH5_Enviroment_part& row : rows)
        if (row.Value != "FETCH" && row.RegType == 1 && row.key != users)
            writes.append(
                RegistryText{row.root(), placed(row.Path), valueName(placed(row.Name)), placed(row.Value)});
    return writes;
}

void QH5_Enviroment::SetActQH5(const QString& RootDir) {
    for (const RegistryText& text : registrationOf(rows_, RootDir))
        writeRegistryText(text.root, text.path, text.name, text.value);
}

QString QH5_Enviroment::valueLines(const QList<RegistryValue>& values) {
    QString lines;
    for (const RegistryValue& value : values) {
        const QString data = dataText(value);
        // Leaves out a default value that holds nothing. A named value is listed even when empty,
        // since its name alone tells something.
        if (value.name.isEmpty() && value.data.toString().isEmpty() && value.data.toByteArray().isEmpty())
            continue;
        lines += '\t' + (value.name.isEmpty() ? QString("(Default)") : value.name) + ": \t" + data + "\t [" +
                 typeName(value.type) + "]" + crLf;
    }
    return lines;
}

QString QH5_Enviroment::GetEnumValue(RegistryRoot hRoot, const QString& key_name) const {
    return valueLines(registryValues(hRoot, key_name));
}

void QH5_Enviroment::GetKeyAndSubKey(RegistryRoot hRoot, QString key_name) {
    key_name = withoutTrailingSlash(key_name);
    // Starts the text afresh; the recursion below only appends.
    listing_ = key_name + crLf;
    // The values already end with a line break, so the extra one leaves a blank line after them.
    if (const QString values = GetEnumValue(hRoot, key_name); !values.isEmpty()) listing_ += values + crLf;
    GetRecursiveSubkeys(hRoot, key_name);
}

// Goes depth first, so a key's whole branch stands before its next sibling. A key that does not
// open ends its branch quietly, with its name already listed by the caller.
void QH5_Enviroment::GetRecursiveSubkeys(RegistryRoot hRoot, const QString& key_name) {
    if (!registryKeyOpens(hRoot, key_name)) return;
    for (const QString& name : registrySubkeys(hRoot, key_name)) {
        // Keeps the windows responsive during a long walk. Event handlers therefore run in the
        // middle of it, and whatever they do to listing_ shows in the result.
        QCoreApplication::processEvents();
        const QString below = key_name + "\\" + name;
        listing_ += below + crLf;
        if (const QString values = GetEnumValue(hRoot, below); !values.isEmpty()) listing_ += values + crLf;
        GetRecursiveSubkeys(hRoot, below);
    }
}
