/*
 * Encodes a two-colour test picture into JPEG bytes in memory with libjpeg, and can write such
 * bytes to a file. Every row of the picture is alike, so one row buffer is filled and written for
 * each scanline.
 */
#pragma once
// Writes small JPEG pictures for the logo tests with libjpeg itself.

#include <QByteArray>
#include <QString>
#include <QFile>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace kobtest {

// A picture of the given size: left half red, right half blue (or grey
// levels when grau is set).
inline QByteArray jpegBild(int breite, int hoehe, bool grau = false)
{
    jpeg_compress_struct info;
    jpeg_error_mgr fehler;
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    unsigned char *puffer = nullptr;
    unsigned long groesse = 0;
    // libjpeg allocates the buffer itself and sets puffer and groesse, so both are read only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&info, &puffer, &groesse);
    info.image_width = JDIMENSION(breite);
    info.image_height = JDIMENSION(hoehe);
    info.input_components = grau ? 1 : 3;
    info.in_color_space = grau ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so the colour fields are set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> zeile(size_t(breite) * info.input_components);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < breite; ++x) {
            if (grau) {
                // For breite 5, breite / 2 is 2, so columns 0 and 1 get 40 and columns 2 to 4 get
                // 200.
                zeile[size_t(x)] = x < breite / 2 ? 40 : 200;
            } else {
                unsigned char *p = &zeile[size_t(x) * 3];
                p[0] = x < breite / 2 ? 255 : 0;
                p[1] = 0;
                p[2] = x < breite / 2 ? 0 : 255;
            }
        }
        JSAMPROW z = zeile.data();
        jpeg_write_scanlines(&info, &z, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray ergebnis(reinterpret_cast<const char *>(puffer), qsizetype(groesse));
    jpeg_destroy_compress(&info);
    // The buffer is freed only after its bytes were copied into ergebnis.
    std::free(puffer);
    return ergebnis;
}

inline bool schreibe(const QString &datei, const QByteArray &daten)
{
    QFile f(datei);
    // Returns false if the file cannot be opened or fewer bytes were written than given.
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

} // namespace kobtest
