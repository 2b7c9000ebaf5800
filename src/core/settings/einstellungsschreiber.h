#pragma once
// Writing into the settings store: what is to change is noted first, value by
// value with the name the teacher knows it by, and then written at once, so
// that a store that cannot be written is named with every value that is lost,
// instead of dropping them without a word.

#include "core/util/ergebnis.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace kob {

class EinstellungsSchreiber {
public:
    explicit EinstellungsSchreiber(QSettings &speicher) : speicher_(speicher) {}

    // The store, to read what it holds while the values are noted.
    QSettings &speicher() const { return speicher_; }

    // The value under the key ("Name" or "Gruppe/Name"); bezeichnung is how
    // a message names it ("Lehrgänge").
    void setzen(const QString &schluessel, const QVariant &wert, const QString &bezeichnung);
    // The key leaves the store, so that what lies below it holds again.
    void entfernen(const QString &schluessel, const QString &bezeichnung);

    // Writes every noted value that changes the store, and nothing when none
    // does. A settings file that did not read in full is kept once first
    // (FehlerhafteEinstellungenAufheben). When the store cannot be written,
    // it is left as it was and the message names its file, why, and each
    // value whose change is lost.
    Ergebnis schreiben();

private:
    struct Eintrag {
        QString schluessel;
        std::optional<QVariant> wert; // none: remove the key
        QString bezeichnung;
    };
    bool aendert(const Eintrag &e) const;
    void anwenden(const std::vector<Eintrag> &eintraege);
    QStringList bezeichnungen(const std::vector<Eintrag> &eintraege) const;
    Ergebnis nichtGeschrieben(const std::vector<Eintrag> &eintraege) const;

    QSettings &speicher_;
    std::vector<Eintrag> eintraege_;
};

} // namespace kob
