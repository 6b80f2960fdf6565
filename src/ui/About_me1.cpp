// SPDX-License-Identifier: MIT
#include "ui/About_me1.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>
#include <cmath>

#include "ui/app.h"
#include "ui/click_label.h"
#include "ui/picture.h"
#include "ui/ui_About_me1.h"
#include "ui/version.h"

namespace morvisto::ui {

// Builds the modal about box and fits its links into the text around them. The constructor sets
// fonts and texts first, because FormCreate then measures them to size the window, and PlaceLinks
// measures them again to position the links. Clicks on the plain texts, the picture or the dialog
// itself lead to FormClick, while the three link labels open a mail or web address. The version is
// added to the window title only when it is not empty.
QString VersionSuffix(const QString& version) {
  return version.isEmpty() ? QString() : "   (v" + version + ")";
}

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFormAbout>()) {
  m_ui->setupUi(this);
  // Set before the bold and credit fonts below, which start as copies of the dialog's font.
  setFont(SansFont(8));
  // CustomizeWindowHint turns off the default window decorations, so just the title bar and the
  // close button are asked for.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  move(296, 196);
  QFont bold = font();
  bold.setBold(true);
  m_ui->Label2->setFont(bold);
  QFont credit = font();
  credit.setPixelSize(13);
  m_ui->Label1->setFont(credit);
  m_ui->Label3->setText(kMakerName);
  m_ui->Label7->setText(kMakerMail);
  for (ClickLabel* link : {m_ui->Label7, m_ui->Label8, m_ui->Label10}) link->setLink(true);
  for (ClickLabel* closing : {m_ui->Label2, m_ui->Label3, m_ui->Label4, m_ui->Label5}) {
    connect(closing, &ClickLabel::clicked, this, &TFormAbout::FormClick);
  }
  connect(m_ui->Image1, &Picture::clicked, this, &TFormAbout::FormClick);
  connect(m_ui->Label7, &ClickLabel::clicked, this, Guarded(this, &TFormAbout::Label7Click));
  connect(m_ui->Label8, &ClickLabel::clicked, this, Guarded(this, &TFormAbout::Label8Click));
  connect(m_ui->Label10, &ClickLabel::clicked, this, Guarded(this, &TFormAbout::Label10Click));
  Guard([this] { FormCreate(); });
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::FormCreate() {
  setWindowTitle(ApplicationTitle() + VersionSuffix(kVersion));
  // The blanks in Label5 leave room for the "donating" link; where this font's blanks are too
  // narrow for it, they are widened.
  const QFontMetrics metrics(m_ui->Label5->font());
  const int gap = metrics.horizontalAdvance(QString(16, ' '));
  // The link's text plus one blank of Label5 on either side.
  const int needed = m_ui->Label8->fontMetrics().horizontalAdvance(m_ui->Label8->text()) +
                     2 * metrics.horizontalAdvance(' ');
  if (gap < needed) {
    QFont wider = m_ui->Label5->font();
    // The shortfall is shared among the 16 blanks and rounded up: a gap of 48 pixels with 60
    // needed is 12 short, 0.75 a blank, which gives a word spacing of 1.
    wider.setWordSpacing(std::ceil(double(needed - gap) / 16));
    m_ui->Label5->setFont(wider);
  }
  const QRect label9 = m_ui->Label9->geometry();
  const QRect label5 = m_ui->Label5->geometry();
  ScaleWindow(this, label5.left() + label5.width() + 7, label9.top() + label9.height() + 4);
  // Comes after the font change above, since it measures Label5 with the font the label has now.
  PlaceLinks();
}

// The links stand in gaps of the text around them; fonts differ in width, so they are placed
// where the text actually leaves the gap.
void TFormAbout::PlaceLinks() {
  auto advance = [](const QLabel* label, const QString& text) {
    return label->fontMetrics().horizontalAdvance(text);
  };
  const QString text = m_ui->Label5->text();
  // The gap is the first run of at least three blanks, so ordinary blanks between words are passed
  // over. Label5's text must contain such a run.
  const qsizetype start = text.indexOf("   ");
  qsizetype end = start;
  while (end < text.size() && text[end] == ' ') ++end;
  // Both edges are measured as the width of all the text before them, so they count from the left
  // end of Label5.
  const int gapStart = advance(m_ui->Label5, text.left(start));
  const int gapEnd = advance(m_ui->Label5, text.left(end));
  const int width = advance(m_ui->Label8, m_ui->Label8->text()) + 1;
  QRect donate = m_ui->Label8->geometry();
  // Centres the link in the gap. With Label5 at 10, a gap from 100 to 164 and a link 55 wide, the
  // left edge is 10 + 100 + (64 - 55) / 2 = 114.
  donate.moveLeft(m_ui->Label5->x() + gapStart + (gapEnd - gapStart - width) / 2);
  donate.setWidth(width);
  m_ui->Label8->setGeometry(donate);
  // Label8 lies over Label5, so it must be on top to be seen and to receive the clicks.
  m_ui->Label8->raise();

  QRect freeware = m_ui->Label10->geometry();
  freeware.moveLeft(m_ui->Label9->x() + advance(m_ui->Label9, m_ui->Label9->text()) + 1);
  freeware.setWidth(advance(m_ui->Label10, m_ui->Label10->text()) + 1);
  m_ui->Label10->setGeometry(freeware);
  QRect close = m_ui->Label11->geometry();
  // QRect::right() is the last pixel inside the rectangle, so adding 2 leaves one pixel free: a
  // link at 100 that is 50 wide ends at 149, and Label11 starts at 151.
  close.moveLeft(freeware.right() + 2);
  close.setWidth(advance(m_ui->Label11, m_ui->Label11->text()) + 1);
  m_ui->Label11->setGeometry(close);
  // With this width Label9 ends exactly where Label10 begins and does not cover it.
  m_ui->Label9->resize(advance(m_ui->Label9, m_ui->Label9->text()) + 1, m_ui->Label9->height());
}

void TFormAbout::Label7Click() {
  OpenOrExplain(QUrl("mailto:" + QString(kMakerMail) + "?subject=from 'Morvisto' freeware..."));
}

void TFormAbout::Label8Click() {
  OpenOrExplain(QUrl(QString(kMakerSite) + "/software/donation.htm"));
}

void TFormAbout::Label10Click() {
  OpenOrExplain(QUrl(QString(kMakerSite) + "/software/freeware.shtml"));
}

void TFormAbout::mouseReleaseEvent(QMouseEvent* event) {
  // Releases of other buttons are ignored.
  if (event->button() == Qt::LeftButton) FormClick();
}

// QDialog would close on Esc and press a default button on Enter, so these keys must return before
// its handler is reached. Both the main and the keypad Enter are covered.
void TFormAbout::keyPressEvent(QKeyEvent* event) {
  // The box has no keyboard handling of its own: Esc and Enter do nothing.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace morvisto::ui
