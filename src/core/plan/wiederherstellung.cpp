#include "wiederherstellung.h"

#include "dateizugriff.h"
#include "plandokument.h"
#include "planfile.h"
#include "settings/appsettings.h"
#include "util/fehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSet>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QString &gesetzterDatenOrdner()
{
    static QString ordner;
    return ordner;
}

const QString sperrName = u"sperre"_s;
const QString sitzungsPraefix = u"Sitzung-"_s;

std::unique_ptr<QLockFile> neueSperre(const QString &ordner)
{
    auto sperre = std::make_unique<QLockFile>(QDir(ordner).filePath(sperrName));
    // A session lives as long as its program; only a dead process frees it.
    sperre->setStaleLockTime(0);
    return sperre;
}

// Removes the files of a session folder, then its lock, then the folder.
void sitzungsOrdnerEntfernen(const QString &ordner, QLockFile &sperre)
{
    QDir dir(ordner);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (name != sperrName)
            dir.remove(name);
    sperre.unlock();
    dir.removeRecursively();
}

QStringList kopieNamen(const QDir &dir)
{
    QSet<QString> namen;
    for (const QFileInfo &info : dir.entryInfoList({u"Plan*.xml"_s, u"Plan*.json"_s}, QDir::Files))
        namen.insert(info.completeBaseName());
    QStringList liste(namen.begin(), namen.end());
    liste.sort();
    return liste;
}

} // namespace

QString DatenOrdner()
{
    if (!gesetzterDatenOrdner().isEmpty())
        return gesetzterDatenOrdner();
    if (const QString ordner = qEnvironmentVariable("KOB_DATEN"); !ordner.isEmpty())
        return ordner;
    return QFileInfo(StandardKalenderPfad()).absolutePath();
}

void setzeDatenOrdner(const QString &ordner) { gesetzterDatenOrdner() = ordner; }

QString WiederherstellungsOrdner() { return QDir(DatenOrdner()).filePath(u"Wiederherstellung"_s); }

// ---- records ----

DateiStand DateiStand::von(const QString &datei)
{
    const QFileInfo info(datei);
    if (!info.exists())
        return {};
    return {true, info.lastModified().toMSecsSinceEpoch(), info.size()};
}

QByteArray KopieAngaben::alsJson() const
{
    QJsonObject stand{{u"vorhanden"_s, datei.vorhanden},
                      {u"geaendert"_s, datei.geaendertMs},
                      {u"groesse"_s, datei.groesse}};
    QJsonObject o{{u"plan"_s, planName},
                  {u"zeit"_s, zeit.toUTC().toString(Qt::ISODateWithMs)},
                  {u"raum"_s, raum},
                  {u"datei"_s, stand}};
    return QJsonDocument(o).toJson();
}

std::optional<KopieAngaben> KopieAngaben::ausJson(const QByteArray &json)
{
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &fehler);
    if (fehler.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    KopieAngaben a;
    a.planName = o.value(u"plan"_s).toString();
    a.zeit = QDateTime::fromString(o.value(u"zeit"_s).toString(), Qt::ISODateWithMs);
    a.raum = o.value(u"raum"_s).toString();
    const QJsonObject stand = o.value(u"datei"_s).toObject();
    a.datei.vorhanden = stand.value(u"vorhanden"_s).toBool();
    a.datei.geaendertMs = stand.value(u"geaendert"_s).toInteger();
    a.datei.groesse = stand.value(u"groesse"_s).toInteger();
    if (a.planName.isEmpty() || !a.zeit.isValid())
        return std::nullopt;
    return a;
}

Ergebnis KopieLesen(PlanDokument &plan, const QString &planDatei)
{
    QByteArray daten;
    if (const QString meldung = DateiLesen(planDatei, daten); !meldung.isEmpty())
        return {Ergebnis::Status::Fehler, meldung};
    return PlanLesen(plan, daten);
}

std::unique_ptr<PlanDokument> PlanAbzug(const PlanDokument &plan)
{
    auto abzug = std::make_unique<PlanDokument>();
    abzug->setZeilenZahl(plan.zeilenZahl());
    for (int zeile = 0; zeile < plan.zeilenZahl(); ++zeile)
        for (int spalte = 0; spalte < SpaltenZahl; ++spalte)
            abzug->setZelle(zeile, spalte, plan.zelle(zeile, spalte));
    for (int feld = 0; feld < KopfFelder; ++feld)
        abzug->setKopf(KopfFeld(feld), plan.kopf(KopfFeld(feld)));
    return abzug;
}

