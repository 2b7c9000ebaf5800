#pragma once
// Character sets at the boundary of the exchange files. Our files are
// ISO-8859-1; files from other programs are often UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kob {

// The text with every character that ISO-8859-1 cannot hold replaced by its
// nearest Latin-1 form (typographic quotes and dashes by their plain forms,
// "€" by "EUR", accented letters of other scripts by their base letter, ...)
// or by "?" when there is none. ersetzt grows by the number of characters
// replaced, so the user can be told once per file.
QString Latin1Ersatz(QStringView text, int &ersetzt);

// Bytes of an imported file as text: UTF-8 when the bytes are valid UTF-8 and
// hold a non-ASCII byte (a byte-order mark counts, and is dropped), otherwise
// ISO-8859-1.
QString ImportDekodieren(const QByteArray &daten);

// The one-time notice after an export that had to replace characters.
QString ErsatzHinweis(int ersetzt);

} // namespace kob
