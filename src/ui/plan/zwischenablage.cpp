#include "ui/plan/zwischenablage.h"

#include <QMimeData>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QString zelleAlsText(const QString &zelle)
{
    QString text = zelle;
    text.replace(u"\r\n"_s, u"\n"_s);
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'"'))
        return text;
    text.replace(u"\""_s, u"\"\""_s);
    return u'"' + text + u'"';
}

} // namespace

QString TabellenText(const ZellenBlock &block)
{
    QString text;
    for (const QStringList &zeile : block) {
        QStringList zellen;
        for (const QString &zelle : zeile)
            zellen << zelleAlsText(zelle);
        text += zellen.join(u'\t') + u'\n';
    }
    return text;
}

// Reads cell by cell; a quote opens a quoted cell only at the cell's start.
ZellenBlock TabellenZellen(const QString &text)
{
    ZellenBlock block;
    QStringList zeile;
    QString zelle;
    bool zitiert = false;
    bool zellenAnfang = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (zitiert) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                zelle += c, ++i;
            else if (c == u'"')
                zitiert = false;
            else
                zelle += c;
            continue;
        }
        if (c == u'"' && zellenAnfang) {
            zitiert = true;
            zellenAnfang = false;
        } else if (c == u'\t') {
            zeile << zelle;
            zelle.clear();
            zellenAnfang = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            zeile << zelle;
            block << zeile;
            zeile.clear();
            zelle.clear();
            zellenAnfang = true;
        } else {
            zelle += c;
            zellenAnfang = false;
        }
    }
    if (!zellenAnfang || !zeile.isEmpty() || zitiert)
        block << (zeile << zelle);
    for (QStringList &z : block)
        for (QString &inhalt : z)
            inhalt.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    return block;
}

QMimeData *AblageDaten(const ZellenBlock &block)
{
    auto *daten = new QMimeData;
    const QString text = TabellenText(block);
    daten->setText(text);
    // The own cells keep their texts exactly, line breaks and trailing blanks included.
    QString eigen;
    for (const QStringList &zeile : block)
        eigen += zeile.join(QChar(0x1f)) + QChar(0x1e);
    daten->setData(QString::fromLatin1(KobZellenTyp), eigen.toUtf8());
    return daten;
}

ZellenBlock AblageBlock(const QMimeData &daten)
{
    const QString typ = QString::fromLatin1(KobZellenTyp);
    if (!daten.hasFormat(typ))
        return TabellenZellen(daten.text());
    ZellenBlock block;
    const QString eigen = QString::fromUtf8(daten.data(typ));
    QStringList zeilen = eigen.split(QChar(0x1e));
    zeilen.removeLast(); // every row ends with the separator
    for (const QString &zeile : zeilen)
        block << zeile.split(QChar(0x1f));
    return block;
}

} // namespace kob
