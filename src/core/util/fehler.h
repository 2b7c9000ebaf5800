#pragma once
// The one exception type of the program: an expected failure whose German
// message the window shows in a box (conversion errors, file errors).

#include <QString>
#include <stdexcept>

namespace kob {

class Fehler : public std::runtime_error {
public:
    explicit Fehler(const QString &meldung)
        : std::runtime_error(meldung.toStdString()), meldung_(meldung) {}
    const QString &meldung() const { return meldung_; }

private:
    QString meldung_;
};

} // namespace kob
