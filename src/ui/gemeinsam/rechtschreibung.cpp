#include "ui/gemeinsam/rechtschreibung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

#include <hunspell/hunspell.hxx>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList sprachen{u"de_AT"_s, u"de_DE"_s};

bool istLatin1(const QString &kodierung)
{
    const QString k = kodierung.toUpper().remove(u'-').remove(u'_');
    return k == u"ISO88591"_s || k == u"LATIN1"_s;
}

} // namespace

Rechtschreibung::Rechtschreibung(const QStringList &ordner, const QString &eigeneListe,
                                 QObject *parent)
    : QObject(parent), listenDatei_(eigeneListe)
{
    for (const QString &sprache : sprachen) {
        for (const QString &o : ordner) {
            const QString basis = QDir(o).filePath(sprache);
            if (QFileInfo::exists(basis + u".aff"_s) && QFileInfo::exists(basis + u".dic"_s)
                && laden(basis + u".aff"_s, basis + u".dic"_s)) {
                sprache_ = sprache;
                break;
            }
        }
        if (aktiv())
            break;
    }
    if (!aktiv()) {
        hinweis_ = u"Rechtschreibprüfung aus: kein deutsches Wörterbuch installiert "
                   u"(hunspell-de-at)."_s;
        return;
    }
    eigeneListeLesen();
}

Rechtschreibung::~Rechtschreibung() = default;

QStringList Rechtschreibung::standardOrdner()
{
    return {u"/usr/share/hunspell"_s, u"/usr/share/myspell/dicts"_s, u"/usr/share/myspell"_s};
}

QString Rechtschreibung::standardListe()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(u"woerterbuch.txt"_s);
}

bool Rechtschreibung::laden(const QString &aff, const QString &dic)
{
    auto h = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                        QFile::encodeName(dic).constData());
    const QString kodierung = QString::fromLatin1(h->get_dic_encoding());
    if (kodierung.compare(u"UTF-8"_s, Qt::CaseInsensitive) != 0 && !istLatin1(kodierung))
        return false; // a dictionary we could not pass words to
    utf8_ = !istLatin1(kodierung);
    hunspell_ = std::move(h);
    return true;
}

std::string Rechtschreibung::kodiert(const QString &wort) const
{
    return utf8_ ? wort.toStdString() : wort.toLatin1().toStdString();
}

QString Rechtschreibung::dekodiert(const std::string &wort) const
{
    return utf8_ ? QString::fromStdString(wort)
                 : QString::fromLatin1(wort.data(), qsizetype(wort.size()));
}

void Rechtschreibung::eigeneListeLesen()
{
    QFile datei(listenDatei_);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream ein(&datei);
    ein.setEncoding(QStringConverter::Utf8);
    QString zeile;
    while (ein.readLineInto(&zeile)) {
        const QString wort = zeile.trimmed();
        if (wort.isEmpty() || eigene_.contains(wort))
            continue;
        eigene_ << wort;
        hunspell_->add(kodiert(wort));
    }
}

bool Rechtschreibung::eigeneListeSchreiben() const
{
    QDir().mkpath(QFileInfo(listenDatei_).absolutePath());
    QSaveFile datei(listenDatei_);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString &wort : eigene_)
        datei.write(wort.toUtf8() + '\n');
    return datei.commit();
}

bool Rechtschreibung::hunspellKennt(const QString &wort)
{
    // A Latin-1 dictionary has no word with other letters to know or miss.
    if (!utf8_ && std::any_of(wort.begin(), wort.end(), [](QChar c) { return c.unicode() > 0xff; }))
        return true;
    return hunspell_->spell(kodiert(wort));
}

// A compound with hyphens is right when each part is, leaving out the parts
// that are not checked at all (capitals, digits).
bool Rechtschreibung::teileRichtig(const QString &wort)
{
    if (!wort.contains(u'-'))
        return false;
    const QStringList teile = wort.split(u'-', Qt::SkipEmptyParts);
    return std::all_of(teile.begin(), teile.end(), [this](const QString &teil) {
        return pruefbareWoerter(teil).empty() || hunspellKennt(teil);
    });
}

bool Rechtschreibung::richtig(const QString &wort)
{
    if (!aktiv())
        return true;
    const auto gemerkt = bekannt_.constFind(wort);
    if (gemerkt != bekannt_.cend())
        return *gemerkt;
    const bool ok = ignoriert_.contains(wort) || hunspellKennt(wort) || teileRichtig(wort);
    bekannt_.insert(wort, ok);
    return ok;
}

std::vector<WortStelle> Rechtschreibung::fehler(QStringView text)
{
    std::vector<WortStelle> falsch;
    if (!aktiv())
        return falsch;
    for (const WortStelle &w : pruefbareWoerter(text)) {
        if (this->falsch(text, w))
            falsch.push_back(w);
    }
    return falsch;
}

bool Rechtschreibung::falsch(QStringView text, const WortStelle &w)
{
    const QString wort = text.mid(w.position, w.laenge).toString();
    if (richtig(wort))
        return false;
    const qsizetype ende = w.position + w.laenge;
    return !(ende < text.size() && text.at(ende) == u'.' && richtig(wort + u'.'));
}

QStringList Rechtschreibung::vorschlaege(const QString &wort, int hoechstens)
{
    QStringList liste;
    if (!aktiv())
        return liste;
    for (const std::string &v : hunspell_->suggest(kodiert(wort))) {
        if (liste.size() >= hoechstens)
            break;
        liste << dekodiert(v);
    }
    return liste;
}

bool Rechtschreibung::hinzufuegen(const QString &wort)
{
    if (!aktiv() || wort.isEmpty())
        return false;
    bool gespeichert = true;
    if (!eigene_.contains(wort)) {
        eigene_ << wort;
        gespeichert = eigeneListeSchreiben();
        hunspell_->add(kodiert(wort));
    }
    bekannt_.clear(); // compounds and dotted forms of the word change too
    emit woerterGeaendert();
    return gespeichert;
}

void Rechtschreibung::ignorieren(const QString &wort)
{
    if (!aktiv() || wort.isEmpty())
        return;
    ignoriert_.insert(wort);
    bekannt_.insert(wort, true);
    emit woerterGeaendert();
}

} // namespace kob
