#include "core/plan/wiederherstellung.h"

#include "core/plan/dateizugriff.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <signal.h>
#elif defined(Q_OS_WIN)
#include <qt_windows.h>
#endif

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

// How long a program may take to write its lock file after creating it.
constexpr qint64 SchreibfristMs = 10 * 1000;

bool prozessLebt(qint64 pid)
{
#if defined(Q_OS_UNIX)
    if (pid != qint64(pid_t(pid)))
        return false; // no process has such a number
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#elif defined(Q_OS_WIN)
    HANDLE prozess = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!prozess)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool lebt = WaitForSingleObject(prozess, 0) == WAIT_TIMEOUT;
    CloseHandle(prozess);
    return lebt;
#else
    Q_UNUSED(pid);
    return true; // no way to tell: never touch it
#endif
}

// A description of the plan for a copy whose record says nothing.
QString planBeschreibung(const PlanDokument &plan)
{
    QStringList teile;
    if (const QString klasse = plan.kopf(KfKlasse); !klasse.isEmpty())
        teile << u"Klasse „%1“"_s.arg(klasse);
    if (const QString gegenstand = plan.kopf(KfGegenstand); !gegenstand.isEmpty())
        teile << u"Gegenstand „%1“"_s.arg(gegenstand);
    if (teile.isEmpty())
        return u"ein Plan ohne Namen"_s;
    return u"ein Plan (%1)"_s.arg(teile.join(u", "_s));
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
                  {u"neu"_s, neu},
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
    // Records of earlier versions say it by the name alone: a saved plan's is a full path.
    a.neu = o.contains(u"neu"_s) ? o.value(u"neu"_s).toBool() : QDir::isRelativePath(a.planName);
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

QString KopieAngaben::planNameAus(const QByteArray &json)
{
    if (const auto angaben = ausJson(json))
        return angaben->planName;
    static const QRegularExpression paar(uR"re("plan"\s*:\s*("(?:[^"\\]|\\.)*"))re"_s);
    const QRegularExpressionMatch treffer = paar.match(QString::fromUtf8(json));
    if (!treffer.hasMatch())
        return {};
    // The quoted text as the JSON reader takes it, escapes and all.
    const QJsonDocument wert = QJsonDocument::fromJson('[' + treffer.captured(1).toUtf8() + ']');
    return wert.array().at(0).toString();
}

SitzungsZugriff SitzungSperren(QLockFile &sperre)
{
    if (sperre.tryLock(0))
        return SitzungsZugriff::Voll;
    const QString datei = sperre.fileName();
    if (!QFileInfo::exists(datei)) // no lock and none can be made: the folder is not writable
        return SitzungsZugriff::Lesend;
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (sperre.getLockInfo(&pid, &rechner, &programm) && pid > 0) {
        const bool hier = rechner.isEmpty() || rechner == QSysInfo::machineHostName();
        if (!hier || prozessLebt(pid))
            return SitzungsZugriff::Keiner;
        // Ended, and still the lock could not be replaced.
        return SitzungsZugriff::Lesend;
    }
    // Empty or unreadable: a program that is writing it right now, or one
    // that died (or a disk that filled up) before it was written.
    const QDateTime geschrieben = QFileInfo(datei).lastModified();
    if (qAbs(geschrieben.msecsTo(QDateTime::currentDateTime())) < SchreibfristMs)
        return SitzungsZugriff::Keiner;
    if (sperre.removeStaleLockFile() && sperre.tryLock(0))
        return SitzungsZugriff::Voll;
    return SitzungsZugriff::Lesend;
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
    angaben.neu = plan.nieGespeichert();
    if (!angaben.neu) {
        angaben.planName = QDir::cleanPath(QFileInfo(planName).absoluteFilePath());
        angaben.datei = DateiStand::von(angaben.planName);
    }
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
    if (kopie.nurLesen || kopie.angabenBeschaedigt || !oeffnen().ok())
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
    bool nurLesen = false; // its folder cannot be written: nothing there is touched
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
        const SitzungsZugriff zugriff = SitzungSperren(*sitzung->sperre);
        if (zugriff == SitzungsZugriff::Keiner)
            continue; // a running program's session
        sitzung->nurLesen = sitzung->behalten = zugriff == SitzungsZugriff::Lesend;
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
    for (const QString &name : kopieNamen(dir)) {
        WiederherstellbareKopie kopie;
        kopie.planDatei = dir.filePath(name + u".xml"_s);
        kopie.angabenDatei = dir.filePath(name + u".json"_s);
        kopie.nurLesen = sitzung.nurLesen;
        PlanDokument probe;
        QString grund;
        if (!QFile::exists(kopie.planDatei))
            grund = u"Die Kopie des Plans fehlt."_s;
        else if (!KopieLesen(probe, kopie.planDatei).ok())
            grund = u"Die Kopie ist beschädigt oder unvollständig."_s;
        if (!grund.isEmpty()) {
            legeBeiseite(sitzung, kopie, grund);
            continue;
        }
        angabenLesen(kopie, probe);
        kopien_.push_back(kopie);
    }
}

// The record of a sound copy; when it is missing or damaged, the plan's name
// as far as it can be read, and the copy's own time.
void Wiederherstellung::angabenLesen(WiederherstellbareKopie &kopie, const PlanDokument &probe)
{
    QByteArray json;
    const bool gelesen = DateiLesen(kopie.angabenDatei, json).isEmpty();
    if (std::optional<KopieAngaben> angaben; gelesen && (angaben = KopieAngaben::ausJson(json))) {
        kopie.angaben = *angaben;
        kopie.anzeigeName = angaben->planName;
        return;
    }
    kopie.angabenBeschaedigt = true;
    kopie.angaben.planName = gelesen ? KopieAngaben::planNameAus(json) : QString();
    kopie.angaben.zeit = QFileInfo(kopie.planDatei).lastModified().toUTC();
    kopie.anzeigeName = kopie.angaben.planName.isEmpty() ? planBeschreibung(probe)
                                                         : kopie.angaben.planName;
}

void Wiederherstellung::legeBeiseite(FremdeSitzung &sitzung, const WiederherstellbareKopie &kopie,
                                     const QString &grund)
{
    if (sitzung.nurLesen) {
        const QString datei = QFile::exists(kopie.planDatei) ? kopie.planDatei : kopie.angabenDatei;
        beschaedigt_.push_back({datei, grund});
        return;
    }
    sitzung.behalten |= !beiseiteLegenAus(kopie, QDir(sitzung.ordner).dirName(), grund);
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
    for (const auto &sitzung : sitzungen_)
        if (QDir(sitzung->ordner) == herkunft)
            legeBeiseite(*sitzung, kopie, grund);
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
        if (kopie.nurLesen)
            continue;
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
