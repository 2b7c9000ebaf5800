#pragma once
// The message by which a second start hands its plans to the program already
// running: a first line naming the format, then the plans as one JSON array of
// strings on one line, so that a name may hold any character, a line break
// included. The receiver answers Bestaetigung once it has taken the plans.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace kob {

namespace planuebergabe {

inline constexpr QByteArrayView Bestaetigung = "OK\n";

QByteArray nachricht(const QStringList &plaene);

// What the bytes received so far hold: not yet a whole message (more may
// come), none of this format, or the plans of a whole message.
enum class Stand { Unvollstaendig, Fremd, Vollstaendig };
struct Gelesen {
    Stand stand = Stand::Unvollstaendig;
    QStringList plaene;
};
// Fremd: not a handover of this format (another version, a stray connection,
// or more than Hoechstlaenge bytes); the receiver closes without an answer.
inline constexpr qsizetype Hoechstlaenge = 1 << 20;
Gelesen lesen(const QByteArray &bisher);

} // namespace planuebergabe

} // namespace kob
