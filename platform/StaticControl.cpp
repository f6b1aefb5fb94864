#include "platform/StaticControl.h"

#include <QAccessible>
#include <QPainter>
#include <QTextOption>

#include "platform/WinTypes.h"

StaticControl::StaticControl(QWidget* parent, unsigned long style, bool announces)
    : QLabel(parent), m_style(style), m_announces(announces) {
  setFocusPolicy(Qt::NoFocus);
  setTextFormat(Qt::PlainText);
}

// The label's own text stays empty: a buddy with an '&' in its text would
// grab a mnemonic. The name is set outright, which announces the change;
// screen readers ignore that on a control without the focus, so a text that
// announces itself is hidden while empty and shown with each text it is
// given, which they speak for a notification (and never an empty one).
void StaticControl::SetText(const QString& text) {
  m_text = text;
  const QString shown = ShownText();
  if (shown != accessibleName()) {
    setAccessibleName(shown);
    if (QWidget* box = buddy()) box->setAccessibleName(shown);
  }
  if (m_announces) {
    if (shown.isEmpty()) {
      hide();
    } else if (isHidden()) {
      show();  // Qt tells assistive technology
    } else if (isVisible()) {
      QAccessibleEvent event(this, QAccessible::ObjectShow);
      QAccessible::updateAccessibility(&event);
    }
  }
  update();
}

void StaticControl::SetLabelled(QWidget* box) {
  setBuddy(box);
  if (box) box->setAccessibleName(ShownText());
}

bool StaticControl::Centred() const { return (m_style & SS_TYPEMASK) == SS_CENTER; }

bool StaticControl::WordWrap() const {
  const unsigned long type = m_style & SS_TYPEMASK;
  return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
}

QString StaticControl::ShownText() const {
  if (m_style & SS_NOPREFIX) return m_text;
  QString shown;
  for (qsizetype i = 0; i < m_text.size(); ++i) {
    if (m_text[i] == u'&' && i + 1 < m_text.size()) ++i;
    shown += m_text[i];
  }
  return shown;
}

void StaticControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  QTextOption option;
  const unsigned long type = m_style & SS_TYPEMASK;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (type == SS_CENTER) horizontal = Qt::AlignHCenter;
  if (type == SS_RIGHT) horizontal = Qt::AlignRight;
  option.setAlignment(horizontal | Qt::AlignTop);
  option.setWrapMode(WordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  painter.setClipRect(rect());
  painter.drawText(QRectF(rect()), ShownText(), option);
}
