/*
 * Gathers the bytes of a post-code file in memory and writes them out with save(). Each call
 * appends, so the order of the calls is the layout of the file.
 */
#pragma once

#include <QTemporaryDir>

#include "climate/municipality_table.h"
#include "platform/code_page.h"
#include "platform/files.h"

/// A post-code file of the layout that the table reads: counts, shifted texts, 16-byte records.
class PostCodeFile {
public:
    void count16(int n) { add<std::int16_t>(static_cast<std::int16_t>(n)); }
    void text(const QString& name) {
        const QByteArray latin = toAnsi(name);
        // The length goes first and counts bytes of the converted text, not characters of the
        // QString.
        count16(static_cast<int>(latin.size()));
        for (char c : latin)
            bytes_ += static_cast<char>(static_cast<unsigned char>(c) - PostNr_Class::textOffset);
    }
    void record(std::int16_t county, std::int16_t place, float latitude, float longitude,
                std::int32_t number) {
        // 2 + 2 + 4 + 4 + 4 = 16 bytes, added field by field so that no padding can slip in.
        add(county), add(place), add(latitude), add(longitude), add(number);
    }
    template <class T>
    void add(T value) {
        // Copies the value as it lies in memory, so the byte order is the machine's.
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    QString save(const QTemporaryDir& folder) const {
        const QString path = folder.filePath("as.bin");
        writeFile(path, bytes_);
        return path;
    }

private:
    QByteArray bytes_;
};
