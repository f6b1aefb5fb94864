/*
 * Admits only text whose code page 936 length is known and within the limit, repairing the rest in
 * place. Characters that cannot be encoded go first, since their presence makes the length
 * negative; only then is the byte limit applied.
 */
#include "platform/Cp936Validator.h"

#include <algorithm>

#include "platform/QtText.h"

namespace {

qsizetype UnitLength(const QString& text, qsizetype i) {
  return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

}  // namespace

QValidator::State Cp936Validator::validate(QString& input, int& pos) const {
  int length = qttext::Cp936Length(input);
  // With a limit of 4 and an accepted text of 6 bytes, up to 6 pass, so a long text can be
  // shortened but not extended.
  const int allowed = m_limit < 0 ? -1 : std::max(m_limit, m_accepted);
  if (length >= 0 && (allowed < 0 || length <= allowed)) {
    m_accepted = length;
    return Acceptable;
  }

  if (length < 0) {
    QString kept;
    int keptPos = pos;
    for (qsizetype i = 0; i < input.size();) {
      const qsizetype n = UnitLength(input, i);
      const QString unit = input.mid(i, n);
      if (qttext::IsEncodable(unit)) {
        kept += unit;
      } else if (i < pos) {
        // Counts only units before the cursor, so the cursor stays beside the same character.
        keptPos -= static_cast<int>(std::min<qsizetype>(n, pos - i));
      }
      i += n;
    }
    input = kept;
    pos = keptPos;
    length = qttext::Cp936Length(input);
  }

  // Cut back what stands before the cursor: the text just typed or pasted.
  while (allowed >= 0 && length > allowed && pos > 0) {
    qsizetype start = pos - 1;
    if (start > 0 && input.at(start).isLowSurrogate() && input.at(start - 1).isHighSurrogate()) --start;
    input.remove(start, pos - start);
    pos = static_cast<int>(start);
    length = qttext::Cp936Length(input);
  }
  // Nothing is left before the cursor to cut, so the edit is refused.
  if (allowed >= 0 && length > allowed) return Invalid;
  m_accepted = length;
  return Acceptable;
}
