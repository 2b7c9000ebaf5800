#pragma once
// Splits a cell into its printed lines, one separator at a time.

#include <QString>

namespace kob {

struct ExText {
    QString Anfang;          // text before the first separator, or the whole text
    QString Rest;            // text after the first separator
    bool Vorhanden = false;  // false only when the split text was empty
};

// Splits text at the first occurrence of trenner into rec. A text ending in
// the separator leaves an empty Rest, which gives no further line; the
// separator alone gives one empty line.
void TextTeilen(const QString &trenner, const QString &text, ExText &rec);

} // namespace kob
