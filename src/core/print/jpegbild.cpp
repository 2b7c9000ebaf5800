#include "core/print/jpegbild.h"

#include "core/util/fehler.h"
#include "core/util/systemgrund.h"

#include <QFile>

#include <csetjmp>
#include <jpeglib.h>
#include <jerror.h>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// A logo larger than this is refused rather than allocated.
constexpr unsigned long long groesstePixelzahl = 100ull * 1000 * 1000;

// libjpeg's code of the first problem; nichtUnterstuetzt marks a picture that
// decodes but that we refuse.
struct Fehlerverwalter {
    jpeg_error_mgr pub;
    std::jmp_buf sprung;
    int code = 0;
    bool nichtUnterstuetzt = false;
};

void fehlerAusgang(j_common_ptr info)
{
    auto *verwalter = reinterpret_cast<Fehlerverwalter *>(info->err);
    verwalter->code = info->err->msg_code;
    std::longjmp(verwalter->sprung, 1);
}

// libjpeg only warns about damaged data (a file cut short, corrupt entropy
// data) and fills the rest with grey; a logo printed half grey is no success,
// so a warning ends the decoding like an error. Trace messages are ignored.
void meldungAusgeben(j_common_ptr info, int stufe)
{
    if (stufe < 0)
        fehlerAusgang(info);
}

QString grundAufDeutsch(const Fehlerverwalter &verwalter)
{
    if (verwalter.nichtUnterstuetzt)
        return u"Bildgröße oder Farbaufbau wird nicht unterstützt"_s;
    switch (verwalter.code) {
    case JERR_NO_SOI:
    case JERR_NOT_COMPILED:
        return u"die Datei ist kein JPEG-Bild"_s;
    case JERR_INPUT_EMPTY:
    case JERR_INPUT_EOF:
    case JWRN_JPEG_EOF:
        return u"das Bild endet vorzeitig, die Datei ist unvollständig"_s;
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_IN_COLORSPACE:
    case JERR_BAD_J_COLORSPACE:
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return u"Bildgröße oder Farbaufbau wird nicht unterstützt"_s;
    default:
        return u"die Bilddaten sind beschädigt (Fehler %1 der JPEG-Bibliothek)"_s.arg(
            verwalter.code);
    }
}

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
    verwalter->pub.emit_message = meldungAusgeben;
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
        verwalter->nichtUnterstuetzt = true;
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
        if (jpeg_read_scanlines(&info, zeile, 1) != 1) {
            verwalter->code = JWRN_JPEG_EOF;
            jpeg_destroy_decompress(&info);
            return false;
        }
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
        throw Fehler(u"Das Bild kann nicht als JPEG-Bild gelesen werden: %1."_s.arg(
            grundAufDeutsch(verwalter)));
    }
    return bild;
}

Bild JpegDateiLesen(const QString &dateiName)
{
    QFile datei(dateiName);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(u"Die Datei „%1“ kann nicht gelesen werden: %2."_s.arg(dateiName,
                                                                           DateiGrund(datei)));
    try {
        return JpegDekodieren(datei.readAll());
    } catch (const Fehler &f) {
        throw Fehler(u"„%1“: %2"_s.arg(dateiName, f.meldung()));
    }
}

} // namespace kob
