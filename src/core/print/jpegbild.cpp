#include "jpegbild.h"

#include "util/fehler.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// A logo larger than this is refused rather than allocated.
constexpr unsigned long long groesstePixelzahl = 100ull * 1000 * 1000;

struct Fehlerverwalter {
    jpeg_error_mgr pub;
    std::jmp_buf sprung;
    char meldung[JMSG_LENGTH_MAX];
};

void fehlerAusgang(j_common_ptr info)
{
    auto *verwalter = reinterpret_cast<Fehlerverwalter *>(info->err);
    (*info->err->format_message)(info, verwalter->meldung);
    std::longjmp(verwalter->sprung, 1);
}

void stillesProtokoll(j_common_ptr) {}

// Adobe writes CMYK inverted; libjpeg hands it over as stored.
void cmykZuRgb(const JSAMPLE *quelle, std::uint8_t *ziel, JDIMENSION breite, bool invertiert)
{
    for (JDIMENSION x = 0; x < breite; ++x, quelle += 4, ziel += 3) {
        int c = quelle[0], m = quelle[1], y = quelle[2], k = quelle[3];
        if (!invertiert) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        ziel[0] = std::uint8_t(c * k / 255);
        ziel[1] = std::uint8_t(m * k / 255);
        ziel[2] = std::uint8_t(y * k / 255);
    }
}

// Only plain data lives in this frame between setjmp and a possible jump back;
// the picture is reached through a pointer that never changes.
bool dekodieren(const unsigned char *daten, unsigned long groesse, Bild *bild,
                Fehlerverwalter *verwalter)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&verwalter->pub);
    verwalter->pub.error_exit = fehlerAusgang;
    verwalter->pub.output_message = stillesProtokoll;
    verwalter->meldung[0] = 0;
    if (setjmp(verwalter->sprung)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, daten, groesse);
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0
        || (unsigned long long)info.output_width * info.output_height > groesstePixelzahl
        || info.output_components != (cmyk ? 4 : 3)) {
        std::snprintf(verwalter->meldung, sizeof verwalter->meldung, "%s",
                      "Bildgröße oder Farbaufbau wird nicht unterstützt");
        jpeg_destroy_decompress(&info);
        return false;
    }
    bild->breite = int(info.output_width);
    bild->hoehe = int(info.output_height);
    bild->rgb.assign(std::size_t(info.output_width) * info.output_height * 3, 0xff);
    JSAMPARRAY zeile = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                 JPOOL_IMAGE,
                                                 info.output_width * info.output_components, 1);
    const bool invertiert = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        const JDIMENSION y = info.output_scanline;
        if (jpeg_read_scanlines(&info, zeile, 1) != 1)
            break;
        std::uint8_t *ziel = bild->rgb.data() + std::size_t(y) * info.output_width * 3;
        if (cmyk)
            cmykZuRgb(zeile[0], ziel, info.output_width, invertiert);
        else
            std::copy(zeile[0], zeile[0] + info.output_width * 3, ziel);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

Bild JpegDekodieren(const QByteArray &daten)
{
    if (daten.isEmpty())
        throw Fehler(u"Das Bild ist leer und kein JPEG-Bild."_s);
    Bild bild;
    Fehlerverwalter verwalter;
    if (!dekodieren(reinterpret_cast<const unsigned char *>(daten.constData()),
                    (unsigned long)daten.size(), &bild, &verwalter)) {
        throw Fehler(u"Das Bild kann nicht als JPEG-Bild gelesen werden (%1)."_s.arg(
            QString::fromUtf8(verwalter.meldung)));
    }
    return bild;
}

Bild JpegDateiLesen(const QString &dateiName)
{
    QFile datei(dateiName);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(u"Die Datei „%1“ kann nicht gelesen werden: %2"_s.arg(dateiName,
                                                                          datei.errorString()));
    try {
        return JpegDekodieren(datei.readAll());
    } catch (const Fehler &f) {
        throw Fehler(u"„%1“: %2"_s.arg(dateiName, f.meldung()));
    }
}

} // namespace kob