// ---- this program's session ----

Sitzung::Sitzung(const QString &wiederherstellungsOrdner) : basis_(wiederherstellungsOrdner) {}

Sitzung::~Sitzung() = default;

bool Sitzung::offen() const { return sperre_ && sperre_->isLocked(); }

Ergebnis Sitzung::oeffnen()
{
    if (offen())
        return {};
    QDir basis(basis_);
    if (!basis.mkpath(u"."_s))
        return Ergebnis::fehler(u"Der Ordner \"%1\" kann nicht angelegt werden."_s.arg(basis_));
    // A folder of its own, also for a second session of the same process.
    const QString name = sitzungsPraefix
        + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s) + u'-'
        + QString::number(QCoreApplication::applicationPid());
    QString frei = name;
    for (int n = 2; !basis.mkdir(frei); ++n) {
        if (n > 100)
            return Ergebnis::fehler(u"Im Ordner \"%1\" kann nicht geschrieben werden."_s.arg(basis_));
        frei = name + u'-' + QString::number(n);
    }
    ordner_ = basis.filePath(frei);
    sperre_ = neueSperre(ordner_);
    if (!sperre_->tryLock(0))
        return Ergebnis::fehler(u"Im Ordner \"%1\" kann nicht geschrieben werden."_s.arg(ordner_));
    return {};
}

QString Sitzung::planDatei(int nummer) const
{
    return QDir(ordner_).filePath(u"Plan%1.xml"_s.arg(nummer));
}

QString Sitzung::angabenDatei(int nummer) const
{
    return QDir(ordner_).filePath(u"Plan%1.json"_s.arg(nummer));
}

QString Sitzung::schreiben(int nummer, const QByteArray &plan, const KopieAngaben &angaben)
{
    if (const Ergebnis e = oeffnen(); !e.ok())
        return e.meldung;
    // The record first: a copy found is always one whose record was written.
    if (QString meldung = DateiSchreiben(angabenDatei(nummer), angaben.alsJson());
        !meldung.isEmpty())
        return meldung;
    return DateiSchreiben(planDatei(nummer), plan);
}

Ergebnis Sitzung::sichern(int nummer, const PlanDokument &plan, const QString &planName,
                          int aktuellesJahr)
{
    KopieAngaben angaben;
    angaben.planName = planName;
    angaben.zeit = QDateTime::currentDateTimeUtc();
    angaben.raum = plan.kopf(KfRaum);
    if (!planName.startsWith(u"Temp"_s))
        angaben.datei = DateiStand::von(planName);
    QByteArray text;
    try {
        // The school address is not read back; the copy needs none.
        text = PlanText(plan, SchulAdresse{}, aktuellesJahr);
    } catch (const Fehler &f) {
        return Ergebnis::fehler(f.meldung());
    }
    if (QString meldung = schreiben(nummer, text, angaben); !meldung.isEmpty())
        return Ergebnis::fehler(meldung, Ergebnis::Status::OrdnerFehler);
    return {};
}

bool Sitzung::uebernehmen(int nummer, const WiederherstellbareKopie &kopie)
{
    if (!oeffnen().ok())
        return false;
    entfernen(nummer);
    return QFile::rename(kopie.angabenDatei, angabenDatei(nummer))
        && QFile::rename(kopie.planDatei, planDatei(nummer));
}

void Sitzung::entfernen(int nummer)
{
    if (ordner_.isEmpty())
        return;
    // The plan first, so that no copy is ever found without its record.
    QFile::remove(planDatei(nummer));
    QFile::remove(angabenDatei(nummer));
}

void Sitzung::beenden()
{
    if (!offen())
        return;
    if (kopieNamen(QDir(ordner_)).isEmpty())
        sitzungsOrdnerEntfernen(ordner_, *sperre_);
    else
        sperre_->unlock();
}

// ---- the copies of ended sessions ----

struct Wiederherstellung::FremdeSitzung {
    QString ordner;
    std::unique_ptr<QLockFile> sperre;
    bool behalten = false; // holds a damaged copy that could not be moved aside
};

