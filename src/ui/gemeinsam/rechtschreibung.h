#pragma once
// Spell checking of the typed German text on Hunspell, with the Austrian
// dictionary (the German one where only that is installed), a personal word
// list and the words ignored for the session. Answers are cached, so checking
// a cell again as the teacher types costs a hash lookup a word.

#include "core/plan/plansuche.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

class Hunspell;

namespace kob {

class Rechtschreibung : public QObject {
    Q_OBJECT
public:
    // ordner: the folders to look for de_AT.aff/.dic, then de_DE, in order;
    // eigeneListe: the personal word list (UTF-8, one word a line).
    Rechtschreibung(const QStringList &ordner, const QString &eigeneListe,
                    QObject *parent = nullptr);
    ~Rechtschreibung() override;

    // The system's dictionary folders, and the word list in the data folder.
    static QStringList standardOrdner();
    static QString standardListe();

    // Whether a dictionary was found; when not, every word counts as right
    // and hinweis() says so in one line for the status bar.
    bool aktiv() const { return hunspell_ != nullptr; }
    QString hinweis() const { return hinweis_; }
    QString sprache() const { return sprache_; } // "de_AT", "de_DE" or empty

    bool richtig(const QString &wort);
    // Whether the word of text is misspelt, with a dot behind it where it
    // needs one ("bzw.").
    bool falsch(QStringView text, const WortStelle &wort);
    // The words of text that are not right (with a dot behind a word that
    // needs it, "bzw.").
    std::vector<WortStelle> fehler(QStringView text);
    QStringList vorschlaege(const QString &wort, int hoechstens = 5);

    // To the personal list, kept at once; false when the list could not be
    // written (the word is right for this session all the same).
    bool hinzufuegen(const QString &wort);
    void ignorieren(const QString &wort);  // for this session
    QStringList eigeneWoerter() const { return eigene_; }

signals:
    // A word became right: marks shown so far may be wrong now.
    void woerterGeaendert();

private:
    bool laden(const QString &aff, const QString &dic);
    void eigeneListeLesen();
    bool eigeneListeSchreiben() const;
    bool hunspellKennt(const QString &wort);
    bool teileRichtig(const QString &wort);
    std::string kodiert(const QString &wort) const;
    QString dekodiert(const std::string &wort) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    QString sprache_;
    QString hinweis_;
    QString listenDatei_;
    QStringList eigene_;
    QSet<QString> ignoriert_;
    QHash<QString, bool> bekannt_;
};

} // namespace kob
