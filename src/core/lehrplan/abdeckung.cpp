#include "core/lehrplan/abdeckung.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// A name from the curriculum stays in its field.
QString feld(const QString &text)
{
    QString f = text;
    for (QChar &c : f)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return f;
}

QString zahl(const std::optional<int> &wert)
{
    return wert ? QString::number(*wert) : QString();
}

} // namespace

QString AbdeckungsTabelle(const Stundenbilanz &bilanz)
{
    QString text = u"Kompetenzbereich\tBezeichnung\tgeplant\tSoll\n"_s;
    for (const BereichStand &b : bilanz.bereiche())
        text += feld(b.id) + u'\t' + feld(b.name) + u'\t' + QString::number(b.geplant) + u'\t'
                + zahl(b.mindestens) + u'\n';
    text += u"Summe\t\t"_s + QString::number(bilanz.geplant()) + u'\t'
            + zahl(bilanz.stufenStunden()) + u'\n';
    return text;
}

QString LehrplanDateiDesPlans(const QString &planDatei, const QString &angabe)
{
    if (angabe.isEmpty() || QDir::isAbsolutePath(angabe))
        return QDir::cleanPath(angabe);
    return QDir::cleanPath(QFileInfo(planDatei).absoluteDir().filePath(angabe));
}

QString LehrplanAngabeFuer(const QString &planDatei, const QString &lehrplanDatei)
{
    const QDir ordner = QFileInfo(planDatei).absoluteDir();
    const QString absolut = QDir::cleanPath(QFileInfo(lehrplanDatei).absoluteFilePath());
    const QString relativ = ordner.relativeFilePath(absolut);
    return relativ.startsWith(u"../"_s) || relativ == u".."_s || QDir::isAbsolutePath(relativ)
               ? absolut
               : relativ;
}

} // namespace kob