Wiederherstellung::Wiederherstellung(const QString &wiederherstellungsOrdner, const QString &ausser)
    : basis_(wiederherstellungsOrdner)
{
    const QDir basis(basis_);
    const QString eigene = QFileInfo(ausser).fileName();
    for (const QString &name : basis.entryList({sitzungsPraefix + u'*'}, QDir::Dirs, QDir::Name)) {
        if (name == eigene)
            continue;
        auto sitzung = std::make_unique<FremdeSitzung>();
        sitzung->ordner = basis.filePath(name);
        sitzung->sperre = neueSperre(sitzung->ordner);
        if (!sitzung->sperre->tryLock(0))
            continue; // a running program's session, or one we may not touch
        sitzungLesen(*sitzung);
        sitzungen_.push_back(std::move(sitzung));
    }
}

Wiederherstellung::~Wiederherstellung() = default;

QString Wiederherstellung::beschaedigtOrdner() const
{
    return QDir(basis_).filePath(u"Beschädigt"_s);
}

void Wiederherstellung::sitzungLesen(FremdeSitzung &sitzung)
{
    const QDir dir(sitzung.ordner);
    const QString sitzungsName = dir.dirName();
    for (const QString &name : kopieNamen(dir)) {
        WiederherstellbareKopie kopie;
        kopie.planDatei = dir.filePath(name + u".xml"_s);
        kopie.angabenDatei = dir.filePath(name + u".json"_s);
        QString grund;
        QByteArray json;
        std::optional<KopieAngaben> angaben;
        if (!QFile::exists(kopie.planDatei))
            grund = u"Die Kopie des Plans fehlt."_s;
        else if (!DateiLesen(kopie.angabenDatei, json).isEmpty()
                 || !(angaben = KopieAngaben::ausJson(json)))
            grund = u"Die Angaben zur Kopie fehlen oder sind unlesbar."_s;
        else if (PlanDokument probe; !KopieLesen(probe, kopie.planDatei).ok())
            grund = u"Die Kopie ist beschädigt oder unvollständig."_s;
        if (!grund.isEmpty()) {
            sitzung.behalten |= !beiseiteLegenAus(kopie, sitzungsName, grund);
            continue;
        }
        kopie.angaben = *angaben;
        kopien_.push_back(kopie);
    }
}

// Moves what there is of a copy into the folder for damaged copies and
// reports it once; false when some of it had to stay where it was.
bool Wiederherstellung::beiseiteLegenAus(const WiederherstellbareKopie &kopie,
                                         const QString &sitzung, const QString &grund)
{
    QDir ziel(beschaedigtOrdner());
    ziel.mkpath(u"."_s);
    QString gemeldet;
    bool alles = true;
    for (const QString &datei : {kopie.planDatei, kopie.angabenDatei}) {
        if (!QFile::exists(datei))
            continue;
        const QString neu = ziel.filePath(sitzung + u'-' + QFileInfo(datei).fileName());
        const bool bewegt = QFile::rename(datei, neu);
        alles &= bewegt;
        if (gemeldet.isEmpty())
            gemeldet = bewegt ? neu : datei;
    }
    beschaedigt_.push_back({gemeldet, grund});
    return alles;
}

void Wiederherstellung::beiseiteLegen(const WiederherstellbareKopie &kopie, const QString &grund)
{
    const QDir herkunft = QFileInfo(kopie.planDatei).dir();
    const bool bewegt = beiseiteLegenAus(kopie, herkunft.dirName(), grund);
    for (const auto &sitzung : sitzungen_)
        if (QDir(sitzung->ordner) == herkunft)
            sitzung->behalten |= !bewegt;
}

void Wiederherstellung::sitzungenEntfernen()
{
    for (const auto &sitzung : sitzungen_)
        if (!sitzung->behalten)
            sitzungsOrdnerEntfernen(sitzung->ordner, *sitzung->sperre);
    freigeben();
}

void Wiederherstellung::verwerfen()
{
    for (const WiederherstellbareKopie &kopie : kopien_) {
        QFile::remove(kopie.planDatei);
        QFile::remove(kopie.angabenDatei);
    }
    kopien_.clear();
    sitzungenEntfernen();
}

void Wiederherstellung::abschliessen()
{
    kopien_.clear();
    sitzungenEntfernen();
}

void Wiederherstellung::freigeben()
{
    for (const auto &sitzung : sitzungen_)
        sitzung->sperre->unlock();
    sitzungen_.clear();
}

} // namespace kob
